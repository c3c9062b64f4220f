/*
 * Settles the paper in two steps: papersize_setting() finds a name and paper_named() turns it into
 * a size. Both work on the values passed in, and only system_paper() reads the environment and the
 * file.
 */
#include "tovprint/paper.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "system/language.h"

namespace tovprint {

namespace {

// A fixed set, so the result does not change with the locale.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Folds only the ASCII capitals of `a`, so `b` must be given in small letters.
bool same_letters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i])
            return false;
    }
    return true;
}

}  // namespace

std::string papersize_setting(const char* environment, std::string_view papersize_file)
{
    // A PAPERSIZE of nothing but blanks counts as unset, and the file decides.
    if (environment && !trimmed(environment).empty())
        return std::string(trimmed(environment));
    std::istringstream lines{std::string(papersize_file)};
    std::string line;
    while (std::getline(lines, line)) {
        std::string_view content = line;
        // Without a '#', find() gives npos and the whole line is kept.
        content = content.substr(0, content.find('#'));
        std::istringstream words{std::string(content)};
        std::string word;
        // Comment and blank lines yield no word and are passed over: "# default" followed by
        // "letter # US" gives "letter".
        if (words >> word)
            return word;
    }
    return {};
}

Paper paper_named(std::string_view name, std::string& note)
{
    name = trimmed(name);
    if (same_letters(name, "letter"))
        return LETTER;
    if (!name.empty() && !same_letters(name, "a4"))
        note = plat::formatted(_("paper size \"%s\" is not known; the page is A4"), std::string(name).c_str());
    return A4;
}

Paper system_paper(std::string& note)
{
    std::ifstream file("/etc/papersize");
    std::ostringstream contents;
    // A file that cannot be opened leaves the contents empty, which ends in A4 without a note
    // unless PAPERSIZE says otherwise.
    if (file)
        contents << file.rdbuf();
    return paper_named(papersize_setting(std::getenv("PAPERSIZE"), contents.str()), note);
}

}  // namespace tovprint
