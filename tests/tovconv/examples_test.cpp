// The bundled examples converted, byte for byte against files checked in:
// the clue files of examples/ are tovconv's own, and expected/ holds what the
// other formats get.
#include <gtest/gtest.h>

#include "conv.h"

namespace {

std::string expected(const std::string& name) { return read_file(std::string(TOV_SOURCE_DIR) + "/tests/tovconv/expected/" + name); }

TEST(Examples, ConvertToTheByte)
{
    struct Case {
        std::string input;
        std::string output;
        std::string bytes;
    };
    const Case cases[] = {
        {"cup.dat", "cup.num", example("cup.num")},
        {"bird.dat", "bird.num", example("bird.num")},
        {"cup.dat", "cup.non", expected("cup.non")},
        {"bird.dat", "bird.non", expected("bird.non")},
        {"cup.dat", "cup.xml", expected("cup.xml")},
        {"bird.dat", "bird.xml", expected("bird.xml")},
        {"cup.dat", "cup.pbm", expected("cup.pbm")},
        {"bird.num", "-", expected("bird.txt")},
    };
    for (const Case& c : cases) {
        TempDir dir;
        write_file(dir / c.input, example(c.input));
        Ran ran = tovconv({c.input, c.output}, dir.path);
        ASSERT_EQ(ran.status, 0) << c.input << " " << c.output << "\n" << ran.err;
        EXPECT_EQ(ran.err, "") << c.input << " " << c.output;
        EXPECT_EQ(c.output == "-" ? ran.out : read_file(dir / c.output), c.bytes) << c.input << " " << c.output;
    }
}

}  // namespace
