// The mouse driver (functions 0 to 3) and the bus mouse's button port.
#pragma once

#include <cstdint>

namespace screen {

struct MouseRegs {
    std::int16_t ax, bx, cx, dx;
    // Passed only to functions 9 and 12, which the program never calls.
    std::uint16_t mask, routine;
};

extern MouseRegs mregs;

std::int16_t mousecall(std::int16_t func, MouseRegs& regs);
std::int16_t mousereset();  // 0: no driver
void mouseshow();
void mousehide();
std::int16_t mousex();
std::int16_t mousey();
int leftup();   // nonzero while the left button is up
int rightup();  // nonzero while the right button is up

}  // namespace screen
