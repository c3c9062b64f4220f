// tov's save when the folder cannot be synced after the picture replaced
// the old one: the save is done, and the user is told that and why.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "screen/theboard.h"
#include "support/temp_dir_fixture.h"
#include "flow/saving.h"
#include "support/machine_fixture.h"
#include "system/system_calls.h"

using namespace boards;
using namespace flow;
using namespace screen;

namespace {

bool folder_fsync_fails = false;

int fsync_but_folders(int fd)
{
    struct stat info {};
    if (folder_fsync_fails && fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        errno = EIO;
        return -1;
    }
    return plat::real_system_calls().fsync(fd);
}

class SaveWarning : public TempDirFixture {
protected:
    void SetUp() override
    {
        TempDirFixture::SetUp();
        run_script("");
        fresh_screens();
        board = Board{};
        board.cols = 2;
        board.rows = 1;
        board.cell[1][0] = FILLED;
        plat::system_calls().fsync = fsync_but_folders;
    }
    void TearDown() override
    {
        plat::system_calls() = plat::real_system_calls();
        folder_fsync_fails = false;
        TempDirFixture::TearDown();
    }
    // What the save shows on standard output.
    std::string save(const std::string& name)
    {
        testing::internal::CaptureStdout();
        saved = savework({.path = (dir / name), .title = "pic.dat", .extension = ".dat", .askfirst = false});
        return testing::internal::GetCapturedStdout();
    }
    std::string saved;
};

TEST_F(SaveWarning, AFolderThatCannotBeSyncedIsToldAfterTheSave)
{
    write_file((dir / "pic.dat"), "old");
    folder_fsync_fails = true;
    EXPECT_EQ(save("pic.dat"),
              "ファイル " + (dir / "pic.dat") +
                  " に記録しましたが, ディレクトリの書き込みを確認できませんでした.\nInput/output error\n");
    EXPECT_EQ(saved, (dir / "pic.dat")) << "saved, so no other name is asked";
    EXPECT_EQ(read_file((dir / "pic.dat")), "pic.dat\r\n  2,  1\r\n10\r\n\r\n");

    folder_fsync_fails = false;
    EXPECT_EQ(save("pic.dat"), "") << "a save that went well says nothing";
}

}  // namespace
