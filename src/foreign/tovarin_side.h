// tov's own files, read into a sheet and written from one through the
// program's own readers and writers, which work on the one board record.
#pragma once

#include <string>

#include "foreign/formats.h"
#include "foreign/sheet.h"

namespace tovconv {

// Reads a picture file, saved game or clue file. A saved game brings the
// puzzle its title names (looked for under that name, then beside the
// game), with the game's own cells beside it. Returns an error message, or
// nothing.
std::string readtovarin(const std::string& name, Format format, Sheet& sheet);

// Writes the sheet as a picture file (its goal must be known), a clue file
// or a saved game. Warnings go into the sheet. Returns an error message, or
// nothing.
std::string writetovarin(Sheet& sheet, const std::string& name, Format format);

}  // namespace tovconv
