// tov's messages under the English catalogue: every text the program says in
// Japanese is translated, into plain ASCII that stands where the Japanese
// stands on the 80-column text screen and fits its line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "flow/messages.h"
#include "system/encoding.h"
#include "system/language.h"

using namespace flow;

namespace {

// Every test here sees the English texts: the environment asks for them
// before the first message is looked up, and the catalogue is the build's.
void english()
{
    static const bool started = [] {
        unsetenv("LANGUAGE");
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", "en_US.UTF-8", 1);
        plat::start_messages(TOV_BINARY_DIR "/share/locale");
        return true;
    }();
    (void)started;
}

std::string japanese(Message m) { return plat::utf8_to_sjis(msgid(m)).value(); }

// The columns each line of a Shift-JIS text takes on the text screen from
// column 0: a byte is a column (a double-byte character takes two), a tab
// goes on to the next stop of 8. A file name given for "%s" is not counted.
std::vector<int> widths(const std::string& sjis)
{
    std::vector<int> lines{0};
    for (std::size_t i = 0; i < sjis.size(); ++i) {
        if (sjis.compare(i, 2, "%s") == 0)
            ++i;
        else if (sjis[i] == '\n')
            lines.push_back(0);
        else if (sjis[i] == '\t')
            lines.back() = (lines.back() / 8 + 1) * 8;
        else
            ++lines.back();
    }
    return lines;
}

// The blanks, tabs and line ends a text begins and ends with: where it
// starts on the screen, and where the cursor waits after it.
std::string leading(const std::string& text) { return text.substr(0, text.find_first_not_of(" \t\n")); }
std::string trailing(const std::string& text) { return text.substr(text.find_last_not_of(" \t\n") + 1); }

std::size_t count(const std::string& text, const std::string& piece)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++n;
    return n;
}

// The banner, the first usage line and the graphics error are English
// already; the system's reason is not the program's text.
const std::set<Message> SAME_IN_EVERY_LANGUAGE = {MSG_BANNER, MSG_USAGE, MSG_GRAPHICSERROR, MSG_REASON};

TEST(EnglishMessages, EveryJapaneseTextIsTranslatedIntoPlainAscii)
{
    english();
    for (int i = 0; i < MSG_COUNT; ++i) {
        const auto m = static_cast<Message>(i);
        const std::string shown = text(m);
        if (SAME_IN_EVERY_LANGUAGE.count(m)) {
            EXPECT_EQ(shown, japanese(m)) << msgid(m);
            continue;
        }
        EXPECT_NE(shown, japanese(m)) << "not translated: " << msgid(m);
        for (char c : shown) {
            // Shift-JIS has a yen sign at 5Ch and an overline at 7Eh.
            const bool plain = (c >= 0x20 && c < 0x7F && c != '\\' && c != '~') || c == '\t' || c == '\n';
            EXPECT_TRUE(plain) << "byte " << int(static_cast<unsigned char>(c)) << " in " << shown;
        }
    }
}

TEST(EnglishMessages, EachStandsWhereItsJapaneseStandsAndFitsItsLine)
{
    english();
    for (int i = 0; i < MSG_COUNT; ++i) {
        const auto m = static_cast<Message>(i);
        const std::string own = japanese(m), shown = text(m);
        SCOPED_TRACE(msgid(m));
        EXPECT_EQ(leading(shown), leading(own));
        EXPECT_EQ(trailing(shown), trailing(own));
        EXPECT_EQ(count(shown, "%s"), count(own, "%s"));
        EXPECT_EQ(count(shown, "%"), count(own, "%"));
        const std::vector<int> lines = widths(shown);
        EXPECT_EQ(lines.size(), widths(own).size());
        // A line reaching column 80 would wrap onto the next one.
        for (int width : lines)
            EXPECT_LE(width, 79) << shown;
        for (int width : widths(own))
            EXPECT_LE(width, 79) << own;
    }
}

TEST(EnglishMessages, APromptLeavesRoomForTheLongestAnswer)
{
    english();
    struct Prompt {
        Message message;
        int answer;  // bytes the program keeps of the answer
    };
    const Prompt prompts[] = {{MSG_ASKROWS, 9}, {MSG_ASKCOLS, 9}, {MSG_ASKAUTHOR, 39}};
    for (const Prompt& p : prompts)
        for (const std::string& form : {japanese(p.message), std::string(text(p.message))})
            EXPECT_LE(widths(form).back() + p.answer, 79) << form;
}

}  // namespace
