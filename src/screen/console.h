// The program's console: prompts and messages on the text screen, typed
// lines and single keys. All text is Shift-JIS.
#pragma once

#include <cstdint>

namespace screen {

// Formatted text; "\n" goes out as CR LF. Unbuffered.
void conprint(const char* format, ...) __attribute__((format(printf, 1, 2)));
// One echoed line into buffer (at most capacity - 1 bytes and a zero byte),
// without its line end. False when input ended before any character; the
// buffer then holds the empty text.
bool conline(char* buffer, int capacity);
// White space, an optional sign and decimal digits, as a 16-bit value
// (saturated). False, target unchanged, when there are no digits.
bool scanint(const char* text, std::int16_t* target);
// Waits for one key, no echo; 0 to 255.
int conkey();
// Nonzero when a key is waiting; the key is not taken.
int conkeywaiting();
// Blanks the text screen; the next output starts top left.
void conclear();
// Program end with a status.
[[noreturn]] void conexit(int status);

}  // namespace screen
