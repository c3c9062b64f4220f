// A signal that ends a program part way through a write leaves no
// temporary file, where the file system has no unnamed files either: the
// writer runs in a child whose system calls take the named way and stop
// in the middle of the file until the signal comes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "support/temp_dir.h"
#include "system/atomic_file.h"
#include "system/system_calls.h"

namespace {

int told_fd = -1;

int open_without_unnamed(const char* path, int flags, mode_t mode)
{
    if (flags & O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return plat::real_system_calls().open(path, flags, mode);
}

// Writes a part, tells the test, and waits there for the signal.
ssize_t write_and_stop(int fd, const void* bytes, std::size_t size)
{
    const ssize_t written = plat::real_system_calls().write(fd, bytes, size / 2);
    [[maybe_unused]] const auto told = write(told_fd, "w", 1);
    for (;;)
        pause();
    return written;
}

enum class Writer { replacing, numbered };

struct SignalCase {
    int signal;
    Writer writer;
};

void PrintTo(const SignalCase& c, std::ostream* os)
{
    *os << strsignal(c.signal) << (c.writer == Writer::replacing ? " replacing" : " numbered");
}

class SignalDuringAWrite : public testing::TestWithParam<SignalCase> {};

TEST_P(SignalDuringAWrite, LeavesNoTemporaryFile)
{
    const SignalCase& c = GetParam();
    TempDir dir;
    write_file(dir / "page.dat", "old");
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(told[0]);
        told_fd = told[1];
        rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
        plat::system_calls().open = open_without_unnamed;
        plat::system_calls().write = write_and_stop;
        const std::string bytes(1 << 20, 'x');
        if (c.writer == Writer::replacing)
            plat::write_atomically(dir / "page.dat", bytes);
        else
            plat::write_new(dir.path, bytes, [&](int n) { return dir / ("page-" + std::to_string(n) + ".dat"); }, 9);
        _exit(0);
    }
    close(told[1]);
    char byte = 0;
    const bool stopped = read(told[0], &byte, 1) == 1;
    close(told[0]);
    kill(child, stopped ? c.signal : SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(stopped) << "the write never began";
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), c.signal) << "ended as the signal ends it";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path))
        names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"page.dat"});
    EXPECT_EQ(read_file(dir / "page.dat"), "old");
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringAWrite,
                         testing::Values(SignalCase{SIGTERM, Writer::replacing}, SignalCase{SIGINT, Writer::replacing},
                                         SignalCase{SIGHUP, Writer::replacing}, SignalCase{SIGQUIT, Writer::replacing},
                                         SignalCase{SIGPIPE, Writer::replacing}, SignalCase{SIGTERM, Writer::numbered},
                                         SignalCase{SIGINT, Writer::numbered}));

// The named way from start to end, and a file system without hard links:
// the page is whole under the first free name and nothing else is left.
TEST(NewFile, TakesTheFirstFreeNameWithoutUnnamedFilesOrLinks)
{
    for (bool links : {true, false}) {
        TempDir dir;
        write_file(dir / "page-1.dat", "first");
        plat::system_calls().open = open_without_unnamed;
        if (!links)
            plat::system_calls().linkat = [](int, const char*, int, const char*, int) {
                errno = EPERM;
                return -1;
            };
        const plat::Created created =
            plat::write_new(dir.path, "page", [&](int n) { return dir / ("page-" + std::to_string(n) + ".dat"); }, 9);
        plat::system_calls() = plat::real_system_calls();
        ASSERT_EQ(created.error, 0) << std::strerror(created.error);
        EXPECT_EQ(created.path, dir / "page-2.dat");
        EXPECT_EQ(read_file(dir / "page-2.dat"), "page");
        EXPECT_EQ(read_file(dir / "page-1.dat"), "first");
        int files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path))
            ++files;
        EXPECT_EQ(files, 2) << (links ? "linked" : "renamed") << ": a temporary file was left behind";
    }
}

TEST(NewFile, SaysWhenEveryNameIsTaken)
{
    TempDir dir;
    write_file(dir / "page-1.dat", "first");
    write_file(dir / "page-2.dat", "second");
    const plat::Created created =
        plat::write_new(dir.path, "page", [&](int n) { return dir / ("page-" + std::to_string(n) + ".dat"); }, 2);
    EXPECT_EQ(created.error, EEXIST);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path))
        ++files;
    EXPECT_EQ(files, 2);
}

}  // namespace
