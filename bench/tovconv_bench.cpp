// Converting an 80 x 80 picture to each format and back: the writers and
// readers in memory, and whole conversions of tovconv through files.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>

#include "board/board.h"
#include "tovconv/convert.h"
#include "files/cluefile.h"
#include "files/picture.h"
#include "foreign/image.h"
#include "foreign/non_format.h"
#include "foreign/pbm_format.h"
#include "foreign/preview.h"
#include "foreign/xml_format.h"
#include "system/png_image.h"
#include "puzzles/puzzle.h"
#include "solver/solve.h"

using namespace solver;
using namespace boards;
using namespace files;
using namespace foreign;
using namespace puzzles;

namespace {

// The board these tests read into and write from, as a companion program
// has one of its own.
Board board{};

// Four cells in five filled at random: the clues of such a picture give it
// alone, and line logic finds it.
Nonogram bigpuzzle()
{
    std::mt19937 random(3);
    Picture picture = emptypicture(80, 80);
    for (auto& cell : picture.cells)
        cell = random() % 5 != 0;
    Nonogram puzzle = nonogramof(picture);
    puzzle.title = "benchmark";
    puzzle.author = "maker";
    return puzzle;
}

const Nonogram& big()
{
    static const Nonogram puzzle = bigpuzzle();
    return puzzle;
}

void fillboard(const Nonogram& puzzle)
{
    board = Board{};
    board.cols = static_cast<std::int16_t>(puzzle.width);
    board.rows = static_cast<std::int16_t>(puzzle.height);
    for (int r = 0; r < puzzle.height; ++r)
        for (int c = 0; c < puzzle.width; ++c)
            board.cell[c][r] = puzzle.goal->at(r, c) ? FILLED : EMPTY;
    makerowclues(board);
    makecolclues(board);
    setauthor(board.author, "maker");
}

void BM_NonWrite(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(nontext(big()));
}
BENCHMARK(BM_NonWrite);

void BM_NonRead(benchmark::State& state)
{
    std::string text = nontext(big());
    for (auto _ : state)
        benchmark::DoNotOptimize(readnon(text));
}
BENCHMARK(BM_NonRead);

void BM_XmlWrite(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(xmltext(big()));
}
BENCHMARK(BM_XmlWrite);

void BM_XmlRead(benchmark::State& state)
{
    std::string text = xmltext(big());
    for (auto _ : state)
        benchmark::DoNotOptimize(readxml(text));
}
BENCHMARK(BM_XmlRead);

void BM_ClueFileWrite(benchmark::State& state)
{
    fillboard(big());
    for (auto _ : state)
        benchmark::DoNotOptimize(numtext(board, "big.num"));
}
BENCHMARK(BM_ClueFileWrite);

// Back from a clue file is reading it and solving its clues.
void BM_ClueFileReadAndSolve(benchmark::State& state)
{
    fillboard(big());
    std::string text = numtext(board, "big.num");
    Puzzle puzzle;
    puzzle.width = puzzle.height = 80;
    puzzle.rows = big().rows;
    puzzle.cols = big().cols;
    for (auto _ : state) {
        benchmark::DoNotOptimize(parsenum(board, text));
        Verdict verdict = solvepuzzle(puzzle, {});
        if (verdict.answer != Answer::unique)
            state.SkipWithError("the benchmark's picture is not unique");
    }
}
BENCHMARK(BM_ClueFileReadAndSolve)->Unit(benchmark::kMillisecond);

void BM_PngWrite(benchmark::State& state)
{
    std::string bytes, error;
    for (auto _ : state)
        plat::encode_bit_png(imageofpicture(*big().goal, 8), bytes, error);
}
BENCHMARK(BM_PngWrite);

void BM_PngRead(benchmark::State& state)
{
    std::string bytes, error;
    plat::encode_bit_png(imageofpicture(*big().goal, 8), bytes, error);
    ImageReading fit;
    fit.fitwidth = fit.fitheight = 80;
    for (auto _ : state) {
        plat::GreyImage image;
        plat::decode_grey_png(bytes, image, error);
        benchmark::DoNotOptimize(pictureofimage(image, fit));
    }
}
BENCHMARK(BM_PngRead);

void BM_PbmWrite(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(pbmbytes(imageofpicture(*big().goal, 8)));
}
BENCHMARK(BM_PbmWrite);

void BM_PbmRead(benchmark::State& state)
{
    std::string bytes = pbmbytes(imageofpicture(*big().goal, 8));
    ImageReading fit;
    fit.fitwidth = fit.fitheight = 80;
    for (auto _ : state) {
        plat::GreyImage image;
        std::string error;
        readpbm(bytes, image, error);
        benchmark::DoNotOptimize(pictureofimage(image, fit));
    }
}
BENCHMARK(BM_PbmRead);

void BM_Preview(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(previewtext(big()));
}
BENCHMARK(BM_Preview);

// Whole conversions as tovconv makes them: the picture file read, the other
// file written (and synced) beside it, and that file read back into a
// picture file.
struct Scratch {
    Scratch()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tovconv-bench-XXXXXX").string();
        dir = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~Scratch() { std::filesystem::remove_all(dir); }
    std::string dir;
};

void BM_Convert(benchmark::State& state, const char* ext, bool back)
{
    Scratch scratch;
    fillboard(big());
    std::string picture = scratch.dir + "/big.dat";
    savefile(board, picture, "big.dat");
    tovconv::Options there;
    there.input = picture;
    there.output = scratch.dir + "/big" + ext;
    tovconv::Options home = there;
    home.input = there.output;
    home.output = scratch.dir + "/back.dat";
    if (std::string(ext) == ".png" || std::string(ext) == ".pbm")
        home.fitwidth = home.fitheight = 80;
    if (tovconv::convert(there).status != 0)
        state.SkipWithError("the conversion failed");
    for (auto _ : state)
        if (tovconv::convert(back ? home : there).status != 0)
            state.SkipWithError("the conversion failed");
}
BENCHMARK_CAPTURE(BM_Convert, to_non, ".non", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Convert, from_non, ".non", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Convert, to_xml, ".xml", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Convert, from_xml, ".xml", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Convert, to_num, ".num", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Convert, from_num, ".num", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Convert, to_png, ".png", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Convert, from_png, ".png", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Convert, to_pbm, ".pbm", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Convert, from_pbm, ".pbm", true)->Unit(benchmark::kMillisecond);

}  // namespace
