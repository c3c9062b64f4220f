// A puzzle XML of one element with as many attributes as fit in 1 MB: every
// program that reads XML refuses it at once, naming the line, instead of
// taking time quadratic in their number.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/program.h"
#include "support/temp_dir.h"

namespace {

TEST(CrowdedXml, EveryReaderRefusesAnElementOfTooManyAttributesAtOnce)
{
    TempDir dir;
    // Every name of one to three letters: 143,364 attributes in 1 MB.
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string text = "<?xml version=\"1.0\"?>\n<puzzleset>\n<puzzle";
    for (char a : letters)
        text += std::string(" ") + a + "=\"\"";
    for (char a : letters)
        for (char b : letters)
            text += std::string(" ") + a + b + "=\"\"";
    for (char a : letters)
        for (char b : letters)
            for (char c : letters)
                text += std::string(" ") + a + b + c + "=\"\"";
    text += "/>\n</puzzleset>\n";
    ASSERT_LE(text.size(), 1u << 20);
    write_file(dir / "crowded.xml", text);
    const std::vector<std::vector<std::string>> cases{
        {TOVSOLVE_PROGRAM, "crowded.xml"},
        {TOVCONV_PROGRAM, "crowded.xml", "out.non"},
        {TOVPRINT_PROGRAM, "-o", "out.pdf", "crowded.xml"},
    };
    for (const auto& args : cases) {
        if (args[0].empty())
            continue;
        Command command;
        command.args = args;
        command.dir = dir.path;
        command.limit = std::chrono::seconds(10);
        const Ran ran = run(command);
        ASSERT_FALSE(ran.timed_out) << ran.describe();
        EXPECT_EQ(ran.status, 1) << ran.describe();
        EXPECT_NE(ran.err.find("line 3: an element has more than 64 attributes"), std::string::npos) << ran.describe();
        EXPECT_EQ(dir.names(), std::vector<std::string>{"crowded.xml"}) << ran.describe();
    }
}

}  // namespace
