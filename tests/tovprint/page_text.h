// The text of a PDF as poppler reads it back: words with their boxes.
#pragma once

#include <string>
#include <vector>

struct Word {
    std::string text;
    int page = 0;                                 // from 1
    double left = 0, top = 0, right = 0, bottom = 0;  // in points from the page's top left corner
};

// Every word of every page, as pdftotext -bbox finds them.
std::vector<Word> words_of(const std::string& pdf);
// The words of one page joined by blanks, in pdftotext's order.
std::string page_text(const std::vector<Word>& words, int page);
// pdftotext's plain text of the whole file, which reads right-to-left lines
// in their logical order, with its blanks, line ends and marks of direction
// (U+202A to U+202E) left out: it puts a blank between letters of a Hebrew
// word by its own measure.
std::string letters_of(const std::string& pdf);
// pdfinfo's count of pages.
int page_count(const std::string& pdf);
