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
// pdfinfo's count of pages.
int page_count(const std::string& pdf);
