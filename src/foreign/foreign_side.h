// The other programs' formats, read into a sheet and written from one.
#pragma once

#include <string>

#include "foreign/formats.h"
#include "foreign/sheet.h"

namespace tovconv {

// How the other programs' formats are read and written; 0 or -1 where not
// given, for the default.
struct ForeignSettings {
    int index = 0;       // the puzzle of an XML set (0: the first)
    int fitwidth = 0;    // images larger than fitwidth x fitheight are scaled down
    int fitheight = 0;
    int threshold = -1;  // below it a pixel is filled (-1: 128)
    int scale = 0;       // pixels a cell of an image written (0: 8)
};

// Reads a .non file, an XML puzzle (puzzle --index of a set) or an image
// (by --threshold and --fit). Returns an error message, or nothing.
std::string readforeign(const std::string& name, Format format, const ForeignSettings& options, Sheet& sheet);

// Writes the sheet as a .non file, an XML puzzle or an image (its goal must
// be known; --scale pixels a cell). Returns an error message, or nothing; a
// file written whose folder could not be synced adds a warning to the sheet.
std::string writeforeign(Sheet& sheet, const std::string& name, Format format, const ForeignSettings& options);

}  // namespace tovconv
