// The data of a web book: the JSON that the page's player builds every
// puzzle from.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "tovprint/printable.h"

namespace tovprint {

// The book titled `title` as JSON: its book_key(), and for each puzzle its
// key, the storage key of its work, title, author, size, clues and
// `decided` (the same order), and with `solutions` its answer (every
// printable's must be found) as rows of '#' and '.'. Every string is written
// by json_string(), so the text can stand in a <script> element.
std::string book_data(const std::vector<Printable>& printables, const std::vector<std::string>& decided,
                      bool solutions, const std::string& title);

// At least how many bytes book_data() of the printables takes, whatever
// the solver's words: known before any puzzle is decided or its answer
// found, so that a book too large is refused before that work.
std::size_t book_data_least_size(std::span<const Printable> printables, bool solutions);

}  // namespace tovprint
