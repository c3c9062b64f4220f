// Start-up and the command line: which mode runs on which file argument.
#include <gtest/gtest.h>

#include "fixtures.h"

namespace {

const std::string USAGE =
    "Usage : tov [-option(s)] file.dat/.gam/.num \n\n"
    "\t-n\t: 新規作成モード\n"
    "\t-e\t: 継続編集モード\n"
    "\t-p\t: 外部印刷ファイル指定\n";
const std::string NOMOUSE =
    "マウスが利用できないのでこのプログラムは実行できません。\n"
    "マウスドライバを登録あるいは常駐させてください。\n";
const std::string BADOPTION = "\nOption に間違いがあります。\n";

TEST(CommandLine, NoArgumentsShowsTheBannerAndUsage)
{
    TovDir dir;
    TovResult r = dir.run({}, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, BANNER + USAGE);
    EXPECT_TRUE(contains(r.text, "Usage : tov [-option(s)] file.dat/.gam/.num"));
}

TEST(CommandLine, WithoutADisplayTheGraphicsCannotStart)
{
    TovDir dir;
    TovResult r = dir.run({"cup.dat"}, "", {{"TOV_INPUT", ""}});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Graphics error!\n");  // before the banner
    EXPECT_TRUE(contains(r.err, "TOV_INPUT"));
}

TEST(CommandLine, WithoutAMouseDriverNothingElseIsLookedAt)
{
    for (std::vector<std::string> args : {std::vector<std::string>{}, {"-x"}, {"cup.dat"}}) {
        TovDir dir;
        dir.write("cup.dat", CUP_DAT);
        TovResult r = dir.run(args, "nomouse\n");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, BANNER + NOMOUSE);
    }
}

TEST(CommandLine, BadOptionsAreRefusedAfterTheMouseCheck)
{
    for (std::vector<std::string> args :
         {std::vector<std::string>{"-x", "cup.dat"}, {"-", "cup.dat"}, {"/"}, {"cup.dat", "-q"}, {"-n", "/z"}}) {
        TovDir dir;
        TovResult r = dir.run(args, "");
        EXPECT_EQ(r.status, 1) << args[0];
        EXPECT_EQ(r.out, BANNER + BADOPTION) << args[0];
        EXPECT_TRUE(dir.files().empty());
    }
}

TEST(CommandLine, NewAndEditTogetherRunNoMode)
{
    TovDir dir;
    TovResult r = dir.run({"-n", "-e", "pic"}, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, BANNER);
}

// What a command line runs, told by the file it saves and whether the print
// question comes. New mode gets a 1 x 1 board.
struct Dispatch {
    std::vector<std::string> args;
    std::string written;  // the file saved
    bool printstep;
};

const Dispatch dispatches[] = {
    {{"cup.dat"}, "cup.gam", false},
    {{"-pDUMP", "cup.dat"}, "cup.gam", true},
    {{"-n", "pic"}, "pic.dat", false},
    {{"-N", "pic"}, "pic.dat", false},
    {{"-nfoo", "pic"}, "pic.dat", false},
    {{"/n", "-pDUMP", "pic"}, "pic.dat", true},
    {{"-pDUMP", "-n", "pic"}, "pic.dat", true},
    {{"-n", "pic", "-pDUMP"}, "pic.dat", false},  // argument 3 is never an option
    {{"pic", "-n"}, "-n.dat", false},             // the option comes second, the name first
    {{"-n"}, "typed.dat", false},
    {{"-e", "cup"}, "cup.dat", false},
    {{"/E", "cup.dat"}, "cup.dat", false},
    {{"-e", "-P", "cup.dat"}, "cup.dat", true},
};

TEST(CommandLine, TheOptionsChooseTheModeAndTheFileArgument)
{
    for (const Dispatch& d : dispatches) {
        TovDir dir;
        dir.write("cup.dat", CUP_DAT);
        // Play and edit mode take the size lines as keys and ignore them; a
        // print question takes the "t" of a name that is not asked for.
        std::string script = "line 1\nline 1\n" + clickcell(0, 0) + rightclick() + "key y\nline typed\nline me\n";
        TovResult r = dir.run(d.args, script);
        std::string line;
        for (const std::string& a : d.args)
            line += a + " ";
        EXPECT_EQ(r.status, 0) << line << r.err;
        EXPECT_TRUE(dir.exists(d.written)) << line;
        EXPECT_EQ(contains(r.out, ASKPRINT), d.printstep) << line;
    }
}

TEST(CommandLine, CtrlCBreaksAtALinePromptAndInTheLoopButNotAtAQuestion)
{
    struct Case {
        std::string script;
        int status;
    };
    const Case cases[] = {
        {"type 1\nkey ctrl-c\n", 130},
        {"line 1\nline 1\nkey ctrl-c\n", 130},
        {"line 1\nline 1\n" + rightclick() + "key ctrl-c\n", 0},  // an ordinary key: no
    };
    for (const Case& c : cases) {
        TovDir dir;
        TovResult r = dir.run({"-n", "pic"}, c.script);
        EXPECT_EQ(r.status, c.status) << c.script;
        EXPECT_TRUE(dir.files().empty());
    }
}

TEST(CommandLine, EditModeWithoutAFileIsRefused)
{
    TovDir dir;
    TovResult r = dir.run({"-e"}, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, BANNER + "\nデータファイルを指定してください.\n");
}

TEST(CommandLine, PlayModeRefusesANameOfNoKnownKind)
{
    for (std::string name : {"bird", "pic.Dat", "number.dat", ""}) {
        TovDir dir;
        TovResult r = dir.run({name, "-pX"}, "");
        EXPECT_EQ(r.status, 1) << name;
        EXPECT_TRUE(contains(r.out, "拡張子が不正です.\n")) << name;
        EXPECT_TRUE(contains(r.text, "拡張子が不正です.")) << name;
        EXPECT_FALSE(contains(r.text, "Tovarin")) << name;  // the text screen was cleared first
    }
}

}  // namespace
