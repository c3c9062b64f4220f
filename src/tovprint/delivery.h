// Where finished pages go: the file named for them (a PDF or a PNG image),
// or else the default printer, or else a new PDF in the current directory;
// each told on standard output once it is done.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "tovprint/paper.h"
#include "tovprint/render.h"

namespace tovprint {

// Makes the pages in the format asked for.
using Renderer = std::function<bool(const Paper&, Format, std::string& bytes, std::string& error)>;

// A name ending in .html or .htm asks for the book as a web page.
bool names_web_page(const std::string& output);

// Why `output` is not written: the run reads it, or it stands and may not
// be replaced (`replace` false); empty when it may be written.
std::string output_problem(const std::string& output, bool replace);

// Writes `bytes` as `output`, whole or not at all; false once the failure
// is told.
bool write_output(const std::string& output, const std::string& bytes);

// The `pages` made by `render` on `paper`, to `output` (replacing a file
// that stands only when `replace` says so) or, when it is empty, to the
// printer or a file here. Returns the program's status.
int deliver(const std::string& output, bool replace, const Renderer& render, std::size_t pages, const Paper& paper);

}  // namespace tovprint
