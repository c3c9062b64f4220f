// Every program says its texts through the catalogue in share/locale beside
// its folder: installed as a tree of its own here, with a catalogue whose
// texts are marked, each program shows the marked texts under an English
// locale and its own texts otherwise.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/program.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Translations of a few texts of each program, in the upper case that shows
// they came from the catalogue. Each msgid is the program's text exactly.
const char* const MARKED_PO = R"po(msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"

msgid "no puzzle file given"
msgstr "NO PUZZLE FILE GIVEN"

msgid "line %ld: %s"
msgstr "LINE %ld: %s"

msgid "%s %s is more than %d"
msgstr "%s %s IS MORE THAN %d"

msgid "name the INPUT and the OUTPUT"
msgstr "NAME THE INPUT AND THE OUTPUT"

msgid "a file's name is empty"
msgstr "A FILE'S NAME IS EMPTY"

msgid "tovprint: %zu page written to %s\n"
msgid_plural "tovprint: %zu pages written to %s\n"
msgstr[0] "TOVPRINT: %zu PAGE WRITTEN TO %s\n"
msgstr[1] "TOVPRINT: %zu PAGES WRITTEN TO %s\n"

msgid "no OUTPUT file named"
msgstr "NO OUTPUT FILE NAMED"

msgid "%s: no %s puzzle of %d x %d found in %d picture, the most tovgen draws for one (seed %s); try another seed, size, level or density"
msgid_plural "%s: no %s puzzle of %d x %d found in %d pictures, the most tovgen draws for one (seed %s); try another seed, size, level or density"
msgstr[0] "%s: NO %s PUZZLE OF %d x %d IN %d PICTURE (SEED %s)"
msgstr[1] "%s: NO %s PUZZLE OF %d x %d IN %d PICTURES (SEED %s)"

msgid "%s holds clues, not a picture; --fix mends a picture file"
msgstr "%s HOLDS CLUES, NOT A PICTURE"

msgid "ファイル %s が開けません.\n"
msgstr "CANNOT OPEN %s.\n"
)po";

// The programs installed in a folder of their own: bin/, and share/locale/
// beside it holding the marked catalogue as the English one.
struct Tree {
    TempDir dir;
    // Gives the path whether or not the program was installed, so callers check that it exists.
    std::string bin(const std::string& name) const { return dir / ("bin/" + name); }

    // The programs are copied rather than linked, so that each one's own folder is bin/ and the
    // catalogue beside it is the marked one, not the build's. The constructor uses EXPECT because
    // gtest's ASSERT returns from the function, which a constructor does not allow.
    Tree()
    {
        fs::create_directories(dir / "bin");
        // Only English gets a folder. A request for en_US falls back to en, while one for Japanese
        // finds no catalogue and leaves a program with its own texts.
        fs::create_directories(dir / "share/locale/en/LC_MESSAGES");
        for (const auto& [name, path] : std::map<std::string, std::string>{
                 {"tov", TOV_PROGRAM}, {"tovsolve", TOVSOLVE_PROGRAM}, {"tovprint", TOVPRINT_PROGRAM},
                 {"tovconv", TOVCONV_PROGRAM}, {"tovgen", TOVGEN_PROGRAM}})
            if (!path.empty())
                fs::copy_file(path, bin(name));
        write_file(dir / "marked.po", MARKED_PO);
        // gettext looks for a file named after the text domain, so the name tovarin.mo has to
        // match the domain the programs use.
        Ran compiled = run({MSGFMT_PROGRAM, "--check-format", "-o", dir / "share/locale/en/LC_MESSAGES/tovarin.mo",
                            dir / "marked.po"});
        EXPECT_EQ(compiled.status, 0) << compiled.describe();
    }
};

struct Locale {
    const char* name;
    std::map<std::string, std::string> variables;  // "" unsets one
    bool english;
};

