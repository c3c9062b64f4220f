// The other programs' formats, read into a sheet and written from one.
#pragma once

#include <string>

#include "formats.h"
#include "options.h"
#include "sheet.h"

namespace tovconv {

// Reads a .non file, an XML puzzle (puzzle --index of a set) or an image
// (by --threshold and --fit). Returns an error message, or nothing.
std::string readforeign(const std::string& name, Format format, const Options& options, Sheet& sheet);

// Writes the sheet as a .non file, an XML puzzle or an image (its goal must
// be known; --scale pixels a cell). Returns an error message, or nothing.
std::string writeforeign(const Sheet& sheet, const std::string& name, Format format, const Options& options);

}  // namespace tovconv
