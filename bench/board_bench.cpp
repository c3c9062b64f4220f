// The board's rules on a full 80 x 80 board.
#include <benchmark/benchmark.h>

#include <random>

#include "board/board.h"

using namespace boards;

namespace {

// The board measured, as a companion program has one of its own.
Board board{};

void randomboard()
{
    board = Board{};
    board.cols = MAXLINE;
    board.rows = MAXLINE;
    std::mt19937 rng(80);
    for (auto& column : board.cell)
        for (auto& cell : column)
            cell = static_cast<std::uint8_t>(rng() % 3);
}

void BM_DeriveClues(benchmark::State& state)
{
    randomboard();
    for (auto _ : state) {
        makecolclues(board);
        makerowclues(board);
        benchmark::DoNotOptimize(board.rowclue);
        benchmark::DoNotOptimize(board.colclue);
    }
}
BENCHMARK(BM_DeriveClues);

void BM_CheckAnswer(benchmark::State& state)
{
    randomboard();
    makecolclues(board);
    makerowclues(board);
    keepanswer(board);
    for (auto _ : state)
        benchmark::DoNotOptimize(checkanswer(board));
}
BENCHMARK(BM_CheckAnswer);

}  // namespace