// In the second row C.UTF-8 still lets LANGUAGE choose English. In the last row plain C switches
// translation off, though both LANGUAGE and LANG ask for English.
const Locale LOCALES[] = {
    {"English", {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "en_US.UTF-8"}}, true},
    {"LANGUAGE=en", {{"LANGUAGE", "en"}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "C.UTF-8"}}, true},
    {"Japanese", {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ja_JP.UTF-8"}}, false},
    {"C", {{"LANGUAGE", "en"}, {"LC_ALL", "C"}, {"LC_MESSAGES", ""}, {"LANG", "en_US.UTF-8"}}, false},
};

struct Said {
    const char* program;
    std::vector<std::string> args;
    // Only the stream named here is searched, so a text that goes to the wrong one fails the case.
    bool on_stderr;
    // The text without a catalogue, and the same with the marked translations filled in.
    std::string own, marked;
};

TEST(Catalogue, EveryProgramSaysItsTextsThroughTheCatalogueBesideIt)
{
    Tree tree;
    // Refused for a width one above 200. The message is built from two translated texts, one
    // placed inside the other: "line %ld: %s" around "%s %s is more than %d".
    write_file(tree.dir / "wide.non", "width 201\nheight 1\n");
    write_file(tree.dir / "a.dat", "a.dat\r\n  1,  1\r\n40\r\nme\r\n");
    // A second picture makes the book two pages, which selects the plural form, msgstr[1].
    write_file(tree.dir / "b.dat", "b.dat\r\n  1,  1\r\n40\r\nme\r\n");
    // An empty input script: tov finds no events in it.
    write_file(tree.dir / "script", "");
    write_file(tree.dir / "one.non", "width 1\nheight 1\nrows\n1\ncolumns\n1\n");
    // Words that stay in lower case in a marked text, such as width, hard or the program's name
    // before the colon, are not part of the marked translations. The marked tovgen text ends its
    // line after the seed, because that translation drops the advice the program's own text goes
    // on to give.
    const Said cases[] = {
        {"tovsolve", {}, true, "tovsolve: no puzzle file given\n", "tovsolve: NO PUZZLE FILE GIVEN\n"},
        {"tovsolve", {"wide.non"}, true, "tovsolve: wide.non: line 1: width 201 is more than 200\n",
         "tovsolve: wide.non: LINE 1: width 201 IS MORE THAN 200\n"},
        {"tovprint", {""}, true, "tovprint: a file's name is empty\n", "tovprint: A FILE'S NAME IS EMPTY\n"},
        {"tovprint", {"-f", "-o", "book.pdf", "a.dat", "b.dat"}, false, "tovprint: 2 pages written to book.pdf\n",
         "TOVPRINT: 2 PAGES WRITTEN TO book.pdf\n"},
        {"tovconv", {"a.dat"}, true, "tovconv: name the INPUT and the OUTPUT\n",
         "tovconv: NAME THE INPUT AND THE OUTPUT\n"},
        {"tovsolve", {"--fix", "out.dat", "one.non"}, true,
         "tovsolve: one.non holds clues, not a picture; --fix mends a picture file\n",
         "tovsolve: one.non HOLDS CLUES, NOT A PICTURE\n"},
        {"tovgen", {}, true, "tovgen: no OUTPUT file named\n", "tovgen: NO OUTPUT FILE NAMED\n"},
        // A board this small has no puzzle that needs search.
        {"tovgen", {"-s", "3x3", "--level", "hard", "--seed", "1", "p.dat"}, true,
         "tovgen: p.dat: no hard puzzle of 3 x 3 found in 2000 pictures, the most tovgen draws for one (seed 1)",
         "tovgen: p.dat: NO hard PUZZLE OF 3 x 3 IN 2000 PICTURES (SEED 1)\n"},
        {"tov", {"missing.dat"}, false, "ファイル missing.dat が開けません.", "CANNOT OPEN missing.dat."},
    };
    for (const Locale& locale : LOCALES)
        for (const Said& c : cases) {
            // Programs that the build lacks were not copied into the tree, so their cases are
            // skipped.
            if (!exists(tree.bin(c.program)))
                continue;
            std::vector<std::string> args{tree.bin(c.program)};
            args.insert(args.end(), c.args.begin(), c.args.end());
            // Copied, because TOV_INPUT is added for this run and the table serves the other cases
            // too.
            std::map<std::string, std::string> env = locale.variables;
            env["TOV_INPUT"] = tree.dir / "script";
            Ran ran = run(args, env, tree.dir.path);
            const std::string& said = c.on_stderr ? ran.err : ran.out;
            // A program that ignored its catalogue would fail in the English rows, and one that
            // used it regardless of the locale would fail in the others.
            const std::string& expected = locale.english ? c.marked : c.own;
            EXPECT_NE(said.find(expected), std::string::npos)
                << c.program << " under " << locale.name << " said:\n"
                << said << "\nnot:\n"
                << expected;
        }
}

}  // namespace
