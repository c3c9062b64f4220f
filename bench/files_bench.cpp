// Writing and reading an 80 x 80 picture file in a fresh temporary directory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>

#include "board/board.h"
#include "files/picture.h"

using namespace boards;
using namespace files;

namespace {

// The board measured, as a companion program has one of its own.
Board board{};

struct Scratch {
    Scratch()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tov-bench-XXXXXX").string();
        dir = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~Scratch() { std::filesystem::remove_all(dir); }
    std::string dir;
};

void randomboard()
{
    board = Board{};
    board.cols = MAXLINE;
    board.rows = MAXLINE;
    std::mt19937 rng(80);
    for (auto& column : board.cell)
        for (auto& cell : column)
            cell = static_cast<std::uint8_t>(rng() % 3);
    setauthor(board.author, "benchmark");
}

void BM_SavePicture(benchmark::State& state)
{
    Scratch scratch;
    randomboard();
    std::string path = scratch.dir + "/big.dat";
    for (auto _ : state)
        if (!savefile(board, path, "big.dat").ok())
            state.SkipWithError("savefile failed");
}
BENCHMARK(BM_SavePicture)->Unit(benchmark::kMicrosecond);

void BM_LoadPicture(benchmark::State& state)
{
    Scratch scratch;
    randomboard();
    std::string path = scratch.dir + "/big.dat";
    savefile(board, path, "big.dat");
    for (auto _ : state) {
        if (!loadfile(board, path).ok())
            state.SkipWithError("loadfile failed");
        benchmark::DoNotOptimize(board.cell);
    }
}
BENCHMARK(BM_LoadPicture)->Unit(benchmark::kMicrosecond);

// The text alone, without the file system: what the format itself costs.
void BM_FormatPicture(benchmark::State& state)
{
    randomboard();
    for (auto _ : state)
        benchmark::DoNotOptimize(picturetext(board, "big.dat"));
}
BENCHMARK(BM_FormatPicture)->Unit(benchmark::kMicrosecond);

void BM_ParsePicture(benchmark::State& state)
{
    randomboard();
    std::string text = picturetext(board, "big.dat");
    for (auto _ : state) {
        benchmark::DoNotOptimize(parsefile(board, text));
        benchmark::DoNotOptimize(board.cell);
    }
}
BENCHMARK(BM_ParsePicture)->Unit(benchmark::kMicrosecond);

}  // namespace
