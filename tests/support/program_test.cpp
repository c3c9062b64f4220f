// The runner on the shell's small programs: what reaches the program, what
// comes back, and how a program that does not end is ended.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>

#include "support/program.h"
#include "support/temp_dir.h"

namespace {

Ran shell(const std::string& script, Command command = {})
{
    command.args = {"/bin/sh", "-c", script};
    return run(std::move(command));
}

TEST(Program, KeepsItsStreamsApartAndGivesItsStatus)
{
    Ran ran = shell("printf 'to out'; printf 'to err\\n' >&2; exit 3");
    EXPECT_EQ(ran.status, 3);
    EXPECT_EQ(ran.signal, 0);
    EXPECT_EQ(ran.out, "to out");
    EXPECT_EQ(ran.err, "to err\n");
}

TEST(Program, StandardErrorIsATerminalWhenAskedAndKeepsItsBytes)
{
    const std::string script = "printf out; if [ -t 2 ]; then printf 'tty %s\\r\\n' \"$(stty size <&2)\" >&2; fi; "
                               "[ -t 1 ] || printf ' piped' >&2";
    Command terminal;
    terminal.terminal = true;
    Ran on_terminal = shell(script, terminal);
    EXPECT_EQ(on_terminal.status, 0) << on_terminal.describe();
    EXPECT_EQ(on_terminal.out, "out");
    EXPECT_EQ(on_terminal.err, "tty 24 80\r\n piped");
    Ran piped = shell(script);
    EXPECT_EQ(piped.out, "out");
    EXPECT_EQ(piped.err, " piped");
}

TEST(Program, ReadsTheInputGivenAndNothingOtherwise)
{
    // More than a pipe holds, both ways at once.
    std::string input;
    for (int i = 0; input.size() < (1 << 20); ++i)
        input += std::to_string(i) + "\r\n";
    input += std::string(1, '\0') + "end";
    Command given;
    given.input = input;
    Ran ran = shell("cat; cat >&2", given);
    EXPECT_EQ(ran.status, 0) << ran.describe();
    EXPECT_TRUE(ran.out == input) << ran.out.size() << " bytes of " << input.size();
    EXPECT_EQ(ran.err, "");

    Ran none = shell("cat");
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");
}

TEST(Program, AProgramThatLeavesItsInputUnreadDoesNotEndTheTest)
{
    Command given;
    given.input = std::string(1 << 20, 'x');
    EXPECT_EQ(shell("exit 0", given).status, 0);
}

TEST(Program, SeesNoSettingOfTheCallerButWhatTheTestGives)
{
    const std::pair<const char*, const char*> callers[] = {
        {"TOV_SCREEN", "/caller/screen.png"}, {"PRINTER", "caller"}, {"DISPLAY", ":99"},
        {"LC_ALL", "ja_JP.UTF-8"},            {"LANGUAGE", "ja"}};
    std::map<std::string, std::optional<std::string>> before;
    for (auto [name, value] : callers) {
        const char* old = std::getenv(name);
        before[name] = old ? std::optional<std::string>(old) : std::nullopt;
        setenv(name, value, 1);
    }
    Command given;
    given.env = {{"TOV_INPUT", "/test/script"}, {"LC_MESSAGES", ""}};
    Ran ran = shell("env | sort", given);
    for (const auto& [name, old] : before)
        if (old)
            setenv(name.c_str(), old->c_str(), 1);
        else
            unsetenv(name.c_str());
    EXPECT_NE(ran.out.find("\nTOV_INPUT=/test/script\n"), std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find("LANG=C.UTF-8\n"), std::string::npos) << ran.out;
    for (const char* gone : {"TOV_SCREEN=", "PRINTER=", "DISPLAY=", "LC_ALL=", "LANGUAGE=", "LC_MESSAGES="})
        EXPECT_EQ(ran.out.find(gone), std::string::npos) << gone << " in\n" << ran.out;
    EXPECT_NE(ran.out.find("PATH="), std::string::npos) << ran.out;
}

TEST(Program, RunsInItsFolderAndFindsANameOnThePathItIsGiven)
{
    TempDir dir;
    write_file(dir / "hello", "#!/bin/sh\npwd\n", true);
    Ran ran = run({"hello"}, {{"PATH", dir.path}}, dir.path);
    EXPECT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(ran.out, dir.path + "\n");

    Ran missing = run({"no-such-program"}, {{"PATH", dir.path}});
    EXPECT_EQ(missing.status, 127);
    EXPECT_EQ(missing.failure, "cannot run no-such-program: No such file or directory");
    Ran nowhere = run({"/bin/true"}, {}, dir / "none");
    EXPECT_EQ(nowhere.status, 126);
    EXPECT_NE(nowhere.failure.find("cannot go into"), std::string::npos) << nowhere.failure;
}

TEST(Program, TellsTheSignalThatEndedIt)
{
    Ran ran = shell("printf before; kill -USR1 $$");
    EXPECT_EQ(ran.signal, SIGUSR1);
    EXPECT_EQ(ran.status, 128 + SIGUSR1);
    EXPECT_EQ(ran.out, "before");
    EXPECT_NE(ran.describe().find("ended: by signal 10 ("), std::string::npos) << ran.describe();
}

TEST(Program, AProgramThatHangsIsKilledAtTheLimitWithWhatItStarted)
{
    TempDir dir;
    Command limited;
    limited.limit = std::chrono::milliseconds(300);
    const auto start = std::chrono::steady_clock::now();
    // The child the program starts holds the pipes open too.
    Ran ran = shell("printf started; sleep 30 & sleep 30; echo never", limited);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(ran.timed_out);
    EXPECT_EQ(ran.signal, SIGKILL);
    EXPECT_EQ(ran.out, "started");
    EXPECT_NE(ran.describe().find("killed at the time limit of 0.3 s"), std::string::npos) << ran.describe();
}

TEST(Program, EndsWithTheProgramThoughWhatItLeftBehindHoldsItsOutput)
{
    const auto start = std::chrono::steady_clock::now();
    Ran ran = shell("echo done; sleep 3 &");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.out, "done\n");
}

TEST(Program, ASignalReachesTheRunningProgram)
{
    TempDir dir;
    Command command;
    command.args = {"/bin/sh", "-c", "trap 'echo got; exit 7' TERM; touch ready; while :; do sleep 0.01; done"};
    command.dir = dir.path;
    Process sleeper(command);
    for (int waits = 0; !dir.exists("ready") && waits < 10000; ++waits)
        usleep(1000);
    sleeper.signal(SIGTERM);
    Ran ran = sleeper.wait();
    EXPECT_EQ(ran.status, 7) << ran.describe();
    EXPECT_EQ(ran.out, "got\n");
}

TEST(Program, DescribesTheCommandTheFolderAndBothStreams)
{
    TempDir dir;
    dir.write("a file", "12345");
    Ran ran = run({"/bin/sh", "-c", "echo out; echo err >&2; exit 1", "it's"}, {{"TOV_TEXT", "t.txt"}}, dir.path);
    const std::string expected = "\ncommand: /bin/sh -c 'echo out; echo err >&2; exit 1' 'it'\\''s'\n"
                                 "in: " + dir.path + "\n"
                                 "environment: TOV_TEXT=t.txt\n"
                                 "ended: status 1\n"
                                 "files in " + dir.path + ":\n"
                                 "  a file  5 bytes\n"
                                 "standard output:\nout\n"
                                 "standard error:\nerr\n";
    EXPECT_EQ(ran.describe(), expected);
}

}  // namespace
