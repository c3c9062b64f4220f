// Standard output as the programs report on it: every write goes out at
// once and the reason of the first that fails is kept, so that the end of
// the program can name it; and the one end of every program, which flushes
// and closes standard output and turns its failure into the status.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace plat {

// Writes `text` to standard output and flushes it. False when the write or
// the flush fails; the first failure's reason is kept for close_stdout().
bool write_stdout(std::string_view text);

// Flushes and closes standard output: the reason the first write, the flush
// or the close failed (the system's words, "No space left on device"), or
// the empty text when everything went out. A standard output that was
// closed before the program started and never written to is no failure.
std::string close_stdout();

// The routine a program that ends without returning from main (tov, whose
// machine ends with _exit) runs at its very end: it takes the status and
// gives the one to end with. The program's start sets it; program_end()
// runs it once, and gives the status unchanged when none is set.
void set_program_end(std::function<int(int status)> end);
int program_end(int status);

}  // namespace plat
