// Outside text that would drive the terminal, quoted by tov's messages about
// its input script and its dumps: every control byte reaches standard error
// and standard output as an escape, never raw.
#include <gtest/gtest.h>

#include "fixtures.h"

namespace {

const std::string ESC = "\x1b]0;PWNED\x07\x1b[31m";
const std::string SHOWN = "\\x1b]0;PWNED\\x07\\x1b[31m";

// The first byte below 20h other than a line feed or a tab, or 7Fh; npos
// when there is none.
std::size_t raw_control(const std::string& bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if ((b < 0x20 && b != '\n' && b != '\t') || b == 0x7F)
            return i;
    }
    return std::string::npos;
}

TEST(HostileText, ControlBytesInScriptsAndTheirNamesReachTheTerminalAsEscapes)
{
    struct Case {
        std::string label;
        std::string script;  // the input script's lines
        std::string input;   // TOV_INPUT; empty for the script above
        std::string told;    // in standard error; empty where the bytes are random
        int status;
    };
    const Case cases[] = {
        {"key", "key " + ESC + "\n", "",
         "line 1: expected one character, enter, esc, bs, tab, space, ctrl-c or 0xNN, not \"" + SHOWN + "\"\n", 1},
        {"event", "go" + ESC + "\n", "", "line 1: unknown event \"go" + SHOWN + "\"\n", 1},
        {"number", "click 1" + ESC + " 2\n", "", "line 1: \"1" + SHOWN + "\" is not a whole number\n", 1},
        {"no Shift-JIS form", "type \xF0\x9F\x98\x80" + ESC + "\n", "",
         "line 1: \"\xF0\x9F\x98\x80" + SHOWN + "\" has no Shift-JIS form\n", 1},
        {"screen dump", "screen /nonexist/" + ESC + "x.png\n" + endnosave(), "",
         "tov: cannot write the screen: /nonexist/" + SHOWN + "x.png: No such file or directory\n", 0},
        {"text dump", "text /nonexist/" + ESC + "x.txt\n" + endnosave(), "",
         "tov: cannot write the text screen: /nonexist/" + SHOWN + "x.txt: No such file or directory\n", 0},
        {"script name", "", "/nonexist/" + ESC + ".script",
         "tov: cannot read the input script /nonexist/" + SHOWN + ".script: No such file or directory\n", 1},
        {"random script", "", "/dev/urandom", "", 1},
    };
    for (const Case& c : cases) {
        TovDir dir;
        std::map<std::string, std::string> env;
        if (!c.input.empty())
            env["TOV_INPUT"] = c.input;
        dir.write("cup.dat", CUP_DAT);
        TovResult r = dir.run({"-e", "cup.dat"}, c.script, env);
        EXPECT_EQ(r.status, c.status) << c.label << "\n" << r.describe();
        EXPECT_TRUE(contains(r.err, c.told)) << c.label << "\n" << r.err;
        EXPECT_EQ(raw_control(r.err), std::string::npos) << c.label << "\n" << testing::PrintToString(r.err);
        EXPECT_EQ(raw_control(r.out), std::string::npos) << c.label << "\n" << testing::PrintToString(r.out);
    }
}

}  // namespace
