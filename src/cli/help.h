// A program's --help, made from its option table: the lines before the
// options, one entry for each row of the table (its names, the name of its
// value and its help line), and the lines after.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "cli/parser.h"

namespace cli {

// What a program's help says around its options; the texts are message ids
// of the catalogue. An option's help line starts at `column`, and so do its
// continued lines; the names of an option too long for the column are
// followed by two blanks instead.
struct Help {
    const char* before;     // the usage and what comes before the options
    const char* after;      // what comes after them, or ""
    std::size_t column;
};

// An option's names and value as the help shows them: "-h, --help",
// "-t SECONDS", "--taai FILE".
std::string option_label(const Option& option);

// The whole help text, translated.
std::string help_text(std::span<const Option> table, const Help& help);

}  // namespace cli
