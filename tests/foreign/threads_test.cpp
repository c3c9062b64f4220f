// tov's own files read on many threads at once: each read works on a board
// of its own, so every thread gets what a read on one thread gets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "board/board.h"
#include "files/cluefile.h"
#include "files/picture.h"
#include "foreign/puzzle_io.h"

using namespace boards;
using namespace files;
using namespace foreign;

namespace {

constexpr int THREADS = 8;

// Puzzle i: a board of its own size, pattern and author, so that a read
// that took another's board, or part of it, shows.
Board puzzleboard(int i)
{
    Board board{};
    board.cols = static_cast<std::int16_t>(5 + 9 * i);
    board.rows = static_cast<std::int16_t>(3 + 7 * i);
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.cols; ++c)
            board.cell[c][r] = (c * 7 + r * 3 + i) % 5 < 2 ? FILLED : (c + r) % 3 == 0 ? MARKED : EMPTY;
    makerowclues(board);
    makecolclues(board);
    setauthor(board.author, "maker" + std::to_string(i));
    return board;
}

// What a read found, in one comparable text.
std::string shown(const OpenedPuzzles& opened)
{
    if (!opened.ok())
        return "error: " + opened.error;
    const FilePuzzle& file = opened.puzzles.at(0);
    std::string text = file.title + " by " + file.author + " (" + file.puzzleauthor + ") " +
                       std::to_string(file.puzzle.width) + "x" + std::to_string(file.puzzle.height) + "\n";
    for (const auto* lines : {&file.puzzle.rows, &file.puzzle.cols}) {
        for (const Runs& runs : *lines) {
            for (int run : runs)
                text += std::to_string(run) + " ";
            text += "|";
        }
        text += "\n";
    }
    if (file.puzzle.goal)
        for (auto cell : file.puzzle.goal->cells)
            text += cell ? '#' : '.';
    text += "\n";
    for (auto cell : file.game)
        text += static_cast<char>('0' + cell);
    return text;
}

class Threads : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tov-threads-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }

    std::filesystem::path dir;
};

TEST_F(Threads, ReadsAtOnceGiveWhatOneReadGives)
{
    // Each thread reads its own picture file, clue file and saved game (of
    // the picture file, found beside it), all different from the others'.
    struct Read {
        std::string name;
        PuzzleFormat format;
    };
    std::vector<std::vector<Read>> reads(THREADS);
    for (int i = 0; i < THREADS; ++i) {
        Board board = puzzleboard(i);
        std::string picture = "p" + std::to_string(i) + ".dat";
        ASSERT_TRUE(savefile(board, path(picture), picture).ok());
        ASSERT_TRUE(savenum(board, path("c" + std::to_string(i) + ".num"), "c.num").ok());
        setauthor(board.author, "player" + std::to_string(i));
        ASSERT_TRUE(savefile(board, path("g" + std::to_string(i) + ".gam"), picture).ok());
        reads[i] = {{path(picture), PuzzleFormat::picture},
                    {path("c" + std::to_string(i) + ".num"), PuzzleFormat::clues},
                    {path("g" + std::to_string(i) + ".gam"), PuzzleFormat::savedgame}};
    }

    std::vector<std::vector<std::string>> alone(THREADS);
    for (int i = 0; i < THREADS; ++i)
        for (const Read& read : reads[i]) {
            alone[i].push_back(shown(openpuzzle(read.name, read.format)));
            ASSERT_FALSE(alone[i].back().starts_with("error")) << alone[i].back();
        }

    constexpr int ROUNDS = 30;
    std::vector<std::vector<std::string>> together(THREADS);
    std::vector<std::thread> threads;
    for (int i = 0; i < THREADS; ++i)
        threads.emplace_back([&, i] {
            for (int round = 0; round < ROUNDS; ++round)
                for (const Read& read : reads[i])
                    together[i].push_back(shown(openpuzzle(read.name, read.format)));
        });
    for (std::thread& thread : threads)
        thread.join();

    for (int i = 0; i < THREADS; ++i) {
        ASSERT_EQ(together[i].size(), ROUNDS * reads[i].size());
        for (std::size_t k = 0; k < together[i].size(); ++k)
            ASSERT_EQ(together[i][k], alone[i][k % reads[i].size()]) << "thread " << i << ", read " << k;
    }
    // The saved game brings its puzzle's clues and author beside its own.
    EXPECT_NE(alone[3][2].find("by player3 (maker3)"), std::string::npos) << alone[3][2];
}

}  // namespace
