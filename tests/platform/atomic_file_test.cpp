// Replacing a file whole, both with an unnamed temporary file and with the
// named one that file systems without unnamed files get.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "support/temp_dir_fixture.h"
#include "system/atomic_file.h"
#include "system/system_calls.h"

namespace {

using Writer = plat::Replaced (*)(const std::string&, std::string_view);

struct Way {
    // Becomes the last part of the test's name, so gtest allows only letters, digits and
    // underscores in it.
    const char* name;
    Writer write;
};

// gtest finds this by its name and argument type and shows the way's name in failures instead of
// the struct's bytes.
void PrintTo(const Way& way, std::ostream* os) { *os << way.name; }

// Each TEST_P below runs once for each Way, so both writers have to meet the same expectations.
class AtomicFile : public TempDirFixture, public testing::WithParamInterface<Way> {
protected:
    // Returns an errno value, 0 for success; the name is taken relative to the test's folder.
    int write(const std::string& name, std::string_view bytes) const { return GetParam().write(dir / name, bytes).error; }
    mode_t mode_of(const std::string& name) const
    {
        // lstat looks at a link itself rather than its target. Zeroed first, so a failed call
        // yields mode 0, which is no file type.
        struct stat st {};
        EXPECT_EQ(lstat((dir / name).c_str(), &st), 0) << name;
        return st.st_mode;
    }
};

TEST_P(AtomicFile, ReplacesAFileWholeInItsOwnModeAndMakesANewOneAsACreateWould)
{
    write_file(dir / "old.dat", "old contents\r\n");
    ASSERT_EQ(chmod((dir / "old.dat").c_str(), 0640), 0);
    // With this mask a new file gets 0666 less 027, that is 0640. The mask belongs to the whole
    // process, so it is put back before the first ASSERT can leave the test.
    const mode_t mask = umask(027);
    const int replaced = write("old.dat", "new\r\n");
    const int created = write("new.dat", "fresh\r\n");
    umask(mask);
    ASSERT_EQ(replaced, 0) << std::strerror(replaced);
    ASSERT_EQ(created, 0) << std::strerror(created);
    EXPECT_EQ(read_file(dir / "old.dat"), "new\r\n");
    EXPECT_EQ(read_file(dir / "new.dat"), "fresh\r\n");
    EXPECT_EQ(mode_of("old.dat") & 07777, 0640u);
    EXPECT_EQ(mode_of("new.dat") & 07777, 0640u) << "0666 less the umask";
    // The exact list of names also shows that no temporary file stays behind.
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"new.dat", "old.dat"}));
}

TEST_P(AtomicFile, ReplacesALinkRatherThanWritingThroughIt)
{
    write_file(dir / "elsewhere", "kept");
    ASSERT_EQ(symlink((dir / "elsewhere").c_str(), (dir / "link.png").c_str()), 0);
    // The target does not exist, and the list of names below shows that the write did not create
    // it.
    ASSERT_EQ(symlink((dir / "nowhere").c_str(), (dir / "dangling.png").c_str()), 0);
    ASSERT_EQ(write("link.png", "screen"), 0);
    ASSERT_EQ(write("dangling.png", "screen"), 0);
    EXPECT_TRUE(S_ISREG(mode_of("link.png")));
    EXPECT_TRUE(S_ISREG(mode_of("dangling.png")));
    EXPECT_EQ(read_file(dir / "link.png"), "screen");
    EXPECT_EQ(read_file(dir / "elsewhere"), "kept");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"dangling.png", "elsewhere", "link.png"}));
}

TEST_P(AtomicFile, APipeOrADeviceIsWrittenAsItStands)
{
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    // Without O_NONBLOCK this open would wait for a writer. An open reader in turn lets the
    // writer's open succeed.
    const int reader = open((dir / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(write("pipe", "text"), 0);
    // Zeroed and longer than the text, so the four bytes read end in a null for the string
    // comparison.
    char got[8] = {};
    EXPECT_EQ(read(reader, got, sizeof got), 4);
    close(reader);
    EXPECT_STREQ(got, "text");
    EXPECT_TRUE(S_ISFIFO(mode_of("pipe")));
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"pipe"}));

    // A terminal of the test's own, where no file can be made beside it.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const std::string terminal = ptsname(master);
    EXPECT_EQ(GetParam().write(terminal, "screen").error, 0);
    char shown[16] = {};
    // Waits at most ten seconds, so a writer that sends nothing to the terminal fails the
    // comparison below instead of hanging the test.
    pollfd ready{master, POLLIN, 0};
    if (poll(&ready, 1, 10000) == 1) {
        EXPECT_GT(read(master, shown, sizeof shown - 1), 0);
    }
    close(master);
    EXPECT_STREQ(shown, "screen");
}

