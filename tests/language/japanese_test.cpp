// The build's own catalogues: under a Japanese locale every program speaks
// Japanese, under any other language but C English, and under C, POSIX or
// none each its own texts; tovsolve's verdict lines read the same in every
// language.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "support/program.h"
#include "support/temp_dir.h"
#include "support/tov_headless.h"

namespace {

enum class Speaks { own, english, japanese };

struct Locale {
    const char* name;
    std::map<std::string, std::string> variables;  // "" unsets one
    Speaks speaks;
};

const Locale LOCALES[] = {
    {"no locale", {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", ""}}, Speaks::own},
    {"C", {{"LANGUAGE", ""}, {"LC_ALL", "C"}, {"LC_MESSAGES", ""}, {"LANG", "ja_JP.UTF-8"}}, Speaks::own},
    {"POSIX", {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "POSIX"}}, Speaks::own},
    {"C.UTF-8", {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "C.UTF-8"}}, Speaks::own},
    {"C with LANGUAGE=ja", {{"LANGUAGE", "ja"}, {"LC_ALL", "C"}, {"LC_MESSAGES", ""}, {"LANG", ""}}, Speaks::own},
    {"LANG=ja_JP.UTF-8", {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ja_JP.UTF-8"}},
     Speaks::japanese},
    {"LC_MESSAGES=ja_JP.UTF-8, LANG=de_DE.UTF-8",
     {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, Speaks::japanese},
    {"LANGUAGE=ja, LANG=de_DE.UTF-8",
     {{"LANGUAGE", "ja"}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "de_DE.UTF-8"}}, Speaks::japanese},
    {"LANGUAGE=de:ja, LANG=de_DE.UTF-8",
     {{"LANGUAGE", "de:ja"}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "de_DE.UTF-8"}}, Speaks::japanese},
    {"LANG=de_DE.UTF-8", {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "de_DE.UTF-8"}},
     Speaks::english},
    {"LC_ALL=fr_FR.UTF-8, LANG=ja_JP.UTF-8",
     {{"LANGUAGE", ""}, {"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", ""}, {"LANG", "ja_JP.UTF-8"}}, Speaks::english},
    {"LANGUAGE=de:fr, LANG=de_DE.UTF-8",
     {{"LANGUAGE", "de:fr"}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "de_DE.UTF-8"}}, Speaks::english},
    {"LANGUAGE=en, LANG=ja_JP.UTF-8",
     {{"LANGUAGE", "en"}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ja_JP.UTF-8"}}, Speaks::english},
};

struct Said {
    const char* program;
    std::vector<std::string> args;
    std::string english, japanese;
    bool own_japanese;  // tov's own texts are Japanese, the others' English
};

const char* program_path(const std::string& name)
{
    const std::map<std::string, const char*> paths = {{"tov", TOV_PROGRAM},
                                                      {"tovsolve", TOVSOLVE_PROGRAM},
                                                      {"tovprint", TOVPRINT_PROGRAM},
                                                      {"tovconv", TOVCONV_PROGRAM},
                                                      {"tovgen", TOVGEN_PROGRAM}};
    return paths.at(name);
}

TEST(Languages, EachLocaleGivesEveryProgramItsLanguage)
{
    TempDir dir;
    write_file(dir / "a.dat", "a.dat\r\n  1,  1\r\n40\r\nme\r\n");
    write_file(dir / "wide.non", "width 201\nheight 1\n");
    write_file(dir / "print.script", endnosave() + "key y\n");
    const Said cases[] = {
        {"tovsolve", {}, "tovsolve: no puzzle file given\nTry 'tovsolve --help'.\n",
         "tovsolve: 問題ファイルが指定されていません\n詳しくは 'tovsolve --help' を見てください.\n", false},
        {"tovsolve", {"wide.non"}, "tovsolve: wide.non: line 1: width 201 is more than 200\n",
         "tovsolve: wide.non: 1 行目: width 201 は 200 を超えています\n", false},
        {"tovconv", {"a.dat"}, "tovconv: name the INPUT and the OUTPUT\n", "tovconv: INPUT と OUTPUT を指定してください\n",
         false},
        {"tovgen", {}, "tovgen: no OUTPUT file named\n", "tovgen: OUTPUT のファイル名が指定されていません\n", false},
        {"tovprint", {"-f", "-o", "a.pdf", "a.dat"}, "tovprint: page written to a.pdf\n",
         "tovprint: ページを a.pdf に書きました\n", false},
        {"tov", {"missing.dat"}, "Cannot open the file missing.dat.\n", "ファイル missing.dat が開けません.\n", true},
        // tov hands its language to the print program it starts.
        {"tov", {"-ptovprint", "a.dat"}, "tovprint: page written to " + dir / "p.pdf" + "\n",
         "tovprint: ページを " + dir / "p.pdf" + " に書きました\n", false},
    };
    for (const Locale& locale : LOCALES)
        for (const Said& c : cases) {
            const std::string program = program_path(c.program);
            if (program.empty())
                continue;
            std::vector<std::string> args{program};
            args.insert(args.end(), c.args.begin(), c.args.end());
            std::map<std::string, std::string> env = locale.variables;
            env["TOV_INPUT"] = dir / "print.script";
            env["TOVPRINT_OUT"] = dir / "p.pdf";
            env["PATH"] = program.substr(0, program.rfind('/')) + ":/usr/bin:/bin";
            Ran ran = run(args, env, dir.path);
            const bool japanese = locale.speaks == Speaks::japanese || (locale.speaks == Speaks::own && c.own_japanese);
            const std::string& expected = japanese ? c.japanese : c.english;
            EXPECT_NE((ran.out + ran.err).find(expected), std::string::npos)
                << c.program << " under " << locale.name << " said:\n"
                << ran.out << ran.err << "\nnot:\n"
                << expected;
        }
}

// A book's words on paper are the reader's, in the PDF and in the web
// page's print alike: the contents list, the answers' heading, a part's line.
TEST(Languages, ABooksPrintSpeaksTheReadersLanguageInThePdfAndTheWebPage)
{
    TempDir dir;
    write_file(dir / "a.dat", "a.dat\r\n  1,  1\r\n40\r\nme\r\n");
    std::string wide = "width 120\nheight 2\nrows\n120\n120\ncolumns\n";
    for (int c = 0; c < 120; ++c)
        wide += "2\n";
    write_file(dir / "wide.non", wide);
    struct Speech {
        const char* lang;
        std::vector<std::string> words;
    };
    const Speech speeches[] = {
        {"C.UTF-8", {"Contents", "Solutions", "part 1 of 3"}},
        {"ja_JP.UTF-8", {"目次", "解答", "1 / 3 部分"}},
    };
    for (const Speech& speech : speeches) {
        SCOPED_TRACE(speech.lang);
        const std::map<std::string, std::string> env = {
            {"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", speech.lang}};
        for (const char* book : {"book.pdf", "book.html"}) {
            Ran ran = run({TOVPRINT_PROGRAM, "-f", "--solution", "-o", book, "a.dat", "wide.non"}, env, dir.path);
            ASSERT_EQ(ran.status, 0) << ran.describe();
            std::string text = read_file(dir / book);
            if (std::string(book) == "book.pdf")
                text = run({"pdftotext", dir / book, "-"}).out;
            for (const std::string& word : speech.words)
                EXPECT_NE(text.find(word), std::string::npos) << book << " says no " << word;
        }
    }
}

// The time a verdict took is the only part that differs from run to run.
std::string timeless(const std::string& out) { return std::regex_replace(out, std::regex("[0-9]+\\.[0-9]+ s"), "T s"); }

TEST(Languages, TovsolvesVerdictLinesAreNotTranslated)
{
    if (std::string(TOVSOLVE_PROGRAM).empty())
        FAIL() << "tovsolve is not built";
    TempDir dir;
    write_file(dir / "one.non", "width 1\nheight 1\nrows\n1\ncolumns\n1\n");
    write_file(dir / "two.non", "width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\n");
    write_file(dir / "none.non", "width 1\nheight 1\nrows\n1\ncolumns\n0\n");
    write_file(dir / "one.dat", "one.dat\r\n  1,  1\r\n40\r\nme\r\n");
    const std::vector<std::vector<std::string>> commands = {
        {TOVSOLVE_PROGRAM, "one.non", "two.non", "none.non"},
        {TOVSOLVE_PROGRAM, "-f", "--fix", "mended.dat", "one.dat"},
    };
    for (const auto& args : commands) {
        Ran own = run(args, {{"LANG", "C.UTF-8"}}, dir.path);
        Ran japanese = run(args, {{"LANG", "ja_JP.UTF-8"}}, dir.path);
        EXPECT_EQ(japanese.status, own.status) << japanese.describe();
        std::string verdicts = timeless(own.out), said = timeless(japanese.out);
        // --fix says what it did after the verdict, in the reader's language.
        for (std::string* out : {&verdicts, &said})
            for (std::size_t at = out->find(';'); at != std::string::npos; at = out->find(';', at))
                out->erase(at, out->find('\n', at) - at);
        EXPECT_EQ(said, verdicts) << japanese.describe();
        EXPECT_NE(verdicts.find("unique"), std::string::npos) << own.describe();
    }
}

TEST(Languages, TheJapaneseCatalogueHoldsWhatMsgfmtChecks)
{
    Ran checked = run({MSGFMT_PROGRAM, "--check", "--output-file=/dev/null", TOV_SOURCE_DIR "/po/ja.po"});
    EXPECT_EQ(checked.status, 0) << checked.describe();
    EXPECT_EQ(checked.err, "") << checked.describe();
}

}  // namespace
