// The input script's lines and the events they stand for.
#include <gtest/gtest.h>

#include <string>

#include "platform/input_script.h"

namespace {

using Kind = plat::ScriptEvent::Kind;

// The events of a script in a short form: "m10,20" a move, "p<" and "r<"
// press and release of the left button (">" right), "k0d" a key, "s:file"
// and "t:file" the dumps.
std::string events_of(const std::string& script)
{
    // A refused script comes back as "error " and the parser's message, so good and bad scripts
    // can share one kind of table. Events on lines before the bad one are not shown.
    std::string error;
    auto parsed = plat::parse_input_script(script, error);
    if (!parsed)
        return "error " + error;
    std::string out = parsed->nomouse ? "nomouse " : "";
    // Two hex digits and the terminating zero, with a byte to spare.
    char hex[4];
    for (const plat::ScriptEvent& e : parsed->events) {
        // Worked out for each event but used only for a press or a release.
        const char* side = e.button == plat::Button::left ? "<" : ">";
        switch (e.kind) {
        case Kind::move: out += "m" + std::to_string(e.x) + "," + std::to_string(e.y); break;
        case Kind::press: out += std::string("p") + side; break;
        case Kind::release: out += std::string("r") + side; break;
        case Kind::key: std::snprintf(hex, sizeof hex, "%02x", e.key); out += std::string("k") + hex; break;
        case Kind::screen_dump: out += "s:" + e.file; break;
        case Kind::text_dump: out += "t:" + e.file; break;
        }
        out += " ";
    }
    // Each event leaves a space behind it, and so does "nomouse"; the last is dropped. An empty
    // script has none, and pop_back on an empty string is undefined.
    if (!out.empty())
        out.pop_back();
    return out;
}

// A script and the form events_of gives for it, either events or an error.
struct Case {
    const char* script;
    const char* events;
};

TEST(InputScript, EachLineGivesItsEvents)
{
    // Positions are held to 0..639 and 0..399, so "move -5 9999" becomes 0,399. A click is three
    // events: move, press, release. Keys are Shift-JIS bytes, which makes 漢 two keys, 8a and bf,
    // and the half-width ｱ one. "line" adds 0d after its text, even when there is none. "key 0" is
    // the digit's character 30; only the 0x form gives a code.
    const Case cases[] = {
        {"move 10 20", "m10,20"},
        {"move -5 9999", "m0,399"},
        {"move 640 400", "m639,399"},
        {"press left\nrelease right", "p< r>"},
        {"click 3 4", "m3,4 p< r<"},
        {"rclick 3 4", "m3,4 p> r>"},
        {"key a", "k61"},
        {"key enter\nkey esc\nkey bs\nkey tab\nkey space\nkey ctrl-c", "k0d k1b k08 k09 k20 k03"},
        {"key 0x7f\nkey 0XA0\nkey 0", "k7f ka0 k30"},
        {"key 漢", "k8a kbf"},
        {"type a b", "k61 k20 k62"},
        {"type ｱ漢", "kb1 k8a kbf"},
        {"line 12", "k31 k32 k0d"},
        {"line", "k0d"},
        {"screen out dir/a.png\ntext t.txt", "s:out dir/a.png t:t.txt"},
        {"nomouse\nclick 0 0", "nomouse m0,0 p< r<"},
    };
    // The script is printed on a mismatch, as the loop alone would not tell which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(events_of(c.script), c.events) << c.script;
}

TEST(InputScript, CommentsBlankLinesAndLineEndsAreSkipped)
{
    // The blanks before a # go with the comment: "type ab # not typed" gives 61 and 62 but no 20.
    // A tab may lead a line, and a carriage return before the line end is not typed.
    EXPECT_EQ(events_of("# a demonstration\n\n   \nmove 1 2   # the first cell\r\n\tkey x\r\ntype ab # not typed\n"),
              "m1,2 k78 k61 k62");
    EXPECT_EQ(events_of(""), "");
    EXPECT_EQ(events_of("\xEF\xBB\xBFkey a"), "k61") << "a byte order mark before the first line";
}

TEST(InputScript, BadLinesAreToldWithTheirNumber)
{
    const Case cases[] = {
        {"jump 1 2", "error line 1: unknown event \"jump\""},
        {"\n\nmove 1", "error line 3: expected two numbers, X and Y"},
        {"move 1 2 3", "error line 1: expected two numbers, X and Y"},
        {"move a 2", "error line 1: \"a\" is not a whole number"},
        {"press middle", "error line 1: expected a button, left or right"},
        {"release", "error line 1: expected a button, left or right"},
        {"key ab", "error line 1: expected one character, enter, esc, bs, tab, space, ctrl-c or 0xNN, not \"ab\""},
        {"key #", "error line 1: key needs a key (a # begins a comment: write it as 0x23)"},
        {"key 0x123", "error line 1: expected one character, enter, esc, bs, tab, space, ctrl-c or 0xNN, not \"0x123\""},
        {"type", "error line 1: type needs a text"},
        {"type \xff", "error line 1: \"\xff\" has no Shift-JIS form"},
        {"line 😀", "error line 1: \"😀\" has no Shift-JIS form"},
        {"screen", "error line 1: screen needs a file name"},
        {"text  # none", "error line 1: text needs a file name"},
        {"key a\nnomouse", "error line 2: nomouse must come before every event"},
        {"nomouse now", "error line 1: nomouse takes nothing after it"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(events_of(c.script), c.events) << c.script;
}

}  // namespace
