// The program's mouse calls: the driver's functions 0 to 3 and the button port.
#include <gtest/gtest.h>

#include <vector>

#include "support/machine_fixture.h"
#include "screen/mouse.h"

using namespace screen;

namespace {

using plat::InputRead;

// Records the program's reads of input; the test sets the mouse itself.
class RecordingHost : public plat::Host {
public:
    explicit RecordingHost(std::vector<InputRead>& reads) : reads_(reads) {}
    void before_read(InputRead what) override { reads_.push_back(what); }
    bool wait_key(InputRead) override { return false; }
    void at_exit(int) override {}

private:
    std::vector<InputRead>& reads_;
};

class Mouse : public testing::Test {
protected:
    void SetUp() override
    {
        run_script("");  // a driver, the pointer at the origin, no button held
        plat::set_host(std::make_unique<RecordingHost>(reads));
    }
    plat::Machine& m() { return plat::machine(); }
    std::vector<InputRead> reads;
};

TEST_F(Mouse, ResetTellsWhetherADriverIsThere)
{
    EXPECT_NE(mousereset(), 0);
    EXPECT_EQ(mregs.bx, 2) << "two buttons";
    m().mouse_driver = false;
    EXPECT_EQ(mousereset(), 0);
    m().mouse_driver = true;
    EXPECT_TRUE(reads.empty()) << "a reset is no read of input";
}

TEST_F(Mouse, PositionComesFromAFunctionThreeCallEach)
{
    m().mouse_x = 123;
    m().mouse_y = 45;
    m().right_down = true;
    EXPECT_EQ(mousex(), 123);
    EXPECT_EQ(mregs.bx, 2) << "the button state is stored back too";
    EXPECT_EQ(mousey(), 45);
    EXPECT_EQ(reads, (std::vector<InputRead>{InputRead::position, InputRead::position}));
}

TEST_F(Mouse, MousecallPassesTheRecordsRegisters)
{
    MouseRegs regs{7, 8, 9, 10, 11, 12};
    EXPECT_EQ(mousecall(99, regs), 99) << "an unknown function changes nothing";
    EXPECT_EQ(regs.bx, 8);
    EXPECT_EQ(regs.cx, 9);
    EXPECT_EQ(regs.dx, 10);
    m().mouse_x = 639;
    m().mouse_y = 399;
    mousecall(3, regs);
    EXPECT_EQ(regs.cx, 639);
    EXPECT_EQ(regs.dx, 399);
    EXPECT_EQ(regs.ax, 3);
}

TEST_F(Mouse, ButtonsReadZeroWhileHeld)
{
    struct Case {
        bool left, right;
        int leftup, rightup;
    } cases[] = {{false, false, 0x80, 0x20}, {true, false, 0, 0x20}, {false, true, 0x80, 0}, {true, true, 0, 0}};
    for (const Case& c : cases) {
        m().left_down = c.left;
        m().right_down = c.right;
        EXPECT_EQ(leftup(), c.leftup) << c.left << c.right;
        EXPECT_EQ(rightup(), c.rightup) << c.left << c.right;
    }
    EXPECT_EQ(reads.front(), InputRead::left_button);
    EXPECT_EQ(reads.back(), InputRead::right_button);
}

TEST_F(Mouse, PointerHidesAsOftenAsItIsHidden)
{
    mousereset();
    EXPECT_FALSE(m().pointer_shown);
    mouseshow();
    EXPECT_TRUE(m().pointer_shown);
    mousehide();
    mousehide();
    mouseshow();
    EXPECT_FALSE(m().pointer_shown) << "hidden twice, shown once";
    mouseshow();
    mouseshow();
    EXPECT_TRUE(m().pointer_shown);
    mousehide();
    EXPECT_FALSE(m().pointer_shown) << "showing never goes beyond shown";
    EXPECT_TRUE(reads.empty());
}

}  // namespace
