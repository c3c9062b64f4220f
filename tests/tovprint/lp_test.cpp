// Printing through lp: stand-ins for lp and lpstat record what tovprint asks.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>

#include "page_image.h"
#include "support/program.h"
#include "support/temp_dir.h"
#include "screens.h"

namespace {

const std::string TOVPRINT = TOVPRINT_PROGRAM;

// One run of tovprint and what must come of it. The case holds only names and words; the test sets
// up the folders and turns them into paths. An empty file means no page may be left in the current
// directory, and said is looked for as a part of the output, not as the whole of it.
struct LpCase {
    const char* name;
    bool lp;                                // an lp on PATH
    const char* lpstat;                     // what lpstat -d says; nullptr: no lpstat
    std::map<std::string, std::string> env;
    int lp_status;                          // lp's exit status
    bool printed;                           // lp was given the page
    int status;
    const char* said;                       // on standard output, or on standard error for status 1
    const char* file;                       // the page left in the current directory, or ""
};

void PrintTo(const LpCase& c, std::ostream* os) { *os << c.name; }

class Printing : public testing::TestWithParam<LpCase> {};

TEST_P(Printing, GoesToLpWhenThereIsADefaultPrinterElseToAFile)
{
    const LpCase& c = GetParam();
    TempDir dir;
    std::filesystem::create_directory(dir / "bin");
    std::filesystem::create_directory(dir / "tmp");
    std::filesystem::create_directory(dir / "work");
    if (c.lp)
        write_file(dir / "bin/lp",
                   "#!/bin/sh\n"
                   "printf '%s\\n' \"$@\" > " + (dir / "lp-args") + "\n"
                   "for last; do :; done\n"
                   "/bin/cp \"$last\" " + (dir / "lp-got.pdf") + "\n"
                   "echo 'request id is office-7 (1 file(s))'\n"
                   "exit " + std::to_string(c.lp_status) + "\n",
                   true);
    // Records the options and the locale it was called with, answers on standard output and
    // grumbles on standard error. The grumble must not show up in tovprint's own messages.
    if (c.lpstat)
        write_file(dir / "bin/lpstat",
                   "#!/bin/sh\n"
                   "echo \"$* LC_ALL=$LC_ALL\" > " + (dir / "lpstat-args") + "\n"
                   "echo '" + c.lpstat + "'\n"
                   "echo 'lpstat: a warning nobody should see' >&2\n",
                   true);
    plat::ScreenImage screen = puzzle_screen(patterned_picture(10, 10));
    save_screen(dir / "screen.png", screen);
    std::map<std::string, std::string> env = c.env;
    env["PATH"] = dir / "bin";
    env["TMPDIR"] = dir / "tmp";
    env["TOV_SCREEN"] = dir / "screen.png";
    // The case gives a bare name; a full path under dir puts the page outside work, so neither
    // name looked for in work may exist.
    if (env.count("TOVPRINT_OUT"))
        env["TOVPRINT_OUT"] = dir / env["TOVPRINT_OUT"];

    // Started in work, apart from bin, tmp and the records, so that a page saved in the current
    // directory is easy to tell.
    Ran ran = run({TOVPRINT}, env, dir / "work");
    EXPECT_EQ(ran.status, c.status) << ran.describe();
    // Success is told on standard output and failure on standard error, so the status chooses
    // which of them to search.
    EXPECT_NE((c.status == 0 ? ran.out : ran.err).find(c.said), std::string::npos) << ran.out << ran.err;
    EXPECT_EQ(ran.err.find("nobody should see"), std::string::npos);
    EXPECT_EQ(exists(dir / "lp-args"), c.printed);
    if (c.printed) {
        std::string args = read_file(dir / "lp-args");
        // With one argument to a line, the title on a single line shows that it reached lp as one
        // argument in spite of its space. The rest of the path after "tovprint-" varies, so only
        // its start and its end are compared.
        EXPECT_TRUE(args.starts_with("-t\nTovarin puzzle\n" + (dir / "tmp/tovprint-"))) << args;
        EXPECT_TRUE(args.ends_with(".pdf\n")) << args;
        EXPECT_TRUE(page_shows(screen, render_pdf(dir / "lp-got.pdf", 144), 2, false));
        EXPECT_NE(ran.out.find("request id is office-7"), std::string::npos) << "lp's own words pass through";
    }
    // The record exists only if tovprint asked lpstat, which is not required in every case. When
    // it did ask, it must have set LC_ALL=C, since the answer is matched by its English words.
    if (c.lpstat && exists(dir / "lpstat-args")) {
        EXPECT_EQ(read_file(dir / "lpstat-args"), "-d LC_ALL=C\n");
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir / "tmp")) << "the file handed to lp was left behind";
    // An equality, so it checks both ways: the expected name must exist and the other must not.
    // With file "" neither may exist.
    for (const char* name : {"tovprint.pdf", "tovprint-2.pdf"})
        EXPECT_EQ(exists(dir / ("work/" + std::string(name))), std::string(c.file) == name) << name;
    if (*c.file) {
        EXPECT_TRUE(page_shows(screen, render_pdf(dir / ("work/" + std::string(c.file)), 144), 2, false));
        EXPECT_NE((c.status == 0 ? ran.out : ran.err).find(dir / ("work/" + std::string(c.file))), std::string::npos)
            << "says where the page is";
    }
}

