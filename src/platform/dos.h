// The DOS side of the machine: console, keyboard, mouse driver, program end
// and running another program. Text is Shift-JIS bytes.
#pragma once

#include <cstdint>
#include <string_view>

namespace dos {

// Handle 1: the text screen (CR LF, tabs to the next multiple of 8,
// wrapping, scrolling, double-byte characters kept whole), copied to
// standard output in UTF-8.
void write(std::string_view bytes);

// Handle 0: one line with echo, ended by Enter, CR and LF dropped. Stores at
// most capacity - 1 bytes and a zero byte; echoing stops there too. Returns
// the bytes stored, or -1 when input ended before any character. Ctrl-C is
// the break.
int readline(char* buffer, int capacity);

// Function 07h: one key, no echo; Ctrl-C is an ordinary key here.
int getkey();
// Function 0Bh: true when a key waits (not taken). A waiting Ctrl-C is the break.
bool keywaiting();

// Blanks every text line; the cursor goes top left.
void cleartext();

// Program end with a status (function 4Ch): output flushed, files closed,
// the screen left as it is.
[[noreturn]] void terminate(int status);
// The break: the program ends at once with status 130.
[[noreturn]] void breakout();

// INT 33h, functions 0 to 3.
struct Registers {
    std::int16_t ax, bx, cx, dx;
};
void int33(Registers& regs);

// The bus mouse's button port 7FD9h: bit 7 left, bit 5 right, 0 while held.
// Any other port reads FFh.
inline constexpr std::uint16_t MOUSE_PORT = 0x7FD9;
inline constexpr std::uint8_t LEFT_UP = 0x80;
inline constexpr std::uint8_t RIGHT_UP = 0x20;
// A read of the left button.
std::uint8_t inportb(std::uint16_t port);
// The same port, naming the bit the caller tests (LEFT_UP or RIGHT_UP), so
// that the host knows which button the program looked at.
std::uint8_t inportb(std::uint16_t port, std::uint8_t bit);

// Runs `name` with no arguments, found as execvp finds it, in this
// program's stead: the program waits for it, removes the screen file it made
// for it, and ends with its status. Returns only when it could not be
// started, with the reason: the system's errno (ENOENT when no program of the
// name is found, EACCES when one found cannot be run).
int exec(const char* name);
// Names the puzzle file the screen shows to the program exec starts, as
// TOV_PUZZLE in its environment; an empty name leaves it no such variable.
void namepuzzle(std::string_view name);

// Names the session after the file it shows, as a program in a window of a
// multitasking DOS names its window: the window's title then reads
// "Tovarin - name" (control bytes shown as escapes). An empty name gives the
// title back its plain "Tovarin".
void settitle(std::string_view name);

}  // namespace dos
