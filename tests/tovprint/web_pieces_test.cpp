// The pieces of the web book: its digests, its JSON strings, and the build's
// embedding of the player.
#include <gtest/gtest.h>

#include "support/program.h"
#include "support/temp_dir.h"
#include "tovprint/content_policy.h"
#include "tovprint/digest.h"
#include "tovprint/json_text.h"
#include "tovprint/web_assets.h"

namespace {

TEST(WebPieces, Sha256MatchesKnownDigests)
{
    // FIPS 180-2's examples.
    EXPECT_EQ(tovprint::sha256_hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(tovprint::sha256_hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(tovprint::sha256_base64("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
    EXPECT_EQ(tovprint::sha256_hex(std::string("a\0b", 3)), tovprint::sha256_hex(std::string("a\0b", 3)));
    EXPECT_NE(tovprint::sha256_hex(std::string("a\0b", 3)), tovprint::sha256_hex("a"));
}

TEST(WebPieces, JsonStringEscapesWhatCouldEndTheScriptElement)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", R"("")"},
        {"heart", R"("heart")"},
        {"a \"b\" \\ c", R"("a \"b\" \\ c")"},
        {"</script>", R"("\u003c/script\u003e")"},
        {"<!-- & -->", R"("\u003c!-- \u0026 --\u003e")"},
        {"line\nnext\ttab\r\x01\x1f", R"("line\nnext\ttab\u000d\u0001\u001f")"},
        {"a\u2028b\u2029c", R"("a\u2028b\u2029c")"},
        {"ハート \u00e9 \U0001F600 \xe2\x80\xa7", "\"ハート \u00e9 \U0001F600 \xe2\x80\xa7\""},
        {std::string("nul\0end", 7), R"("nul\u0000end")"},
    };
    for (const auto& [text, json] : cases)
        EXPECT_EQ(tovprint::json_string(text), json) << text;
}

TEST(WebPieces, EmbeddedTextsHoldNoClosingTagOfTheirElement)
{
    EXPECT_FALSE(tovprint::player_script().empty());
    EXPECT_FALSE(tovprint::book_style().empty());
    auto lower = [](std::string_view text) {
        std::string low(text);
        for (char& c : low)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return low;
    };
    EXPECT_EQ(lower(tovprint::player_script()).find("</script"), std::string::npos);
    EXPECT_EQ(lower(tovprint::book_style()).find("</style"), std::string::npos);
}

struct EmbedCase {
    const char* name;
    std::string list, style;
    std::vector<std::pair<std::string, std::string>> scripts;
    bool accepted;
    std::string bytes;  // what the source holds for the script, or the complaint
};

// The build's embedding run on a web folder of the test's own.
TEST(WebPieces, EmbeddingJoinsTheListedScriptsAndRefusesAClosingTag)
{
    const EmbedCase cases[] = {
        {"JoinedInOrder",
         "# the scripts\n\nb.js\n  a.js  \n# a.js again\n",
         "p {}",
         {{"a.js", "A"}, {"b.js", "B"}},
         true,
         "SCRIPT[] = {0x42, 0x0a, 0x41, 0x0a, 0}"},
        {"StyleKeptAsItIs", "a.js\n", "\"\\\n", {{"a.js", ""}}, true, "STYLE[] = {0x22, 0x5c, 0x0a, 0}"},
        {"ScriptClosesItsElement", "a.js\n", "", {{"a.js", "x = '</SCRIPT>';"}}, false, "a.js holds \"</script\""},
        {"StyleClosesItsElement", "a.js\n", "p {} </Style", {{"a.js", ""}}, false, "book.css holds \"</style\""},
    };
    for (const EmbedCase& c : cases) {
        TempDir dir;
        dir.write("scripts.txt", c.list);
        dir.write("book.css", c.style);
        for (const auto& [name, text] : c.scripts)
            dir.write(name, text);
        Ran ran = run({CMAKE_PROGRAM, "-DWEB_DIR=" + dir.path, "-DOUTPUT=" + (dir / "assets.cpp"), "-P",
                       std::string(TOV_SOURCE_DIR) + "/cmake/embed_text.cmake"});
        EXPECT_EQ(ran.status == 0, c.accepted) << c.name << ": " << ran.describe();
        const std::string said = c.accepted ? read_file(dir / "assets.cpp") : ran.err;
        EXPECT_NE(said.find(c.bytes), std::string::npos) << c.name << ": " << said;
    }
}

}  // namespace