// In LpstatNamesADefault "office" is the part of lpstat's answer after the colon. NoLpAtAll has
// two sources naming a printer, yet without an lp the page goes to a file and the status is still
// 0. LpFailsAndThePageIsKept has printed true and status 1 together: lp did get the page, then
// ended with 3. The last argument makes the case's name part of the test's name, so names must be
// unique and hold letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Destinations, Printing,
    testing::Values(
        LpCase{"LpstatNamesADefault", true, "system default destination: office", {}, 0, true, 0,
               "page sent to printer office", ""},
        LpCase{"LpstatHasNoDefault", true, "no system default destination", {}, 0, false, 0,
               "no printer; page written to", "tovprint.pdf"},
        LpCase{"PrinterVariable", true, nullptr, {{"PRINTER", "lab"}}, 0, true, 0, "page sent to printer lab", ""},
        LpCase{"LpdestBeforePrinter", true, nullptr, {{"LPDEST", "first"}, {"PRINTER", "second"}}, 0, true, 0,
               "page sent to printer first", ""},
        LpCase{"NoLpAtAll", false, "system default destination: office", {{"PRINTER", "lab"}}, 0, false, 0,
               "no printer; page written to", "tovprint.pdf"},
        LpCase{"LpFailsAndThePageIsKept", true, "system default destination: office", {}, 3, true, 1,
               "lp failed with status 3; the page is saved in", "tovprint.pdf"},
        LpCase{"NamedOutputGoesThereInstead", true, "system default destination: office",
               {{"TOVPRINT_OUT", "named.pdf"}}, 0, false, 0, "page written to", ""}),
    [](const auto& tested) { return std::string(tested.param.name); });

// An lpstat that never gives a proper end to its answer, and the reason tovprint must report for
// it.
struct StoppedCase {
    const char* name;
    const char* lpstat;  // the stand-in's body
    const char* said;
};

void PrintTo(const StoppedCase& c, std::ostream* os) { *os << c.name; }

class LpstatStopped : public testing::TestWithParam<StoppedCase> {};

