// Each program's command line end to end: the help on standard output, the
// version, a bad option or value told in two lines on standard error, and
// the forms every program now takes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/program.h"
#include "support/temp_dir.h"
#include "support/tov_headless.h"

namespace {

const std::string VERSION = TOV_VERSION;

struct Case {
    std::vector<std::string> args;
    int status;
    std::string out;  // what standard output begins with
    std::string err;  // standard error, whole
};

std::string try_help(const std::string& program) { return "Try '" + program + " --help'.\n"; }

void check(const std::string& program, const std::string& path, const std::vector<Case>& cases)
{
    if (path.empty())
        FAIL() << program << " is not built";
    TempDir dir;
    write_file(dir / "cup.non", "width 2\nheight 1\nrows\n2\ncolumns\n1\n1\n");
    write_file(dir / "cup.dat", "cup.dat\r\n  2,  1\r\n44\r\nme\r\n");
    for (const Case& c : cases) {
        std::vector<std::string> args{path};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::string shown = program;
        for (const std::string& arg : c.args)
            shown += " " + arg;
        Ran ran = run(args, {{"LANGUAGE", ""}, {"LC_ALL", "C"}}, dir.path);
        EXPECT_EQ(ran.status, c.status) << shown << "\n" << ran.err;
        EXPECT_TRUE(ran.out.starts_with(c.out)) << shown << " said:\n" << ran.out;
        if (c.out.empty()) {
            EXPECT_EQ(ran.out, "") << shown;
        }
        EXPECT_EQ(ran.err, c.err) << shown;
    }
}

// The cases every companion program shares.
std::vector<Case> common(const std::string& program)
{
    return {
        {{"--help"}, 0, "Usage: " + program + " ", ""},
        {{"-h"}, 0, "Usage: " + program + " ", ""},
        {{"--version"}, 0, program + " (Tovarin) " + VERSION + "\n", ""},
        {{"--bogus", "cup.dat"}, 1, "", program + ": unknown option --bogus\n" + try_help(program)},
        {{"--bogus=1", "cup.dat"}, 1, "", program + ": unknown option --bogus\n" + try_help(program)},
        {{"-Z"}, 1, "", program + ": unknown option -Z\n" + try_help(program)},
        {{"--help=1"}, 1, "", program + ": --help takes no value\n" + try_help(program)},
    };
}

std::vector<Case> with(std::vector<Case> cases, const std::vector<Case>& more)
{
    cases.insert(cases.end(), more.begin(), more.end());
    return cases;
}

TEST(Programs, Tovsolve)
{
    std::vector<Case> cases = with(common("tovsolve"), {
        {{"-j", "0", "cup.non"}, 1, "", "tovsolve: -j takes a whole number from 1 to 256, not \"0\"\n" + try_help("tovsolve")},
        {{"-t"}, 1, "", "tovsolve: -t needs a value\n" + try_help("tovsolve")},
        {{}, 1, "", "tovsolve: no puzzle file given\n" + try_help("tovsolve")},
        {{"--sat-after=5", "-t=1", "cup.non"}, 1, "",
         "tovsolve: -t takes a number of seconds above 0, not \"=1\"\n" + try_help("tovsolve")},
        // A long option's value after "=".
        {{"--sat-after=5", "-t1", "cup.non"}, 0, "cup.non: unique", ""},
        {{"--taai=cup.non"}, 1, "", "tovsolve: cup.non: line 1: \"width 2\" is no clue line\n"},
        // Nothing after "--" is an option: a puzzle named --help.
        {{"--", "--help"}, 1, "",
         "tovsolve: --help: not a puzzle file by its name (a picture .dat, saved game .gam, clue file .num, .non, .xml, .png or .pbm)\n"},
    });
    check("tovsolve", TOVSOLVE_PROGRAM, cases);
}

TEST(Programs, Tovconv)
{
    check("tovconv", TOVCONV_PROGRAM, with(common("tovconv"), {
        {{"--index", "0", "cup.non", "x.dat"}, 1, "",
         "tovconv: --index takes a whole number of 1 or more, not \"0\"\n" + try_help("tovconv")},
        {{"--first=1", "cup.non", "x.dat"}, 1, "", "tovconv: --first takes no value\n" + try_help("tovconv")},
        {{"cup.dat"}, 1, "", "tovconv: name the INPUT and the OUTPUT\n" + try_help("tovconv")},
        {{"--scale=4", "-t", "5", "cup.dat", "x.png"}, 0, "", ""},
        {{"--", "--help", "x.dat"}, 1, "",
         "tovconv: --help: no format tovconv reads by its name (.dat .gam .num, .non, .xml, .png, .pbm)\n"},
    }));
}

TEST(Programs, Tovgen)
{
    check("tovgen", TOVGEN_PROGRAM, with(common("tovgen"), {
        {{"-n", "0", "p.dat"}, 1, "", "tovgen: -n takes a whole number from 1 to 9999, not \"0\"\n" + try_help("tovgen")},
        {{"--seed=x", "p.dat"}, 1, "",
         "tovgen: --seed takes a whole number from 0 to 18446744073709551615, not \"x\"\n" + try_help("tovgen")},
        {{}, 1, "", "tovgen: no OUTPUT file named\n" + try_help("tovgen")},
        // Long options' values after "=", which tovgen once refused.
        {{"--seed=1", "--level=easy", "--density=0.5", "-s4x4", "p.dat"}, 0, "p.dat: unique (line logic, ", ""},
        {{"--", "--help"}, 1, "",
         "tovgen: --help: no format tovgen writes by its name (.dat .num .non .xml .png .pbm, or - for a preview)\n"},
    }));
}

TEST(Programs, Tovprint)
{
    check("tovprint", TOVPRINT_PROGRAM, with(common("tovprint"), {
        {{"-o"}, 1, "", "tovprint: -o needs a value\n" + try_help("tovprint")},
        {{"-o", ""}, 1, "", "tovprint: -o needs a file name\n" + try_help("tovprint")},
        {{"--solution=1"}, 1, "", "tovprint: --solution takes no value\n" + try_help("tovprint")},
        {{""}, 1, "", "tovprint: a file's name is empty\n" + try_help("tovprint")},
        {{"--", "--help.dat"}, 1, "", "tovprint: cannot open --help.dat: No such file or directory\n"},
    }));
}

// tov answers --help and --version in its first argument before it opens a
// window or looks for a mouse: here there is no display and no input script,
// and nothing is dumped. Any other option is as it always was.
TEST(Programs, Tov)
{
    const std::string usage =
        "Usage : tov [-option(s)] file.dat/.gam/.num \n\n"
        "\t-n\t: 新規作成モード\n"
        "\t-e\t: 継続編集モード\n"
        "\t-p\t: 外部印刷ファイル指定\n";
    const std::string english =
        "Usage : tov [-option(s)] file.dat/.gam/.num \n\n"
        "\t-n\t: new mode (draw a new picture)\n"
        "\t-e\t: edit mode (go on drawing a picture)\n"
        "\t-p\t: name the external print program\n";
    if (std::string(TOV_PROGRAM).empty())
        FAIL() << "tov is not built";
    const std::string banner = "Tovarin version " + VERSION + ".  A nonogram maker, editor and player.\n";
    const std::string badoption = "\nOption に間違いがあります。\n";
    TempDir dir;
    write_file(dir / "script", "");
    const std::map<std::string, std::string> japanese{{"LANGUAGE", ""}, {"LC_ALL", "C"}},
        inenglish{{"LANGUAGE", "en"}, {"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}};
    struct TovCase {
        std::vector<std::string> args;
        bool headless;  // with the input script; else no display at all
        const std::map<std::string, std::string>& locale;
        int status;
        std::string out;
    };
    const TovCase cases[] = {
        {{"--help"}, false, japanese, 0, usage},
        {{"--help", "cup.dat"}, false, japanese, 0, usage},
        {{"--help"}, false, inenglish, 0, english},
        {{"--version"}, false, japanese, 0, "tov (Tovarin) " + VERSION + "\n"},
        {{"--version"}, false, inenglish, 0, "tov (Tovarin) " + VERSION + "\n"},
        // The banner names the same version.
        {{}, true, japanese, 1, banner + usage},
        {{"-n", "--help"}, true, japanese, 1, banner + badoption},
        {{"--HELP"}, true, japanese, 1, banner + badoption},
        {{"/help"}, true, japanese, 1, banner + badoption},
        {{"--versions"}, true, japanese, 1, banner + badoption},
    };
    for (const TovCase& c : cases) {
        std::vector<std::string> args{TOV_PROGRAM};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::string shown = "tov";
        for (const std::string& arg : c.args)
            shown += " " + arg;
        std::map<std::string, std::string> env = c.locale;
        env["TOV_SCREEN"] = dir / "screen.png";
        env["TOV_TEXT"] = dir / "text.txt";
        if (c.headless)
            env["TOV_INPUT"] = dir / "script";
        Ran ran = run(args, env, dir.path);
        EXPECT_EQ(ran.status, c.status) << shown << "\n" << ran.err;
        EXPECT_EQ(ran.out, c.out) << shown;
        EXPECT_EQ(ran.err, "") << shown;
        EXPECT_EQ(exists(dir / "screen.png"), c.headless) << shown;
        std::filesystem::remove(dir / "screen.png");
        std::filesystem::remove(dir / "text.txt");
    }
}

}  // namespace

// Every program checks its standard output at its end: what it could not
// write there is an error naming the reason, status 1, whatever the run
// would have ended with. The same runs into a file end as they always did.
TEST(Programs, AFullStandardOutputIsAnErrorThatNamesItsReason)
{
    TovDir tov;
    tov.write("cup.dat", "cup.dat\r\n  2,  1\r\n44\r\nme\r\n");
    tov.write("input.script", endnosave());
    struct FullCase {
        std::string program;
        std::string path;
        std::vector<std::string> args;
        int status;  // into a file
    };
    const FullCase cases[] = {
        {"tovsolve", TOVSOLVE_PROGRAM, {"cup.dat"}, 0},
        {"tovsolve", TOVSOLVE_PROGRAM, {"-v", "cup.dat"}, 0},
        {"tovsolve", TOVSOLVE_PROGRAM, {"--fix", "mended.dat", "cup.dat"}, 0},
        {"tovsolve", TOVSOLVE_PROGRAM, {"--help"}, 0},
        {"tovconv", TOVCONV_PROGRAM, {"cup.dat", "-"}, 0},
        {"tovconv", TOVCONV_PROGRAM, {"--version"}, 0},
        {"tovgen", TOVGEN_PROGRAM, {"-s", "4x4", "--seed", "1", "made.dat"}, 0},
        {"tovgen", TOVGEN_PROGRAM, {"-s", "4x4", "--seed", "1", "-"}, 0},
        {"tovprint", TOVPRINT_PROGRAM, {"-f", "-o", "cup.pdf", "cup.dat"}, 0},
        {"tovprint", TOVPRINT_PROGRAM, {"--help"}, 0},
        {"tov", TOV_PROGRAM, {"cup.dat"}, 0},
        {"tov", TOV_PROGRAM, {"--version"}, 0},
        // A run that fails ends with 1 all the same, and says both.
        {"tovsolve", TOVSOLVE_PROGRAM, {"cup.dat", "missing.dat"}, 1},
    };
    const std::string full = ": standard output: No space left on device\n";
    for (const FullCase& c : cases) {
        if (c.path.empty())
            GTEST_SKIP() << c.program << " is not built";
        std::string shown = c.program;
        for (const std::string& arg : c.args)
            shown += " " + arg;
        for (const std::string& output : {tov.at("out.txt"), std::string("/dev/full")}) {
            Command command = tov.command(c.args);
            command.args[0] = c.path;
            command.output = output;
            for (const char* written : {"mended.dat", "made.dat"})
                std::filesystem::remove(tov.at(written));
            Ran ran = run(command);
            const bool tofull = output == "/dev/full";
            EXPECT_EQ(ran.status, tofull ? 1 : c.status) << shown << " > " << output << "\n" << ran.err;
            EXPECT_EQ(ran.err.ends_with(c.program + full), tofull) << shown << " > " << output << "\n" << ran.err;
            if (!tofull) {
                EXPECT_NE(tov.read("out.txt"), "") << shown;
            }
        }
    }
}
