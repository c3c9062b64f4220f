// The TAAI tournament's question file: for each puzzle a line "$N", then one
// line of blank-separated clue numbers for every column (left to right) and
// then every row (top to bottom) of a square board.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foreign/nonogram.h"

namespace foreign {

// Reads the file a line at a time: a puzzle is handed on once the line that
// follows it (or the file's end) shows it whole, so one puzzle is held at
// once however long the file. A puzzle is named in a message as `name`, "#"
// and its number; after an error the reader takes nothing more.
class TaaiReader {
public:
    TaaiReader(std::string name, const ReadLimits& limits);

    // Takes the file's next line, without its line end: the puzzle it ends,
    // if any, or nothing on an error.
    std::optional<Nonogram> line(std::string_view text);
    // At the file's end: its last puzzle, or nothing on an error (a file of
    // no puzzle is one).
    std::optional<Nonogram> end();

    bool ok() const { return error_.empty(); }
    // What is wrong and on which line.
    const std::string& error() const { return error_; }

private:
    // The puzzle being read, once its clue lines are all read.
    std::optional<Nonogram> finish();

    std::string name_;
    ReadLimits limits_;
    std::optional<Nonogram> current_;
    std::vector<Runs> lists_;
    std::size_t lines_ = 0;      // lines read
    std::size_t startline_ = 0;  // the current puzzle's "$" line, from 1
    bool any_ = false;           // a puzzle was begun
    std::string error_;
};

// Every puzzle of the file, each with its number as its id, or what is wrong
// and on which line.
ForeignRead readtaai(std::string_view text, const std::string& name, const ReadLimits& limits = FOREIGN_LIMITS);

}  // namespace foreign
