// Every prompt and message in both languages: the program's own Japanese
// under a Japanese locale or none, the English catalogue's texts under an
// English one or any other language's (installed or not), each standing on
// the same line and column of the text screen, and the stdout copy saying
// the same.
#include <gtest/gtest.h>

#include <map>

#include "fixtures.h"

namespace {

// A message as it reads in either language once its "%s" is filled in. Each
// scene lists the messages it must show; the English run shows every
// message of every scene in English.
struct Words {
    // Line n of one text is paired with line n of the other, so both need the same line breaks.
    std::string japanese, english;
};

// One run of tov, repeated under every locale below; the exit status must not depend on the
// language.
struct Scene {
    const char* what;
    std::vector<std::string> args;
    std::string script;
    std::map<std::string, std::string> files;
    int status;
    // Only texts listed here are turned into English for the comparison, so a new message in a
    // scene needs its pair.
    std::vector<Words> said;
};

// A cell takes two bits, the leftmost cell in the highest, and 01 is filled: one filled cell is
// 01000000, or 40 in hex.
const std::string ONE_DAT = "one.dat\r\n  1,  1\r\n40\r\nme\r\n";

// Some values sit just past a limit: 81 columns where 80 is the most, and a name of 4092 letters
// plus ".dat", 4096 bytes in all. In "new mode" the answer 200 is refused, so the rows question
// takes two lines of the script.
const Scene SCENES[] = {
    {"usage", {}, "", {}, 1,
     {{"\t-n\t: 新規作成モード\n", "\t-n\t: new mode (draw a new picture)\n"},
      {"\t-e\t: 継続編集モード\n", "\t-e\t: edit mode (go on drawing a picture)\n"},
      {"\t-p\t: 外部印刷ファイル指定\n", "\t-p\t: name the external print program\n"}}},
    {"no mouse", {"cup.dat"}, "nomouse\n", {}, 1,
     {{"マウスが利用できないのでこのプログラムは実行できません。\n",
       "No mouse is available, so this program cannot run.\n"},
      {"マウスドライバを登録あるいは常駐させてください。\n", "Please install or load a mouse driver.\n"}}},
    {"bad option", {"-x", "cup.dat"}, "", {}, 1,
     {{"\nOption に間違いがあります。\n", "\nThere is a mistake in the options.\n"}}},
    {"new mode", {"-n"}, "line 200\nline 1\nline 2\n" + endandsave() + "line pic\nline me\n", {}, 0,
     {{"縦 マス数(最大目安30) :", "Rows (about 30 at most) :"},
      {"0 から 80 までの数を入力してください.\n", "Please type a number from 0 to 80.\n"},
      {"横 マス数(最大目安50) :", "Columns (about 50 at most) :"},
      {ASKSAVE, "Save it to a file? (y/n)\n"},
      {"ファイル名を入力してください(.dat不要) : ", "Please type the file name (no .dat) : "},
      {"著作者名を入力してください(漢字１８文字まで) : \n =>",
       "Please type the author's name (up to 36 letters) : \n =>"}}},
    {"a file there already", {"-n", "pic"}, "line 1\nline 1\n" + endandsave() + "key n\nline other\n",
     {{"pic.dat", ONE_DAT}}, 0,
     {{"ファイル pic.dat は既にあります. 上書きしますか? (y/n)\n",
       "The file pic.dat exists already. Replace it? (y/n)\n"},
      {"ファイル名を入力してください(.dat不要) : ", "Please type the file name (no .dat) : "}}},
    {"no data file", {"-e"}, "", {}, 1,
     {{"\nデータファイルを指定してください.\n", "\nPlease name a data file.\n"}}},
    {"no known kind", {"cup.txt"}, "", {{"cup.txt", CUP_DAT}}, 1,
     {{"拡張子が不正です.\n", "The file name's extension is not valid.\n"}}},
    {"verdicts", {"one.dat"}, "key c\n" + clickcell(0, 0) + "key c\n" + endnosave(), {{"one.dat", ONE_DAT}}, 0,
     {{WRONG, "\t\t\t\t\t\t\t\tWrong!\n"}, {MATCH, "\t\t\t\t\t\t\t\tIt matches!\n"}}},
    {"cannot open", {"missing.dat"}, "", {}, 1,
     {{"ファイル missing.dat が開けません.\n", "Cannot open the file missing.dat.\n"}}},
    {"bad size", {"big.dat"}, "", {{"big.dat", "big.dat\r\n 81,  3\r\n"}}, 1,
     {{"ファイル big.dat の盤面の大きさが不正です.\n", "The board size in the file big.dat is not valid.\n"}}},
    {"bad clue", {"neg.num"}, "", {{"neg.num", "neg.num\r\n  1,  1\r\n-3 0\r\n1 0\r\nme\r\n"}}, 1,
     {{"ファイル neg.num の手がかり数字が不正です.\n", "The clue numbers in the file neg.num are not valid.\n"}}},
    {"no puzzle", {"a.gam"}, "", {{"a.gam", "gone.dat\r\n  1,  1\r\n00\r\nme\r\n"}}, 1,
     {{"問題ファイル gone.dat が開けません.\n", "Cannot open the puzzle file gone.dat.\n"}}},
    {"cannot write", {"-n", "nodir/pic"}, "line 1\nline 1\n" + endandsave(), {}, 1,
     {{"ファイル nodir/pic.dat に記録できませんでした.\n", "Could not save to the file nodir/pic.dat.\n"},
      {"ファイル名を入力してください(.dat不要) : ", "Please type the file name (no .dat) : "}}},
    {"name too long", {std::string(4092, 'a') + ".dat"}, "", {}, 1,
     {{"ファイル名が長すぎます.\n", "The file name is too long.\n"}}},
    {"cannot print", {"-pno-such-print-program", "one.dat"}, endnosave() + "key y\n", {{"one.dat", ONE_DAT}}, 1,
     {{ASKPRINT, "Print it? (y/n)\n"},
      {"印刷プログラム no-such-print-program を起動できませんでした.\n",
       "Could not start the print program no-such-print-program.\n"}}},
    {"not a picture", {"-e", "cup.gam"}, "", {}, 1,
     {{"ファイル cup.gam は絵のファイルではありません.\n", "The file cup.gam is not a picture file.\n"}}},
    {"bad name", {"-n", "my bird"}, "", {}, 1,
     {{"ファイル名 my bird.dat は使えません.\n", "The file name my bird.dat cannot be used.\n"}}},
};

struct Locale {
    const char* name;
    std::map<std::string, std::string> variables;  // an empty one counts as unset
};

// The first entry is the reference run for all the others. In the third, LC_ALL=C makes
// LANGUAGE=en count for nothing; in the fourth, LANGUAGE=ja goes before the German LANG. Every
// entry sets all four variables, leaving none to the environment of the tests.
const Locale OWN[] = {
    {"no locale", {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", ""}}},
    {"Japanese", {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ja_JP.UTF-8"}}},
    {"C with LANGUAGE=en", {{"LANGUAGE", "en"}, {"LC_ALL", "C"}, {"LC_MESSAGES", ""}, {"LANG", "en_US.UTF-8"}}},
    {"LANGUAGE=ja, LANG=de_DE.UTF-8", {{"LANGUAGE", "ja"}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "de_DE.UTF-8"}}},
};
// These cover the order of precedence: LC_ALL over LC_MESSAGES over LANG. C.UTF-8 is not the plain
// C locale, so there LANGUAGE=en still counts.
const Locale ENGLISH[] = {
    {"LANG=en_US.UTF-8", {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "en_US.UTF-8"}}},
    {"LANGUAGE=en, LANG=C.UTF-8", {{"LANGUAGE", "en"}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "C.UTF-8"}}},
    {"LC_MESSAGES=en_GB.UTF-8, LANG=ja_JP.UTF-8",
     {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}},
    // A language with no catalogue of its own reads English.
    {"LANG=de_DE.UTF-8", {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "de_DE.UTF-8"}}},
    {"LC_ALL=fr_FR.UTF-8, LANG=ja_JP.UTF-8",
     {{"LANGUAGE", ""}, {"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", ""}, {"LANG", "ja_JP.UTF-8"}}},
};

// The search goes on after the inserted text, so a replacement that contains the searched words is
// not replaced again. The searched text must not be empty, since an empty one is found at every
// position and the loop would not end.
void replace_all(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A message's lines as the text screen dump shows them: tabs laid out as
// blanks from column 0, and the blanks that end a line cut.
std::vector<std::string> screen_lines(const std::string& message)
{
    // Starting with one empty line keeps back() valid; a message that ends in a line feed
    // therefore gives a last empty line. A tab fills up to the next multiple of 8: in "\t-n\t: "
    // the first gives 8 blanks, "-n" reaches 10, and the second adds 6, so the colon stands at
    // column 16. Widths are counted in bytes, so only ASCII may come before a tab on its line.
    std::vector<std::string> lines{""};
    for (char c : message) {
        if (c == '\n')
            lines.push_back("");
        else if (c == '\t')
            lines.back().append(8 - lines.back().size() % 8, ' ');
        else
            lines.back() += c;
    }
    // On a line of blanks alone the search gives npos, and npos + 1 is 0, so the whole line goes.
    for (std::string& line : lines)
        line.erase(line.find_last_not_of(' ') + 1);
    return lines;
}

// What the English run must show: the Japanese run's stdout copy and text
// screen with each message's words in English, and nothing else changed.
TovResult in_english(TovResult own)
{
    // The pairs of every scene are tried, not just those of the scene that ran, so a message
    // shared by scenes is translated wherever it shows.
    for (const Scene& scene : SCENES)
        for (const Words& w : scene.said) {
            replace_all(own.out, w.japanese, w.english);
            // The dump cuts the blanks at line ends, so a message of several lines might not be
            // found there whole; it is replaced line by line.
            std::vector<std::string> from = screen_lines(w.japanese), to = screen_lines(w.english);
            // A message such as "\nPlease name a data file.\n" has empty first and last lines,
            // which replace_all cannot take.
            for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
                if (!from[i].empty())
                    replace_all(own.text, from[i], to[i]);
        }
    return own;
}

bool ascii(const std::string& text)
{
    // Where char is signed, bytes from 80h up are negative, and without the cast they would pass
    // as ASCII.
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

TEST(Prompts, InTheOwnTextsAndInEnglishEachStandsInTheSamePlace)
{
    for (const Scene& scene : SCENES) {
        SCOPED_TRACE(scene.what);
        // Every run gets a new folder, so a file saved under one locale cannot change the
        // questions asked under the next.
        auto run = [&](const Locale& locale) {
            TovDir dir;
            for (const auto& [name, bytes] : scene.files)
                dir.write(name, bytes);
            dir.write("cup.dat", CUP_DAT);
            return dir.run(scene.args, scene.script, locale.variables);
        };
        const TovResult own = run(OWN[0]);
        EXPECT_EQ(own.status, scene.status) << own.out << own.err;
        // in_english passes over a text it does not find, so a wrong Japanese wording has to be
        // caught here.
        for (const Words& w : scene.said)
            EXPECT_TRUE(contains(own.out, w.japanese)) << "not said: " << w.japanese << "\nin:\n" << own.out;
        // OWN[0] runs a second time here, which also shows that a scene gives the same output when
        // repeated.
        for (const Locale& locale : OWN) {
            const TovResult r = run(locale);
            EXPECT_EQ(r.out, own.out) << locale.name;
            EXPECT_EQ(r.text, own.text) << locale.name;
        }
        // Text around the messages, such as typed answers, stays as the Japanese run had it, so an
        // English prompt that moves it to another line or column fails the comparison.
        const TovResult expected = in_english(own);
        for (const Locale& locale : ENGLISH) {
            const TovResult r = run(locale);
            EXPECT_EQ(r.status, scene.status) << locale.name;
            EXPECT_EQ(r.out, expected.out) << locale.name;
            EXPECT_EQ(r.text, expected.text) << locale.name;
            // A message that is in neither the catalogue nor SCENES would be Japanese in both the
            // run and the expected text, and so compare equal; this check finds it.
            EXPECT_TRUE(ascii(r.out)) << locale.name << ": a text is left untranslated:\n" << r.out;
        }
    }
}

}  // namespace
