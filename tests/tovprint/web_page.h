// A web book that tovprint wrote, taken apart as a browser's parser takes
// it: each inline element ends at the first closing tag of its kind.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "json_value.h"
#include "support/program.h"
#include "support/temp_dir.h"

struct WebPage {
    std::string policy;  // the Content-Security-Policy meta element's content
    std::string title;   // as written, escapes and all
    std::string style, data, script;
    std::string print;  // the <noscript> element of the printed pages: their markup
    // The page with those six replaced by POLICY, TITLE, CSS, PRINT, JSON and
    // JS; empty when one of them is missing.
    std::string shell;
};

WebPage parse_web_page(const std::string& html);

// Why the page's print has no pages, as its one page says it (references
// replaced by their characters); empty when it has pages.
std::string unprinted(const WebPage& page);

// The text an HTML title shows of what tovprint writes: &amp; &lt; &gt;
// &quot; and &#39; replaced by their characters.
std::string html_unescaped(const std::string& html);

// The base64 SHA-256 of `text`, from Python's hashlib, and whether Python's
// json module reads `text` as JSON: checks of their own beside the program's.
std::string python_sha256_base64(const std::string& text);
bool python_reads_json(const std::string& text);

// A run of tovprint writing DIR/book.html from `args` (after -o), and what
// it wrote.
struct WebBook {
    Ran ran;
    std::string html;
    WebPage page;
    std::optional<Json> data;
};

WebBook write_web_book(const TempDir& dir, const std::vector<std::string>& args,
                       const std::map<std::string, std::string>& env = {});
