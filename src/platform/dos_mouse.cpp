#include "platform/dos.h"
#include "platform/host.h"
#include "platform/machine.h"

namespace dos {

namespace {

// The driver's pointer counter: shown while it is 0; every hide takes one
// off, every show gives one back up to 0. Reset leaves it hidden.
int pointer_level = -1;

void set_pointer(int level)
{
    pointer_level = level;
    plat::Machine& m = plat::machine();
    const bool shown = level == 0;
    if (m.pointer_shown != shown) {
        m.pointer_shown = shown;
        ++m.screen_version;
    }
}

}  // namespace

void int33(Registers& regs)
{
    plat::Machine& m = plat::machine();
    switch (regs.ax) {
    case 0:
        if (!m.mouse_driver) {
            regs.ax = 0;
            return;
        }
        regs.ax = -1;  // FFFFh: a driver is there
        regs.bx = 2;   // two buttons
        set_pointer(-1);
        return;
    case 1:
        if (pointer_level < 0)
            set_pointer(pointer_level + 1);
        return;
    case 2:
        set_pointer(pointer_level - 1);
        return;
    case 3:
        plat::host().before_read(plat::InputRead::position);
        regs.bx = static_cast<std::int16_t>((m.left_down ? 1 : 0) | (m.right_down ? 2 : 0));
        regs.cx = static_cast<std::int16_t>(m.mouse_x);
        regs.dx = static_cast<std::int16_t>(m.mouse_y);
        return;
    default:
        return;  // functions the program never calls leave the registers as they were
    }
}

std::uint8_t inportb(std::uint16_t port) { return inportb(port, LEFT_UP); }

std::uint8_t inportb(std::uint16_t port, std::uint8_t bit)
{
    if (port != MOUSE_PORT)
        return 0xFF;
    plat::host().before_read(bit == RIGHT_UP ? plat::InputRead::right_button : plat::InputRead::left_button);
    const plat::Machine& m = plat::machine();
    std::uint8_t value = 0xFF;
    if (m.left_down)
        value &= static_cast<std::uint8_t>(~LEFT_UP);
    if (m.right_down)
        value &= static_cast<std::uint8_t>(~RIGHT_UP);
    return value;
}

}  // namespace dos
