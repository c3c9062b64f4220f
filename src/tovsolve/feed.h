// The puzzles of a run, in the order the command line names them. Every
// input is read through first, so that a run with a bad file solves
// nothing; the puzzles of a single file are then held, while those of a TAAI
// file are read again one at a time as they are solved, so that a file of
// any length holds only the puzzles being solved.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "puzzles/inputs.h"
#include "tovsolve/options.h"

namespace tovsolve {

class PuzzleFeed {
public:
    // Reads every input through; `tell` takes each error and warning found,
    // in the order of the inputs, as a message for standard error.
    // `index`: the puzzle of each XML set, 0 for every one; `from` the kind
    // of standard input ("-"), none to tell it by its content.
    PuzzleFeed(const std::vector<Input>& inputs, const std::function<void(const std::string&)>& tell, int index = 0,
               foreign::PuzzleFormat from = foreign::PuzzleFormat::none);

    // Whether an input could not be read.
    bool failed() const { return failed_; }
    // The puzzles read, and the first one's name.
    std::size_t count() const { return count_; }
    const std::string& firstname() const { return firstname_; }

    // The next puzzle, or nothing once all are given. A TAAI file that
    // fails or holds other puzzles when read again (it changed meanwhile)
    // is told through `tell` and fails the feed; its puzzles from there on
    // are not given.
    std::optional<puzzles::Puzzle> next(const std::function<void(const std::string&)>& tell);

private:
    struct Source {
        std::vector<puzzles::Puzzle> puzzles;  // a single file's, held
        std::string taai;             // or a TAAI file's name
        std::size_t count = 0;        // the puzzles it holds
        std::size_t given = 0;
    };

    std::vector<Source> sources_;
    std::size_t at_ = 0;  // the source giving puzzles now
    std::optional<puzzles::TaaiPuzzles> reading_;
    std::size_t count_ = 0;
    std::string firstname_;
    bool failed_ = false;
};

}  // namespace tovsolve
