// Running tovconv in a directory of the test's own, and the files it reads
// and writes as the tests see them.
#pragma once

#include <string>
#include <vector>

#include "support/program.h"
#include "support/temp_dir.h"

// tovconv with `args`, in `dir`.
Ran tovconv(const std::vector<std::string>& args, const std::string& dir);

// A bundled example's bytes.
std::string example(const std::string& name);

// A picture file of the picture given as rows of '#' and '.'.
std::string picturefile(const std::vector<std::string>& rows, const std::string& title, const std::string& author);
// The cells of a picture file's board as rows of '#' (odd), '.' and 'x'
// (marked); empty when the file cannot be read.
std::vector<std::string> cellsoffile(const std::string& path);

// A picture of `width` x `height` cells, about half of them filled, the same
// for the same seed.
std::vector<std::string> randomrows(int width, int height, unsigned seed);