TEST_P(LpstatStopped, AndThePageIsSavedWithTheReason)
{
    const StoppedCase& c = GetParam();
    TempDir dir;
    std::filesystem::create_directory(dir / "bin");
    std::filesystem::create_directory(dir / "tmp");
    write_file(dir / "bin/lp", "#!/bin/sh\ntouch " + (dir / "lp-ran") + "\n", true);
    write_file(dir / "bin/lpstat", std::string("#!/bin/sh\n") + c.lpstat + "\n", true);
    plat::ScreenImage screen = puzzle_screen(patterned_picture(10, 10));
    save_screen(dir / "screen.png", screen);
    Ran ran = run({TOVPRINT, "screen.png"}, {{"PATH", (dir / "bin") + ":/usr/bin:/bin"}, {"TMPDIR", dir / "tmp"}},
                  dir.path);
    EXPECT_EQ(ran.status, 1) << ran.describe();
    // The whole of standard error is compared: one line with the reason and the full path of the
    // saved page.
    EXPECT_EQ(ran.err, "tovprint: cannot print: " + std::string(c.said) + "; the page is saved in " +
                           (dir / "tovprint.pdf") + "\n");
    EXPECT_FALSE(exists(dir / "lp-ran"));
    EXPECT_TRUE(page_shows(screen, render_pdf(dir / "tovprint.pdf", 144), 2, false));
}

