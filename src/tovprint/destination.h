// Where a finished page goes when no output file is named: the default
// printer through CUPS's lp, or else a new file in the current directory.
#pragma once

#include <string>
#include <string_view>

namespace tovprint {

// The destination that `lpstat -d` reports, or empty for "no system default
// destination" and anything else.
std::string printer_from_lpstat(std::string_view output);

// The printer lp prints on when given none: LPDEST, then PRINTER, then the
// system default that lpstat reports. Empty when there is none; `error`
// says why when lpstat had to be stopped (it ran too long or wrote too
// much), and is empty otherwise.
std::string default_printer(std::string& error);

// Hands the PDF to lp (at `lp`, started directly) as a file of its own.
// Returns false with the reason when lp cannot run, fails or has to be
// stopped for running too long.
bool print_with_lp(const std::string& lp, const std::string& pdf, std::string& error);

// Writes the PDF as tovprint.pdf in the current directory, or the first of
// tovprint-2.pdf, tovprint-3.pdf, ... not yet there; `path` says where.
bool save_in_current_directory(const std::string& pdf, std::string& path, std::string& error);

}  // namespace tovprint
