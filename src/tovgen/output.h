// Where each puzzle goes and how it is written: through the one writer of
// any puzzle, in the format the name says.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foreign/nonogram.h"
#include "solver/solve.h"

namespace tovgen {

// The title and the author given for the puzzles written (UTF-8); without
// a title a .non or XML file is titled by its own name, without an author
// none is written.
struct Texts {
    std::optional<std::string> title;
    std::optional<std::string> author;
};

// OUTPUT's name with the puzzle's number before its extension, at least
// three digits: "p.dat", 7 -> "p-007.dat".
std::string numberedname(const std::string& output, int number, int count);

// Why OUTPUT's name names no format tovgen writes, or one that cannot hold
// the texts given, or nothing.
std::optional<std::string> outputproblem(const std::string& output, const Texts& texts);

// Writes the puzzle of the picture, with the picture as its goal and the
// texts given; "-" gives the text preview in `preview`. Warnings are added
// to `warnings`. Returns an error message, or nothing.
std::string writepuzzle(const foreign::Picture& picture, const std::string& name, const Texts& texts, std::string& preview,
                        std::vector<std::string>& warnings);

// The verdict tovsolve gives on the puzzle written to `name`, with its own
// settings for one puzzle: the file read back as tovsolve reads it, or where
// tovsolve reads no such file (a preview, an image), the picture's clues.
puzzles::Verdict tovsolveverdict(const foreign::Picture& picture, const std::string& name);

}  // namespace tovgen
