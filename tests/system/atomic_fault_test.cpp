// Replacing a file when one step of it fails: the system calls' table has
// one entry replaced, and the old file must be whole, or the new one
// complete, with the result saying which.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "support/temp_dir_fixture.h"
#include "system/atomic_file.h"
#include "system/dosfile.h"
#include "system/png.h"
#include "system/system_calls.h"

namespace {

enum class Step { none, open_file, write_part, fsync_file, fchmod, linkat, close_file, rename, sync_folder, read_part,
                  access };

// What the fake calls share: the step that fails, with which error, and the
// descriptors opened and closed, to see that none is left open.
struct Faults {
    Step failing = Step::none;
    int error = 0;
    bool wrote_part = false;
    bool read_part = false;
    int opened = 0;
    int closed = 0;
};
Faults faults;

const plat::SystemCalls& real() { return plat::real_system_calls(); }

bool is_folder(int fd)
{
    struct stat info {};
    return fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
}

// Fails with the fault's error when `step` is the failing one.
bool fails(Step step)
{
    if (faults.failing != step)
        return false;
    errno = faults.error;
    return true;
}

int fake_open(const char* path, int flags, mode_t mode)
{
    // The unnamed file is opened on its folder, with O_TMPFILE; a named one
    // with O_CREAT. Opening the folder to sync it is neither.
    if ((flags & (O_TMPFILE | O_CREAT)) != 0 && fails(Step::open_file))
        return -1;
    const int fd = real().open(path, flags, mode);
    faults.opened += fd >= 0;
    return fd;
}

ssize_t fake_read(int fd, void* into, std::size_t size)
{
    // Three bytes come, then the error.
    if (faults.failing == Step::read_part && faults.read_part) {
        errno = faults.error;
        return -1;
    }
    faults.read_part = true;
    return real().read(fd, into, std::min<std::size_t>(size, 3));
}

ssize_t fake_write(int fd, const void* bytes, std::size_t size)
{
    if (faults.failing == Step::write_part) {
        // Three bytes go out, then the disk is full.
        if (faults.wrote_part) {
            errno = faults.error;
            return -1;
        }
        faults.wrote_part = true;
        return real().write(fd, bytes, std::min<std::size_t>(size, 3));
    }
    return real().write(fd, bytes, size);
}

int fake_fsync(int fd)
{
    if (fails(is_folder(fd) ? Step::sync_folder : Step::fsync_file))
        return -1;
    return real().fsync(fd);
}

int fake_fchmod(int fd, mode_t mode) { return fails(Step::fchmod) ? -1 : real().fchmod(fd, mode); }

int fake_close(int fd)
{
    ++faults.closed;
    const bool folder = is_folder(fd);
    const int result = real().close(fd);
    // The descriptor is closed all the same, as Linux closes it.
    if (!folder && fails(Step::close_file))
        return -1;
    return result;
}

int fake_linkat(int from_folder, const char* from, int to_folder, const char* to, int flags)
{
    return fails(Step::linkat) ? -1 : real().linkat(from_folder, from, to_folder, to, flags);
}

int fake_rename(const char* from, const char* to) { return fails(Step::rename) ? -1 : real().rename(from, to); }

// The user's right to write: what root always has, refused as an ordinary
// user is refused a read-only file.
int fake_access(const char* path, int mode) { return fails(Step::access) ? -1 : real().access(path, mode); }

class Faulty : public TempDirFixture {
protected:
    void SetUp() override
    {
        TempDirFixture::SetUp();
        faults = Faults{};
        plat::SystemCalls& calls = plat::system_calls();
        calls.open = fake_open;
        calls.read = fake_read;
        calls.write = fake_write;
        calls.fsync = fake_fsync;
        calls.fchmod = fake_fchmod;
        calls.close = fake_close;
        calls.linkat = fake_linkat;
        calls.rename = fake_rename;
        calls.access = fake_access;
    }
    void TearDown() override
    {
        plat::system_calls() = real();
        TempDirFixture::TearDown();
    }
    void fail(Step step, int error)
    {
        faults = Faults{};
        faults.failing = step;
        faults.error = error;
    }
    bool has_unnamed_files() const
    {
        const int fd = ::open(dir.path.c_str(), O_TMPFILE | O_WRONLY, 0600);
        if (fd >= 0)
            ::close(fd);
        return fd >= 0;
    }
};

using Writer = plat::Replaced (*)(const std::string&, std::string_view);

struct Case {
    const char* what;
    Step step;
    int error;
    bool unnamed_only;  // a step only the unnamed file takes
    bool replaced;      // the new file is in place (else the old one is whole)
};

const Case CASES[] = {
    {"the user may not write the old file", Step::access, EACCES, false, false},
    {"the temporary file cannot be made", Step::open_file, EACCES, false, false},
    {"the disk fills part-way through the write", Step::write_part, ENOSPC, false, false},
    {"the old file's mode cannot be given", Step::fchmod, EPERM, false, false},
    {"the file cannot be synced", Step::fsync_file, EIO, false, false},
    {"the unnamed file cannot be given a name", Step::linkat, EMLINK, true, false},
    {"closing the file fails", Step::close_file, EIO, false, false},
    {"the rename fails", Step::rename, EXDEV, false, false},
    {"the folder cannot be synced after the rename", Step::sync_folder, EIO, false, true},
};

TEST_F(Faulty, EachStepThatFailsLeavesTheOldFileWholeOrTheNewOneComplete)
{
    const std::string OLD = "old contents\r\n", NEW = "new contents, longer than a part\r\n";
    const struct {
        const char* name;
        Writer write;
    } ways[] = {{"unnamed", plat::write_atomically}, {"named", plat::write_atomically_named}};
    for (const auto& way : ways)
        for (const Case& c : CASES) {
            if (c.unnamed_only && (way.write != plat::write_atomically || !has_unnamed_files()))
                continue;
            SCOPED_TRACE(std::string(way.name) + ": " + c.what);
            write_file((dir / "pic.dat"), OLD);
            fail(c.step, c.error);
            const plat::Replaced result = way.write((dir / "pic.dat"), NEW);
            const Faults seen = faults;
            faults.failing = Step::none;
            if (c.replaced) {
                EXPECT_EQ(result.error, 0) << std::strerror(result.error);
                EXPECT_EQ(result.sync_error, c.error);
                EXPECT_EQ(read_file((dir / "pic.dat")), NEW);
            } else {
                EXPECT_EQ(result.error, c.error) << std::strerror(result.error);
                EXPECT_EQ(result.sync_error, 0);
                EXPECT_EQ(read_file((dir / "pic.dat")), OLD);
            }
            EXPECT_EQ(dir.names(), std::vector<std::string>{"pic.dat"}) << "a temporary file was left";
            EXPECT_EQ(seen.opened, seen.closed) << "a descriptor was left open";
        }
}

TEST_F(Faulty, AFolderAtTheNameIsRefusedAndNothingIsWrittenBesideIt)
{
    ASSERT_EQ(mkdir((dir / "pic.dat").c_str(), 0755), 0);
    for (Writer write : {plat::write_atomically, plat::write_atomically_named}) {
        const plat::Replaced result = write(dir / "pic.dat", "new\r\n");
        EXPECT_EQ(result.error, EISDIR) << std::strerror(result.error);
        EXPECT_EQ(dir.names(), std::vector<std::string>{"pic.dat"});
        EXPECT_EQ(faults.opened, 0) << "a file was made";
    }
}

TEST_F(Faulty, AFolderThatCannotBeSyncedIsAWarningThatNamesTheFileAndTheReason)
{
    fail(Step::sync_folder, EIO);
    std::string error, warning;
    ASSERT_TRUE(plat::write_screen_png((dir / "screen.png"), plat::ScreenImage{}, error, warning)) << error;
    EXPECT_EQ(warning, (dir / "screen.png") + " is written, but its folder could not be synced: Input/output error");
    faults.failing = Step::none;
    ASSERT_TRUE(plat::write_screen_png((dir / "screen.png"), plat::ScreenImage{}, error, warning)) << error;
    EXPECT_EQ(warning, "");
}

TEST_F(Faulty, TheDosFileLayerGoesThroughTheSameCalls)
{
    write_file((dir / "pic.dat"), "old\r\n");
    fail(Step::write_part, ENOSPC);
    EXPECT_EQ(plat::write_dos_text((dir / "pic.dat"), "new line\n").error, ENOSPC);
    EXPECT_EQ(read_file((dir / "pic.dat")), "old\r\n");

    fail(Step::sync_folder, EIO);
    const plat::Replaced written = plat::write_dos_text((dir / "pic.dat"), "new line\n");
    EXPECT_EQ(written.error, 0);
    EXPECT_EQ(written.sync_error, EIO);
    EXPECT_EQ(read_file((dir / "pic.dat")), "new line\r\n");

    // Nothing read part-way is taken for the whole file.
    fail(Step::read_part, EIO);
    int error = 0;
    EXPECT_EQ(plat::read_dos_text((dir / "pic.dat"), 100, error), std::nullopt);
    EXPECT_EQ(error, EIO);
    EXPECT_EQ(faults.opened, faults.closed);
    faults.failing = Step::none;
    EXPECT_EQ(plat::read_dos_text((dir / "pic.dat"), 100, error), "new line\n") << "read three bytes at a time";
}

}  // namespace
