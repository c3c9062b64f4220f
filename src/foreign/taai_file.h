// A TAAI question file read from disk a piece at a time, so that a file of
// any length costs the memory of one puzzle and one line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "foreign/nonogram.h"
#include "foreign/taai_format.h"
#include "system/descriptor.h"

namespace foreign {

class TaaiFile {
public:
    // Opens the file `name`: only a regular file, never waiting on a FIFO.
    TaaiFile(const std::string& name, const ReadLimits& limits);

    // The file's next puzzle, its number as its id; nothing at the file's
    // end or on an error. The errors are those of reading the file whole: a
    // file beyond the TAAI read limit is refused as such whatever it holds.
    std::optional<Nonogram> next();

    bool ok() const { return error_.empty(); }
    // What went wrong, naming the file.
    const std::string& error() const { return error_; }

private:
    // Reads more of the file into the buffer: false at its end or on an
    // error.
    bool readmore();
    // Reads the rest of the file to its end or the limit, for its errors.
    void drain();
    void fail(int error);

    std::string name_;
    plat::Descriptor file_;
    TaaiReader reader_;
    std::string buffer_;  // read and not yet taken, from `taken_`
    std::size_t taken_ = 0;
    std::size_t read_ = 0;  // bytes read of the file
    bool atend_ = false;
    bool ended_ = false;  // the reader was told of the end
    std::string error_;
};

}  // namespace foreign
