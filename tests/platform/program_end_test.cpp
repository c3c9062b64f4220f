// Every end of the program: its status, the dumps TOV_SCREEN and TOV_TEXT ask
// for, and the print program run in the program's place.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "support/machine_fixture.h"
#include "support/temp_dir_fixture.h"
#include "system/png.h"

namespace {

// A folder of its own for each test, removed afterwards.
class ProgramEnd : public TempDirFixture {
protected:
    // The screens, the script and the environment belong to the whole process, so they are put
    // back before each test. A TOV_SCREEN inherited from the shell, for instance, would break the
    // tests that expect a temporary screen or none at all.
    void SetUp() override
    {
        fresh_screens();
        run_script("");
        unsetenv("TOV_SCREEN");
        unsetenv("TOV_TEXT");
    }
    void TearDown() override
    {
        unsetenv("TOV_SCREEN");
        unsetenv("TOV_TEXT");
    }
    std::string at(const std::string& name) const { return dir / name; }

    // Something to see on both screens.
    static void draw()
    {
        // The corners of the bar belong to it: it covers 8 to 15 both ways, so the tests find
        // colour 2 at (8, 8) and the background at (16, 8).
        setfillstyle(SOLID_FILL, 2);
        bar(8, 8, 15, 15);
        dos::write("bye\r\n");
    }

};

// The 16 palette entries of a PNG file as its PLTE chunk holds them.
std::string palette_bytes(const std::string& png)
{
    // The chunk's data follows its four-letter name, hence the 4; 48 bytes are 16 entries of red,
    // green and blue. A file without the chunk gives an empty string, which fails the comparison
    // instead of reading out of range.
    const std::size_t at = png.find("PLTE");
    return at == std::string::npos ? "" : png.substr(at + 4, 48);
}

TEST_F(ProgramEnd, EveryEndDumpsBothScreens)
{
    // Statuses 0 and 1 go through dos::terminate, while 130 takes the path of dos::breakout. The
    // statement of EXPECT_EXIT runs in a child process, so the variables are set before it for the
    // child to inherit, and only its files, standard error and status come back to be checked.
    for (int status : {0, 1, 130}) {
        setenv("TOV_SCREEN", at("end.png").c_str(), 1);
        setenv("TOV_TEXT", at("end.txt").c_str(), 1);
        EXPECT_EXIT(
            {
                draw();
                if (status == 130)
                    dos::breakout();
                dos::terminate(status);
            },
            testing::ExitedWithCode(status), "");
        plat::ScreenImage screen;
        std::string error;
        ASSERT_TRUE(plat::read_screen_png(at("end.png"), screen, error)) << error;
        EXPECT_EQ(screen.at(8, 8), 2);
        EXPECT_EQ(screen.at(16, 8), 0);
        // The dump has 25 lines: "bye" and 24 empty ones.
        EXPECT_EQ(read_file(at("end.txt")), "bye\n" + std::string(24, '\n'));
    }
}

TEST_F(ProgramEnd, DumpsReplaceALinkRatherThanWriteThroughIt)
{
    write_file(at("kept.png"), "kept");
    write_file(at("kept.txt"), "kept");
    // Both dump names start as links to files that hold "kept". Opening such a name for writing
    // would follow the link and change the file behind it.
    ASSERT_EQ(symlink(at("kept.png").c_str(), at("end.png").c_str()), 0);
    ASSERT_EQ(symlink(at("kept.txt").c_str(), at("end.txt").c_str()), 0);
    setenv("TOV_SCREEN", at("end.png").c_str(), 1);
    setenv("TOV_TEXT", at("end.txt").c_str(), 1);
    EXPECT_EXIT(
        {
            draw();
            dos::terminate(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(read_file(at("kept.png")), "kept");
    EXPECT_EQ(read_file(at("kept.txt")), "kept");
    plat::ScreenImage screen;
    std::string error;
    ASSERT_TRUE(plat::read_screen_png(at("end.png"), screen, error)) << error;
    EXPECT_EQ(screen.at(8, 8), 2);
    EXPECT_EQ(read_file(at("end.txt")).substr(0, 4), "bye\n");
    struct stat st {};
    // lstat looks at the name itself. stat would follow a link and report a regular file even if
    // the link were still there.
    ASSERT_EQ(lstat(at("end.png").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
}

TEST_F(ProgramEnd, ScreenDumpShowsEachLevelLAs17L)
{
    setenv("TOV_SCREEN", at("levels.png").c_str(), 1);
    EXPECT_EXIT(
        {
            setrgbpalette(2, 0, 8, 0);
            setrgbpalette(15, 15, 1, 3);
            dos::terminate(0);
        },
        testing::ExitedWithCode(0), "");
    // Each level from 0 to 15 becomes an 8-bit value by a factor of 17: the level 8 set for entry
    // 2 gives 136, and 15, 1, 3 for entry 15 give 255, 17, 51. Entries not set below are expected
    // to be black.
    std::string expected(48, '\0');
    const auto set = [&](int entry, int r, int g, int b) {
        expected[entry * 3] = static_cast<char>(r);
        expected[entry * 3 + 1] = static_cast<char>(g);
        expected[entry * 3 + 2] = static_cast<char>(b);
    };
    set(1, 0, 0, 204);
    set(2, 0, 136, 0);
    set(4, 204, 0, 0);
    set(6, 204, 204, 0);
    set(7, 187, 187, 187);
    set(15, 255, 17, 51);
    EXPECT_EQ(palette_bytes(read_file(at("levels.png"))), expected);
}

TEST_F(ProgramEnd, ScriptEndWritesTheDumpsToo)
{
    setenv("TOV_TEXT", at("end.txt").c_str(), 1);
    // The first getkey uses up the only key. The second finds the script at its end and ends the
    // program with 130, so the text written between the two must already be in the dump.
    EXPECT_EXIT(
        {
            run_script("key x\n");
            dos::getkey();
            dos::write("waiting");
            dos::getkey();
        },
        testing::ExitedWithCode(130), "input script ended");
    EXPECT_EQ(read_file(at("end.txt")).substr(0, 8), "waiting\n");
}

TEST_F(ProgramEnd, DumpsThatEndTheScriptAreMadeAtTheEnd)
{
    // The screen line follows the last key, and the drawing comes only after that key is taken. A
    // dump made as soon as getkey returned would show an empty screen, and the pixel at (8, 8)
    // would be 0.
    EXPECT_EXIT(
        {
            run_script("key y\nscreen " + at("last.png") + "\n");
            dos::getkey();
            draw();
            dos::terminate(0);
        },
        testing::ExitedWithCode(0), "");
    plat::ScreenImage screen;
    std::string error;
    ASSERT_TRUE(plat::read_screen_png(at("last.png"), screen, error)) << error;
    EXPECT_EQ(screen.at(8, 8), 2);
}

TEST_F(ProgramEnd, UnusedEventsAreToldOnStandardError)
{
    EXPECT_EXIT(
        {
            run_script("key y\n\nclick 1 1\n");
            dos::getkey();
            dos::terminate(1);
        },
        testing::ExitedWithCode(1), "events from line 3 on were not used");
}

TEST_F(ProgramEnd, CtrlCIsTheBreakAtTheKeyTestAndAnOrdinaryKeyForGetkey)
{
    run_script("key ctrl-c\n");
    // This call runs in the test's own process: getkey has to return the code 3 like any other
    // key, since a break here would end the whole test program.
    EXPECT_EQ(dos::getkey(), 3);
    EXPECT_EXIT(
        {
            run_script("key ctrl-c\n");
            dos::keywaiting();
        },
        testing::ExitedWithCode(130), "");
}

TEST_F(ProgramEnd, ExecRunsTheProgramFoundAlongPathWithTheScreen)
{
    // The print program tells what it found, keeps a copy of the screen and
    // ends with a status of its own.
    write_file(at("printer"),
         "#!/bin/sh\nPATH=/usr/bin:/bin\necho \"$0 $# $TOV_SCREEN $(stat -c %a \"$TOV_SCREEN\")\" > \"" + at("ran") +
             "\"\ncp \"$TOV_SCREEN\" \"" + at("copy.png") + "\"\nexit 7\n",
         true);
    // The first folder does not exist, so the search has to go on to the second. PATH is changed
    // only in the child, and the printer script sets a PATH of its own because this one would not
    // lead it to stat and cp.
    const std::string path = std::string("/nonexistent:") + dir.path;
    // The first pass names the screen file, the second leaves the choice to dos::exec. The
    // variable is unset at the end of a pass, so the second starts without it.
    for (bool named : {true, false}) {
        if (named)
            setenv("TOV_SCREEN", at("given.png").c_str(), 1);
        EXPECT_EXIT(
            {
                setenv("PATH", path.c_str(), 1);
                draw();
                dos::exec("printer");
            },
            testing::ExitedWithCode(7), "");
        std::istringstream ran(read_file(at("ran")));
        std::string argv0, argc, screen_path, mode;
        // The script's line is split at blanks, so the four fields come out right only while the
        // test folder's path has none.
        ran >> argv0 >> argc >> screen_path >> mode;
        EXPECT_EQ(argc, "0") << "no arguments";
        if (named)
            EXPECT_EQ(screen_path, at("given.png"));
        else
            EXPECT_EQ(screen_path.find("/tov-screen-"), screen_path.rfind('/')) << screen_path;
        plat::ScreenImage screen;
        std::string error;
        // The copy is read rather than the screen itself, because in the second pass the temporary
        // file is already gone by now.
        ASSERT_TRUE(plat::read_screen_png(at("copy.png"), screen, error)) << error;
        EXPECT_EQ(screen.at(8, 8), 2);
        struct stat st {};
        if (named) {
            EXPECT_EQ(stat(screen_path.c_str(), &st), 0) << "the screen asked for stays";
        } else {
            // The mode is in octal, such as 600; without its first digit, 00 remains when neither
            // the group nor others have any access.
            EXPECT_EQ(mode.substr(1), "00") << "a private file";
            EXPECT_NE(stat(screen_path.c_str(), &st), 0) << "the temporary screen is removed afterwards";
        }
        unsetenv("TOV_SCREEN");
    }
}

TEST_F(ProgramEnd, DumpsThatEndTheScriptAreMadeBeforeThePrintProgramRuns)
{
    write_file(at("printer"), "#!/bin/sh\nexit 9\n", true);
    setenv("TOV_SCREEN", at("handed.png").c_str(), 1);
    // The text line waits behind the last key, as in the test of dos::terminate, but here the run
    // ends through dos::exec. The status 9 shows that the print program ran, and "bye" that the
    // dump was made after the drawing.
    EXPECT_EXIT(
        {
            run_script("key y\ntext " + at("last.txt") + "\n");
            dos::getkey();
            draw();
            dos::exec(at("printer").c_str());
        },
        testing::ExitedWithCode(9), "");
    EXPECT_EQ(read_file(at("last.txt")).substr(0, 4), "bye\n");
}

// Sends `signal` to this process once `ready` exists (giving up after a
// generous while).
void signal_when_ready(const std::string& ready, int signal)
{
    // The process number is taken before the fork, since getpid in the child would give the
    // child's own.
    const pid_t target = getpid();
    // The caller goes on at once to start the print program; the child stays behind to wait and
    // send the signal.
    if (fork() != 0)
        return;
    struct stat st {};
    for (int waits = 0; stat(ready.c_str(), &st) != 0; ++waits) {
        // 20000 waits of a millisecond make at least 20 seconds. The child leaves with _exit so
        // that it does not flush output buffers or run exit handlers copied from its parent.
        if (waits == 20000)
            _exit(1);
        usleep(1000);
    }
    kill(target, signal);
    _exit(0);
}

TEST_F(ProgramEnd, SignalsWhileThePrintProgramRunsReachItAndItsEndIsTheRunsEnd)
{
    // One print program ends on the signal with a status of its own, the
    // other is ended by it.
    write_file(at("trapping"),
         "#!/bin/sh\ntrap 'touch \"" + at("got") + "\"; exit 5' TERM HUP\ntouch \"" + at("ready") +
             "\"\nwhile :; do sleep 0.01; done\n",
         true);
    write_file(at("sleeping"), "#!/bin/sh\ntouch \"" + at("ready") + "\"\nexec sleep 30\n", true);
    for (int signal : {SIGTERM, SIGHUP}) {
        // A "ready" left by an earlier run would let the signal go out before the new program has
        // started. The trapping script creates the file only after setting its trap, so the signal
        // cannot come too early for it.
        std::remove(at("ready").c_str());
        EXPECT_EXIT(
            {
                signal_when_ready(at("ready"), signal);
                dos::exec(at("trapping").c_str());
            },
            testing::ExitedWithCode(5), "")
            << strsignal(signal);
        EXPECT_TRUE(std::ifstream(at("got")).good()) << strsignal(signal);
        std::remove(at("got").c_str());
        std::remove(at("ready").c_str());
        // The script replaces itself with sleep, so the signal kills the print program outright.
        // The run must then die of the same signal, which differs from exiting with a status that
        // stands for it.
        EXPECT_EXIT(
            {
                signal_when_ready(at("ready"), signal);
                dos::exec(at("sleeping").c_str());
            },
            testing::KilledBySignal(signal), "")
            << strsignal(signal);
    }
}

TEST_F(ProgramEnd, ExecRunsANameWithASlashAsItStands)
{
    write_file(at("printer"), "#!/bin/sh\nexit 9\n", true);
    EXPECT_EXIT(dos::exec(at("printer").c_str()), testing::ExitedWithCode(9), "");
}

TEST_F(ProgramEnd, ExecReturnsWhyWhenNoProgramIsFound)
{
    write_file(at("printer"), "#!/bin/sh\nexit 9\n", true);
    write_file(at("plain"), "not a program\n");
    const char* old_path = std::getenv("PATH");
    // The value is copied because the setenv below may make the pointer from getenv invalid.
    const std::string saved = old_path ? old_path : "";
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(dir.path.c_str()), 0);
    setenv("PATH", "/nonexistent", 1);
    // The cases keep bare pointers, so these two strings must outlive the table.
    const std::string missing = at("missing");
    const std::string plain = at("plain");
    struct Case {
        const char* name;
        int error;
    };
    // The current directory holds "printer", but PATH does not name it.
    const Case cases[] = {{"", ENOENT},   {" ", ENOENT},          {"printer", ENOENT}, {"missing", ENOENT},
                          {missing.c_str(), ENOENT}, {plain.c_str(), EACCES}, {"plain", ENOENT}};
    for (const Case& c : cases) {
        // Clearing errno keeps a reason left by one case from passing as the answer to the next.
        // These calls run in the test's own process, as dos::exec returns when it cannot start a
        // program. The file "plain" gives EACCES by its full path, being there but not executable,
        // and ENOENT by its bare name, which is looked for only along PATH.
        errno = 0;
        EXPECT_EQ(dos::exec(c.name), c.error) << '"' << c.name << '"';
    }
    setenv("PATH", saved.c_str(), 1);
    ASSERT_EQ(chdir(cwd), 0);
    EXPECT_EQ(std::getenv("TOV_SCREEN"), nullptr) << "nothing handed over";
}

}  // namespace
