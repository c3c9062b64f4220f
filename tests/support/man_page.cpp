#include "support/man_page.h"

#include <cctype>
#include <sstream>

#include "support/temp_dir.h"

namespace {

// The words of a macro's line: blanks part them, a quoted word keeps its
// blanks.
std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> found;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            std::size_t end = line.find('"', i + 1);
            word = line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            i = end == std::string::npos ? line.size() : end + 1;
        } else {
            std::size_t end = line.find(' ', i);
            word = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
            i = end == std::string::npos ? line.size() : end;
        }
        found.push_back(word);
    }
    return found;
}

// Roff's escapes as they read: \- a minus, \& and font changes nothing.
std::string unescaped(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        char next = text[++i];
        if (next == '-' || next == '\\')
            out += next;
        else if (next == 'f' && i + 1 < text.size())
            ++i;  // \fB, \fI, \fR
        // \& and \c give nothing
    }
    return out;
}

// A tag line as set: .B and .I join their words with blanks; the
// alternating macros (.BI, .BR, .IR, ...) join them with none.
std::string set(const std::string& line)
{
    std::size_t blank = line.find(' ');
    const std::string macro = line.substr(0, blank);
    const std::vector<std::string> parts = words(blank == std::string::npos ? "" : line.substr(blank + 1));
    const bool joined = macro == ".B" || macro == ".I";
    std::string text;
    for (std::size_t k = 0; k < parts.size(); ++k)
        text += (joined && k > 0 ? " " : "") + parts[k];
    return lowercased(unescaped(text));
}

}  // namespace

std::string lowercased(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::vector<std::string> man_options(const std::string& path)
{
    std::istringstream page(read_file(path));
    std::vector<std::string> tags;
    std::string line;
    bool inside = false, tagnext = false;
    while (std::getline(page, line)) {
        if (line.starts_with(".SH ")) {
            inside = line == ".SH OPTIONS";
            continue;
        }
        if (!inside)
            continue;
        if (tagnext && line.starts_with("."))
            tags.push_back(set(line));
        tagnext = line == ".TP";
    }
    return tags;
}
