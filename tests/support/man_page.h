// A manual page's OPTIONS section as a reader sees it, to hold it against a
// program's option table.
#pragma once

#include <gtest/gtest.h>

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

// Every row of a program's option table has a help line, and its manual page
// at `path` tells the table's options, in its order, with the same value names.
template <typename Table>
void expect_page_tells_table(const Table& table, const std::string& path)
{
    for (const auto& option : table)
        EXPECT_STRNE(option.help, "") << option_label(option) << " has no help line";
    EXPECT_EQ(man_options(path), table_options(table));
}
