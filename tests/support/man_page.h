// A manual page's OPTIONS section as a reader sees it, to hold it against a
// program's option table.
#pragma once

#include <string>
#include <vector>

// The tag of every .TP entry of the OPTIONS section of the roff page at
// `path`, in order, as it reads once set: fonts and roff escapes gone,
// letters lowercased ("-t seconds", "-h, --help", "--fit wxh"). Empty when
// the page has no such section.
std::vector<std::string> man_options(const std::string& path);

// The same shape for an option's label in a program's help: lowercased.
std::string lowercased(std::string text);

// A program's option table in the same shape: each row's label as its help
// shows it (option_label, found beside the table's rows), lowercased, and
// last "--", which ends the options of every program.
template <typename Table>
std::vector<std::string> table_options(const Table& table)
{
    std::vector<std::string> labels;
    for (const auto& option : table)
        labels.push_back(lowercased(option_label(option)));
    labels.push_back("--");
    return labels;
}
