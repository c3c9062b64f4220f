#include "tovprint/paper.h"

#include <paper.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

#include "system/language.h"

namespace tovprint {

namespace {

// libpaper's tables stand from paperinit() to paperdone(); each call here
// opens and closes them, so that no state outlives it.
class PaperTables {
public:
    PaperTables() { paperinit(); }
    ~PaperTables() { paperdone(); }
    PaperTables(const PaperTables&) = delete;
    PaperTables& operator=(const PaperTables&) = delete;
};

// A fixed set, so the result does not change with the locale.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string trimmed(std::string text)
{
    while (!text.empty() && is_blank(text.back()))
        text.pop_back();
    std::size_t first = 0;
    while (first < text.size() && is_blank(text[first]))
        ++first;
    return text.substr(first);
}

std::string names_known()
{
    std::string names;
    for (const struct paper* p = paperfirst(); p; p = papernext(p))
        names += (names.empty() ? "" : ", ") + std::string(papername(p));
    return names;
}

}  // namespace

std::string known_papers()
{
    PaperTables tables;
    return names_known();
}

bool paper_named(const std::string& name, const std::string& source, Paper& paper, std::string& error)
{
    PaperTables tables;
    const std::string wanted = trimmed(name);
    const struct paper* found = wanted.empty() ? nullptr : paperinfo(wanted.c_str());
    if (!found) {
        error = plat::formatted(_("paper \"%s\" (%s) is not known; the papers known are %s"), wanted.c_str(),
                                source.c_str(), names_known().c_str());
        return false;
    }
    paper.name = papername(found);
    // In whole points, as PostScript's paper sizes have them (A4 595 x
    // 842): within a tenth of a millimetre, and a screen's pixels fall on
    // whole device pixels of the page as they did.
    paper.width = std::round(paperpswidth(found));
    paper.height = std::round(paperpsheight(found));
    return true;
}

bool chosen_paper(const std::optional<std::string>& option, Paper& paper, std::string& error)
{
    if (option)
        return paper_named(*option, "--paper", paper, error);
    if (const char* size = std::getenv("PAPERSIZE"); size && !trimmed(size).empty())
        return paper_named(size, "PAPERSIZE", paper, error);
    std::string name, file;
    {
        PaperTables tables;
        // With PAPERSIZE unset or blank, the system's name is the paper
        // file's, or none.
        std::unique_ptr<char, decltype(&std::free)> system(systempapername(), &std::free);
        if (system)
            name = system.get();
        if (const char* path = systempapersizefile())
            file = path;
        if (name.empty() || trimmed(name).empty()) {
            if (const char* fallback = defaultpapername())
                name = fallback;
            file = _("libpaper's default");
        }
    }
    return paper_named(name, file.empty() ? std::string("/etc/papersize") : file, paper, error);
}

Paper across(const Paper& paper)
{
    Paper turned = paper;
    if (turned.width < turned.height)
        std::swap(turned.width, turned.height);
    return turned;
}

}  // namespace tovprint
