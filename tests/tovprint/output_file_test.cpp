// Files for pages: numbered names that never overwrite, whole replacement.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <filesystem>

#include "system/system_calls.h"
#include "tovprint/output_file.h"
#include "support/program.h"
#include "support/temp_dir.h"

namespace {

TEST(OutputFile, NumberedNameSkipsEveryNameTaken)
{
    TempDir dir;
    write_file(dir / "tovprint.pdf", "first");
    write_file(dir / "tovprint-2.pdf", "second");
    // A link to nowhere is a name taken too: nothing is ever written through it.
    ASSERT_EQ(symlink((dir / "elsewhere.pdf").c_str(), (dir / "tovprint-3.pdf").c_str()), 0);
    // A folder of that name counts as taken just as a file does.
    std::filesystem::create_directory(dir / "tovprint-4.pdf");
    std::string path, error;
    ASSERT_TRUE(tovprint::write_numbered(dir.path, "tovprint", ".pdf", "page", path, error)) << error;
    // The first name has no number and the next is 2, so with the plain name and 2 to 4 taken the
    // page gets 5. The second call below finds that one taken too and gets 6.
    EXPECT_EQ(path, dir / "tovprint-5.pdf");
    EXPECT_EQ(read_file(path), "page");
    EXPECT_EQ(read_file(dir / "tovprint.pdf"), "first");
    EXPECT_EQ(read_file(dir / "tovprint-2.pdf"), "second");
    EXPECT_FALSE(exists(dir / "elsewhere.pdf"));

    ASSERT_TRUE(tovprint::write_numbered(dir.path, "tovprint", ".pdf", "next", path, error)) << error;
    EXPECT_EQ(path, dir / "tovprint-6.pdf");
}

// Only a taken name leads on to the next number; any other failure must end the search and give
// the system's reason.
TEST(OutputFile, NumberedNameInAMissingFolderSaysWhy)
{
    TempDir dir;
    std::string path, error;
    EXPECT_FALSE(tovprint::write_numbered(dir / "missing", "tovprint", ".pdf", "page", path, error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

TEST(OutputFile, ReplaceWritesWholeOrLeavesTheOldFile)
{
    TempDir dir;
    std::string error, warning;
    write_file(dir / "page.pdf", "old");
    ASSERT_TRUE(tovprint::replace_file(dir / "page.pdf", "new", error, warning)) << error;
    EXPECT_EQ(read_file(dir / "page.pdf"), "new");
    struct stat info {};
    ASSERT_EQ(stat((dir / "page.pdf").c_str(), &info), 0);
    // The mask can be read only by setting it, so it is set to 0 and put back at once. With a mask
    // of 022 the file must have the mode 0666 & ~022 = 0644.
    mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask) << "an ordinary file, not a private one";

    // A file cannot take the place of a folder, so this replacement fails at its end, after which
    // the folder's contents must be untouched.
    std::filesystem::create_directory(dir / "folder.pdf");
    write_file(dir / "folder.pdf/inside", "kept");
    EXPECT_FALSE(tovprint::replace_file(dir / "folder.pdf", "new", error, warning));
    EXPECT_TRUE(error.starts_with(dir / "folder.pdf: ")) << error;
    EXPECT_EQ(read_file(dir / "folder.pdf/inside"), "kept");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path))
        ++files;
    // The two are page.pdf and folder.pdf; a third would be what the failed replacement left.
    EXPECT_EQ(files, 2) << "a temporary file was left behind";
}

// Stands in for fsync: it fails for a folder only, so the page's own data is still synced. It
// passes files on through the real table, because the one in use points back to this function.
int fsync_failing_on_folders(int fd)
{
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        errno = EIO;
        return -1;
    }
    return plat::real_system_calls().fsync(fd);
}

TEST(OutputFile, ReplaceWarnsWhenTheFolderCannotBeSyncedAfterward)
{
    TempDir dir;
    write_file(dir / "page.pdf", "old");
    plat::system_calls().fsync = fsync_failing_on_folders;
    std::string error, warning;
    const bool replaced = tovprint::replace_file(dir / "page.pdf", "new", error, warning);
    // The real calls are put back before any assertion, since a failed ASSERT leaves the test at
    // once and later tests would run with the failing fsync.
    plat::system_calls() = plat::real_system_calls();
    // By the time the folder is synced the new page is already in place, so the call succeeds and
    // the trouble is told as a warning.
    ASSERT_TRUE(replaced) << error;
    EXPECT_EQ(warning, dir / "page.pdf" + " is written, but its folder could not be synced: Input/output error");
    EXPECT_EQ(read_file(dir / "page.pdf"), "new");
}

TEST(OutputFile, ReplaceTakesTheLongestNameAFolderHolds)
{
    TempDir dir;
    // The suffix takes 4 of the NAME_MAX bytes: where that is 255, 251 letters and ".pdf" fill it.
    // A temporary name made by adding to this one would be too long for the folder.
    const std::string longest = std::string(NAME_MAX - 4, 'p') + ".pdf";
    std::string error, warning;
    ASSERT_TRUE(tovprint::replace_file(dir / longest, "page", error, warning)) << error;
    EXPECT_EQ(read_file(dir / longest), "page");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST(OutputFile, ReplaceCutOffByDeathLeavesNoTemporaryFile)
{
    TempDir dir;
    // An unnamed file vanishes with the process that holds it, but not every file system offers
    // them, so one is tried first. A named temporary file would outlive a sudden death.
    const int probe = open(dir.path.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (probe < 0)
        GTEST_SKIP() << dir.path << " is on a file system without unnamed files";
    close(probe);
    write_file(dir / "page.pdf", "old");
    // The file size limit kills tovprint part way through the write, as a
    // SIGKILL may at any moment.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // SIGXFSZ dumps core by default; a limit of 0 keeps the core file from being written.
        rlimit none{0, 0};
        rlimit small{1000, 1000};
        setrlimit(RLIMIT_CORE, &none);
        // The page of 4000 bytes is longer than the 1000 allowed, so writing it runs into the
        // limit after its first 1000 bytes.
        setrlimit(RLIMIT_FSIZE, &small);
        // An ignored signal is inherited from the parent; then the write would only fail with
        // EFBIG and the child would live on.
        std::signal(SIGXFSZ, SIG_DFL);
        std::string error, warning;
        tovprint::replace_file(dir / "page.pdf", std::string(4000, '%'), error, warning);
        // Reached only if the signal did not come. _exit ends the child without running the test
        // program's own exit work, and the parent then sees an ordinary exit and fails.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
    EXPECT_EQ(read_file(dir / "page.pdf"), "old");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path))
        ++files;
    EXPECT_EQ(files, 1) << "a temporary file was left behind";
}

// The file for lp holds the page in a folder others may share, so only its owner may read it. Its
// path must be absolute, and it is not in a TempDir here, so the test removes it itself.
TEST(OutputFile, TemporaryFileIsPrivate)
{
    std::string path, error;
    plat::TempRegistration registered;
    ASSERT_TRUE(tovprint::write_temporary(".pdf", "page", path, error, registered)) << error;
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_TRUE(path.ends_with(".pdf")) << path;
    EXPECT_EQ(path[0], '/');
    EXPECT_EQ(read_file(path), "page");
    unlink(path.c_str());
}

}  // namespace
