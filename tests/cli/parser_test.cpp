// The parser over a small table of every kind of option: what each command
// line sets, told as one line, or the one message for what was wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/parser.h"
#include "cli/readers.h"

namespace {

struct Settings {
    bool help = false;
    bool verbose = false;
    double seconds = 10;
    std::string output;
    int index = 0;
    std::vector<std::string> names;

    std::string told() const
    {
        std::string text = "t=" + std::to_string(static_cast<int>(seconds)) + " o=" + output +
                           " index=" + std::to_string(index);
        if (help)
            text += " help";
        if (verbose)
            text += " v";
        for (const std::string& name : names)
            text += " [" + name + "]";
        return text;
    }
};

// What a command line gives: the settings told, or "error: MESSAGE".
std::string parsed(const std::vector<std::string>& arguments)
{
    Settings settings;
    const cli::Option table[] = {
        {"help", 'h', "", "", cli::flag(settings.help)},
        {"", 'v', "", "", cli::flag(settings.verbose)},
        {"", 't', "SECONDS", "", cli::seconds(settings.seconds)},
        {"output", 'o', "FILE", "", cli::file_name(settings.output)},
        {"index", 0, "N", "", cli::count(settings.index, 1)},
    };
    std::string error = cli::parse(table, arguments, [&](const std::string& name) {
        if (name == "refused")
            return std::string("refused is refused");
        settings.names.push_back(name);
        return std::string();
    });
    return error.empty() ? settings.told() : "error: " + error;
}

struct Case {
    std::vector<std::string> arguments;
    std::string gives;
};

const Case CASES[] = {
    {{}, "t=10 o= index=0"},
    // Every form of a value, for a letter and for a long name.
    {{"-t", "5"}, "t=5 o= index=0"},
    {{"-t5"}, "t=5 o= index=0"},
    {{"-o", "a.pdf"}, "t=10 o=a.pdf index=0"},
    {{"-oa.pdf"}, "t=10 o=a.pdf index=0"},
    {{"--output", "a.pdf"}, "t=10 o=a.pdf index=0"},
    {{"--output=a.pdf"}, "t=10 o=a.pdf index=0"},
    {{"--output=a=b"}, "t=10 o=a=b index=0"},  // the first = ends the name
    {{"--index", "3"}, "t=10 o= index=3"},
    {{"--index=3"}, "t=10 o= index=3"},
    {{"-h", "--help", "-v"}, "t=10 o= index=0 help v"},
    // A value is the next argument whatever it looks like.
    {{"-o", "-v"}, "t=10 o=-v index=0"},
    {{"-o", "--"}, "t=10 o=-- index=0"},
    // Names and options mixed, in order; "-" and "" are names.
    {{"a", "-v", "b", "-", ""}, "t=10 o= index=0 v [a] [b] [-] []"},
    // After "--" every argument is a name, "--" too.
    {{"-v", "--", "-t", "5", "--", "--index=2"}, "t=10 o= index=0 v [-t] [5] [--] [--index=2]"},
    {{"--", "-h"}, "t=10 o= index=0 [-h]"},
    // The last of an option given twice counts.
    {{"-t", "5", "-t3"}, "t=3 o= index=0"},
    // Unknown options, named as written without their value.
    {{"-x"}, "error: unknown option -x"},
    {{"-xyz"}, "error: unknown option -xyz"},
    {{"--colour"}, "error: unknown option --colour"},
    {{"--colour=red"}, "error: unknown option --colour"},
    {{"--=x"}, "error: unknown option --"},
    {{"-T", "5"}, "error: unknown option -T"},  // letters are of one case
    {{"--Help"}, "error: unknown option --Help"},
    {{"-help"}, "error: unknown option -help"},  // a letter that takes no value is alone
    {{"-vh"}, "error: unknown option -vh"},
    {{"--out", "a.pdf"}, "error: unknown option --out"},  // no name is cut short
    // A value missing, or given where none is taken.
    {{"-t"}, "error: -t needs a value"},
    {{"-v", "--index"}, "error: --index needs a value"},
    {{"--help=yes"}, "error: --help takes no value"},
    {{"--help="}, "error: --help takes no value"},
    // The readers' messages name the option as it was written.
    {{"-t", "0"}, "error: -t takes a number of seconds above 0, not \"0\""},
    {{"-tx"}, "error: -t takes a number of seconds above 0, not \"x\""},
    {{"--index=0"}, "error: --index takes a whole number of 1 or more, not \"0\""},
    {{"--output="}, "error: --output needs a file name"},
    {{"-o", ""}, "error: -o needs a file name"},
    // The first problem stops the reading: nothing after it is looked at.
    {{"-x", "-t", "0"}, "error: unknown option -x"},
    {{"a", "refused", "-x"}, "error: refused is refused"},
    {{"-t", "0", "refused"}, "error: -t takes a number of seconds above 0, not \"0\""},
};

TEST(Parser, EachCommandLineGivesItsSettingsOrOneMessage)
{
    for (const Case& c : CASES) {
        std::string shown;
        for (const std::string& argument : c.arguments)
            shown += "'" + argument + "' ";
        EXPECT_EQ(parsed(c.arguments), c.gives) << shown;
    }
}

}  // namespace
