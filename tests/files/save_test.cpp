#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "support/board_text.h"
#include "files/picture.h"
#include "support/temp_dir_fixture.h"

using namespace boards;
using namespace files;

namespace {

// The board these tests write from, as a companion program has one of its
// own.
Board board{};

}  // namespace

// A save that fails at any point leaves the file that was there before whole
// and no temporary file beside it. The tests run as root too, so they make
// the failures with paths that no permission can open.
class Saving : public TempDirFixture {
protected:
    void SetUp() override
    {
        TempDirFixture::SetUp();
        board = Board{};
        std::vector<std::string> rows(80, std::string(80, '#'));
        setpicture(board, rows);
        setauthor(board.author, "sample");
    }
};

TEST_F(Saving, ReplacesTheOldFileAndLeavesNoTemporaryFile)
{
    write_file(dir / "p.dat", "old contents\r\n");
    ASSERT_TRUE(savefile(board, dir / "p.dat", "p.dat").ok());
    EXPECT_EQ(read_file(dir / "p.dat").substr(0, 18), "p.dat\r\n 80, 80\r\n55");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"p.dat"}));
}

TEST_F(Saving, TargetThatIsADirectoryIsLeftWhole)
{
    std::filesystem::create_directory(dir / "p.dat");
    write_file(dir / "p.dat/inside", "kept");
    FileResult result = savefile(board, dir / "p.dat", "p.dat");
    EXPECT_EQ(result.status, FileStatus::cannotwrite);
    EXPECT_EQ(result.error, EISDIR);
    EXPECT_EQ(read_file(dir / "p.dat/inside"), "kept");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"p.dat"}));
}

TEST_F(Saving, ParentThatIsARegularFileFails)
{
    write_file(dir / "plain", "kept");
    FileResult result = savefile(board, dir / "plain/p.dat", "p.dat");
    EXPECT_EQ(result.status, FileStatus::cannotwrite);
    EXPECT_EQ(result.error, ENOTDIR);
    EXPECT_EQ(read_file(dir / "plain"), "kept");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"plain"}));
}

TEST_F(Saving, WriteFailingMidwayLeavesTheOldFileWhole)
{
    write_file(dir / "p.dat", "old contents\r\n");
    // A file size limit below the picture's size makes the write itself fail
    // part way, which no permission can do for root.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto oldsignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    FileResult result = savefile(board, dir / "p.dat", "p.dat");
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldsignal);

    EXPECT_EQ(result.status, FileStatus::cannotwrite);
    EXPECT_EQ(result.error, EFBIG);
    EXPECT_EQ(read_file(dir / "p.dat"), "old contents\r\n");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"p.dat"}));
}

TEST_F(Saving, DeathInTheMiddleOfASaveLeavesTheOldFileWholeAndNothingBeside)
{
    const int probe = open(dir.path.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (probe < 0)
        GTEST_SKIP() << dir.path << " is on a file system without unnamed files";
    close(probe);
    write_file(dir / "p.dat", "old contents\r\n");
    // The file size limit kills the saving process part way through its
    // write, as a SIGKILL may at any moment: nothing of it runs after.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit none{0, 0};
        rlimit small{1000, 1000};
        setrlimit(RLIMIT_CORE, &none);
        setrlimit(RLIMIT_FSIZE, &small);
        std::signal(SIGXFSZ, SIG_DFL);
        savefile(board, dir / "p.dat", "p.dat");
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
    EXPECT_EQ(read_file(dir / "p.dat"), "old contents\r\n");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"p.dat"}));
}
