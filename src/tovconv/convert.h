// One conversion: the input read by its format, solved when the output needs
// a picture the input does not hold (or, for the other programs' clue
// formats, can hold one), and written by the output's format.
#pragma once

#include <string>
#include <vector>

#include "tovconv/options.h"

namespace tovconv {

struct Conversion {
    int status = 0;                     // the program's exit status
    std::vector<std::string> messages;  // errors, warnings and notes, in order
    std::string preview;                // the text preview, when the output is "-"
};

Conversion convert(const Options& options);

}  // namespace tovconv