// The endless talker repeats a line that would be a good answer by itself, so the test shows that
// too much output is an error even when its first line names a printer.
INSTANTIATE_TEST_SUITE_P(
    Misbehaving, LpstatStopped,
    testing::Values(StoppedCase{"TalksWithoutEnd", "yes 'system default destination: office'",
                                "lpstat wrote more than 64 KB"},
                    // The real limit.
                    StoppedCase{"Hangs", "sleep 600", "lpstat did not end within 10 seconds"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Ended by a signal from the terminal or elsewhere while lp runs, tovprint
// leaves no temporary file behind.
TEST(Printing, SignalWhileLpRunsLeavesNoTemporaryFile)
{
    // A new folder for each signal, so that the lp-ran of one round is not taken for that of the
    // next.
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        TempDir dir;
        std::filesystem::create_directory(dir / "bin");
        std::filesystem::create_directory(dir / "tmp");
        // The mark is made before the sleep, so once it exists lp is running and tovprint is
        // waiting for it. exec puts sleep in the shell's own process, leaving no second process
        // behind it.
        write_file(dir / "bin/lp", "#!/bin/sh\ntouch " + (dir / "lp-ran") + "\nexec sleep 60\n", true);
        save_screen(dir / "screen.png", puzzle_screen(patterned_picture(10, 10)));
        Command command;
        command.args = {TOVPRINT, "screen.png"};
        command.env = {{"PATH", (dir / "bin") + ":/usr/bin:/bin"}, {"TMPDIR", dir / "tmp"}, {"PRINTER", "office"}};
        command.dir = dir.path;
        // tovprint has to lead a process group of its own: the kill below takes its negated pid as
        // the group's number.
        Process tovprint(command);
        ASSERT_GT(tovprint.pid(), 0);
        bool ran = false;
        // Polls once a millisecond, for 30 seconds or a little more. If lp never shows up the
        // group gets SIGKILL instead, so that the wait below comes to an end.
        for (int waits = 0; !ran && waits < 30000; ++waits) {
            ran = exists(dir / "lp-ran");
            usleep(1000);
        }
        // The whole process group, as the terminal sends it.
        kill(-tovprint.pid(), ran ? signal : SIGKILL);
        const Ran ended = tovprint.wait();
        ASSERT_TRUE(ran) << "lp never ran" << ended.describe();
        // Death by the very signal sent, not an exit with some status, is what a shell or other
        // parent must see.
        EXPECT_EQ(ended.signal, signal) << strsignal(signal) << ended.describe();
        EXPECT_TRUE(std::filesystem::is_empty(dir / "tmp")) << strsignal(signal) << ": the file for lp was left";
    }
}

// True once the process is gone (or only a zombie waiting for its reaper).
bool ends(pid_t pid)
{
    // Looks about once a millisecond for some 5 seconds, as lp may take a moment to die. The state
    // is read from /proc because kill with signal 0 still succeeds for a zombie.
    for (int waits = 0; waits < 5000; ++waits) {
        const std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
        // The program's name stands in parentheses and may hold some itself, so the last ") " is
        // the one that ends it. In "812 (sleep) Z 1" it is found at 10 and the state letter Z is
        // at 12.
        const std::size_t state = stat.rfind(") ");
        if (stat.empty() || (state != std::string::npos && stat[state + 2] == 'Z'))
            return true;
        usleep(1000);
    }
    return false;
}

// A signal sent to tovprint alone ends lp with it: lp would otherwise run on
// and find its file gone.
TEST(Printing, LpEndsWithTovprint)
{
    for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGPIPE}) {
        TempDir dir;
        std::filesystem::create_directory(dir / "bin");
        std::filesystem::create_directory(dir / "tmp");
        // The pid is written under another name and then renamed, so the loop below reads either
        // nothing or the whole number. exec keeps the pid $$ for sleep, so the number still names
        // lp afterward.
        write_file(dir / "bin/lp", "#!/bin/sh\necho $$ > " + (dir / "lp-pid.tmp") + "\nmv " + (dir / "lp-pid.tmp") +
                                       " " + (dir / "lp-pid") + "\nexec sleep 60\n",
                   true);
        save_screen(dir / "screen.png", puzzle_screen(patterned_picture(10, 10)));
        Command command;
        command.args = {TOVPRINT, "screen.png"};
        command.env = {{"PATH", (dir / "bin") + ":/usr/bin:/bin"}, {"TMPDIR", dir / "tmp"}, {"PRINTER", "office"}};
        command.dir = dir.path;
        command.limit = std::chrono::seconds(20);
        Process tovprint(command);
        ASSERT_GT(tovprint.pid(), 0);
        std::string lp;
        for (int waits = 0; lp.empty() && waits < 10000; ++waits) {
            lp = read_file(dir / "lp-pid");
            usleep(1000);
        }
        tovprint.signal(lp.empty() ? SIGKILL : signal);
        const Ran ended = tovprint.wait();
        ASSERT_FALSE(lp.empty()) << "lp never ran" << ended.describe();
        EXPECT_EQ(ended.signal, signal) << strsignal(signal) << ended.describe();
        const pid_t lp_pid = std::stoi(lp);
        // The answer is kept before the kill, so a leftover lp is cleared away and the test still
        // fails for it.
        const bool lp_ended = ends(lp_pid);
        if (!lp_ended)
            kill(lp_pid, SIGKILL);
        EXPECT_TRUE(lp_ended) << strsignal(signal) << ": lp runs on";
        EXPECT_TRUE(std::filesystem::is_empty(dir / "tmp")) << strsignal(signal);
    }
}

// With nothing on PATH there is neither lp nor lpstat, so each run falls back to a file in the
// current directory. The name taken at the start is passed over, and the second run passes over
// the first one's page as well.
TEST(Printing, FileInTheCurrentDirectoryNeverOverwritesOne)
{
    TempDir dir;
    plat::ScreenImage screen = puzzle_screen(patterned_picture(8, 8));
    save_screen(dir / "screen.png", screen);
    write_file(dir / "tovprint.pdf", "yesterday's page");
    Ran ran = run({TOVPRINT, "screen.png"}, {{"PATH", "/nonexistent"}}, dir.path);
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(ran.out, "tovprint: no printer; page written to " + (dir / "tovprint-2.pdf") + "\n");
    EXPECT_EQ(read_file(dir / "tovprint.pdf"), "yesterday's page");
    EXPECT_TRUE(page_shows(screen, render_pdf(dir / "tovprint-2.pdf", 144), 2, false));
    ASSERT_EQ(run({TOVPRINT, "screen.png"}, {{"PATH", "/nonexistent"}}, dir.path).status, 0);
    EXPECT_TRUE(exists(dir / "tovprint-3.pdf"));
}

}  // namespace
