#include "screen/mouse.h"

#include "platform/dos.h"

namespace screen {

MouseRegs mregs;

std::int16_t mousecall(std::int16_t func, MouseRegs& regs)
{
    dos::Registers r{func, regs.bx, regs.cx, regs.dx};
    dos::int33(r);
    regs.ax = r.ax;
    regs.bx = r.bx;
    regs.cx = r.cx;
    regs.dx = r.dx;
    return r.ax;
}

std::int16_t mousereset() { return mousecall(0, mregs); }

void mouseshow() { mousecall(1, mregs); }

void mousehide() { mousecall(2, mregs); }

std::int16_t mousex()
{
    mousecall(3, mregs);
    return mregs.cx;
}

std::int16_t mousey()
{
    mousecall(3, mregs);
    return mregs.dx;
}

int leftup() { return dos::inportb(dos::MOUSE_PORT, dos::LEFT_UP) & dos::LEFT_UP; }

int rightup() { return dos::inportb(dos::MOUSE_PORT, dos::RIGHT_UP) & dos::RIGHT_UP; }

}  // namespace screen