TEST_P(AtomicFile, TheLongestNameTheFolderTakesStillFits)
{
    // A temporary name made by adding to this one would be too long for the folder, so the writer
    // must not build it that way.
    const std::string longest(NAME_MAX, 'n');
    ASSERT_EQ(write(longest, "page"), 0);
    EXPECT_EQ(read_file(dir / longest), "page");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{longest}));
}

TEST_P(AtomicFile, AFailureLeavesTheFolderAsItWas)
{
    std::filesystem::create_directory(dir / "folder.dat");
    write_file(dir / "folder.dat/inside", "kept");
    write_file(dir / "plain", "kept");
    struct Case {
        std::string name;
        int error;
    };
    // plain is a regular file used as if it were a folder, missing does not exist, and the last
    // name is one byte over the limit.
    const Case cases[] = {
        {"folder.dat", EISDIR},
        {"plain/p.dat", ENOTDIR},
        {"missing/p.dat", ENOENT},
        {std::string(NAME_MAX + 1, 'n'), ENAMETOOLONG},
    };
    for (const Case& c : cases)
        EXPECT_EQ(write(c.name, "new"), c.error) << c.name;
    // A folder that is a mount point, which a rename would call busy.
    EXPECT_EQ(GetParam().write("/", "new").error, EISDIR);
    EXPECT_EQ(read_file(dir / "folder.dat/inside"), "kept");
    EXPECT_EQ(read_file(dir / "plain"), "kept");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"folder.dat", "plain"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, AtomicFile,
                         testing::Values(Way{"Unnamed", plat::write_atomically},
                                         Way{"Named", plat::write_atomically_named}),
                         [](const auto& tested) { return std::string(tested.param.name); });

class AtomicWrite : public TempDirFixture {};

// The name checked is swapped to a regular file just before it is opened,
// as another program swapping a link in a loop would at the worst moment.
std::string swapped_link, swapped_to;
// Stands in for the open system call. It acts only on a write-only open of the watched path; other
// opens go straight through.
int swapping_open(const char* path, int flags, mode_t mode)
{
    if (path == swapped_link && (flags & O_ACCMODE) == O_WRONLY) {
        unlink(path);
        EXPECT_EQ(symlink(swapped_to.c_str(), path), 0);
        // Cleared so that the swap happens once, which also tells the test that it took place.
        swapped_link.clear();
    }
    return plat::real_system_calls().open(path, flags, mode);
}

TEST_F(AtomicWrite, ALinkSwappedFromADeviceToAFileIsReplacedNotWrittenThrough)
{
    // Longer than the new page, so even a write that did not truncate the file would show.
    const std::string old = "an old file with a long tail that must stay whole";
    write_file(dir / "victim", old);
    for (auto write : {plat::write_atomically, plat::write_atomically_named}) {
        // The link leads to a device at first, which is the case where a writer opens the path
        // itself for writing.
        ASSERT_EQ(symlink("/dev/null", (dir / "out.html").c_str()), 0);
        swapped_link = dir / "out.html";
        swapped_to = dir / "victim";
        plat::system_calls().open = swapping_open;
        const plat::Replaced written = write(dir / "out.html", "new page");
        // Restored before the first check that can end the test, so that the replaced open does
        // not reach other tests.
        plat::system_calls() = plat::real_system_calls();
        EXPECT_TRUE(swapped_link.empty()) << "the swap came";
        EXPECT_EQ(written.error, 0) << std::strerror(written.error);
        EXPECT_EQ(read_file(dir / "victim"), old);
        struct stat st {};
        ASSERT_EQ(lstat((dir / "out.html").c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode)) << "the link itself is replaced";
        EXPECT_EQ(read_file(dir / "out.html"), "new page");
        // Removed so that the second writer's round can create its link under the same name.
        ASSERT_EQ(unlink((dir / "out.html").c_str()), 0);
    }
}

// A program that must hear signals meanwhile writes a FIFO without waiting
// for a reader, and calls back while its reader lets it stay full.
int waits = 0;
// Throwing on the third call is the test's way out, since nobody empties the pipe and the wait
// would not end by itself.
void count_wait()
{
    if (++waits == 3)
        throw std::runtime_error("waited");
}

TEST_F(AtomicWrite, WritingAPipeWithoutBlockingNeverWaitsForAReaderAndCallsBackWhileItIsFull)
{
    const std::string fifo = dir / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A non-blocking open for writing fails with ENXIO while a FIFO has no reader.
    EXPECT_EQ(plat::write_atomically_waiting(fifo, "text", count_wait).error, ENXIO);
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const int size = fcntl(reader, F_GETPIPE_SZ);
    ASSERT_GT(size, 0);
    waits = 0;
    // One byte more than the pipe holds: with a size of 65536, 65537 bytes cannot all go in, so
    // the writer has to wait. The exception must come through it to the caller.
    EXPECT_THROW(plat::write_atomically_waiting(fifo, std::string(size + 1, 'x'), count_wait), std::runtime_error);
    EXPECT_EQ(waits, 3);
    close(reader);
}

}  // namespace
