#include "tovprint/web_book.h"

#include <cairo-svg.h>

#include <cmath>
#include <set>

#include "tovprint/book_page.h"
#include "tovprint/cairo_handles.h"
#include "tovprint/content_policy.h"
#include "tovprint/web_assets.h"
#include "tovprint/web_data.h"

namespace tovprint {

namespace {

// Text as an HTML element's content or an attribute's value shows it.
std::string html_text(const std::string& text)
{
    std::string html;
    for (char c : text) {
        switch (c) {
        case '&': html += "&amp;"; break;
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        case '"': html += "&quot;"; break;
        case '\'': html += "&#39;"; break;
        default: html += c;
        }
    }
    return html;
}

// Each line of `text` without its leading blanks, less the lines `dropped`
// says to drop; every line kept ends with a line end.
template <typename Drop>
std::string kept_lines(std::string_view text, Drop dropped)
{
    std::string kept;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos)
            continue;
        line.remove_prefix(first);
        if (!dropped(line))
            kept.append(line).append("\n");
    }
    return kept;
}

// Replaces every `from` in `text` by `to`.
void replace_all(std::string& text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Each style attribute of an SVG's elements as the presentation attributes
// it holds: the page's policy lets no style attribute through, and SVG takes
// the same properties as attributes.
std::string presentation_attributes(const std::string& svg)
{
    std::string out;
    std::size_t at = 0;
    for (std::size_t open = svg.find(" style=\"", at); open != std::string::npos; open = svg.find(" style=\"", at)) {
        const std::size_t first = open + 8, close = svg.find('"', first);
        if (close == std::string::npos)
            break;
        out.append(svg, at, open - at);
        std::string_view rules(svg.data() + first, close - first);
        while (!rules.empty()) {
            const std::size_t end = rules.find(';');
            const std::string_view rule = rules.substr(0, end);
            rules = end == std::string_view::npos ? std::string_view() : rules.substr(end + 1);
            const std::size_t colon = rule.find(':');
            if (colon == std::string_view::npos)
                continue;
            std::string_view name = rule.substr(0, colon), value = rule.substr(colon + 1);
            while (!name.empty() && name.front() == ' ')
                name.remove_prefix(1);
            while (!value.empty() && value.front() == ' ')
                value.remove_prefix(1);
            out.append(" ").append(name).append("=\"").append(value).append("\"");
        }
        at = close + 1;
    }
    out.append(svg, at, std::string::npos);
    return out;
}

std::string sheet_paper(const PagePlan& page);

// The book's pages drawn as the PDF draws them, an SVG each, for a browser
// that runs no script; empty when the book does not print.
std::string paper_sheets(const PaperBook& paper)
{
    std::string sheets;
    for (std::size_t i = 0; i < paper.pages.size(); ++i) {
        std::string svg;
        {
            CairoSurface surface(cairo_svg_surface_create_for_stream(append_to_string, &svg, paper.pages[i].width,
                                                                     paper.pages[i].height));
            CairoContext cr(cairo_create(surface.get()));
            draw_book_page(cr.get(), paper.pages, i, paper.entries);
            cairo_show_page(cr.get());
            const cairo_status_t status = cairo_status(cr.get());
            cr.reset();
            cairo_surface_finish(surface.get());
            if (status != CAIRO_STATUS_SUCCESS || cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
                return {};
        }
        if (const std::size_t start = svg.find("<svg"); start != std::string::npos)
            svg.erase(0, start);
        // The names inside each page its own: the pages share one document.
        const std::string prefix = "tov-s" + std::to_string(i + 1) + "-";
        replace_all(svg, "id=\"", "id=\"" + prefix);
        replace_all(svg, "href=\"#", "href=\"#" + prefix);
        replace_all(svg, "url(#", "url(#" + prefix);
        sheets += "<div class=\"tov-sheet-page " + sheet_paper(paper.pages[i]) + "\">" + presentation_attributes(svg) +
                  "</div>\n";
    }
    return sheets;
}

// A page name for each size of paper the book's pages take.
std::string sheet_paper(const PagePlan& page)
{
    return "tov-sheet-" + std::to_string(std::lround(page.width)) + "x" + std::to_string(std::lround(page.height));
}

// The paper of each page drawn by paper_sheets(), with no margin of its own,
// the plan's margins being in its drawing; the body on the last page's paper
// too, so that no change of paper after it starts a blank page.
std::string sheet_rules(const PaperBook& paper)
{
    std::string rules;
    std::set<std::string> named;
    for (const PagePlan& page : paper.pages)
        if (const std::string name = sheet_paper(page); named.insert(name).second)
            rules += "@page " + name + " { size: " + std::to_string(std::lround(page.width)) + "pt " +
                     std::to_string(std::lround(page.height)) + "pt; margin: 0; }\n." + name + " { page: " + name +
                     "; }\n";
    if (!paper.pages.empty())
        rules += "body:has(.tov-sheet-page) { page: " + sheet_paper(paper.pages.back()) + "; }\n";
    return rules;
}

}  // namespace

std::string compact_script(std::string_view script)
{
    return kept_lines(script, [](std::string_view line) { return line.starts_with("//"); });
}

std::string compact_style(std::string_view style)
{
    std::string bare;
    for (std::size_t at = 0; at < style.size();) {
        const std::size_t open = style.find("/*", at);
        bare.append(style.substr(at, open == std::string_view::npos ? std::string_view::npos : open - at));
        if (open == std::string_view::npos)
            break;
        const std::size_t close = style.find("*/", open + 2);
        at = close == std::string_view::npos ? style.size() : close + 2;
    }
    return kept_lines(bare, [](std::string_view) { return false; });
}

std::string book_title(const std::vector<Printable>& printables)
{
    return printables.size() == 1 ? printables[0].title : std::string("Tovarin puzzles");
}

std::string web_page(const std::vector<Printable>& printables, const std::vector<std::string>& decided,
                     bool solutions, const PaperBook& paper, const std::string& unprinted)
{
    const std::string title = book_title(printables);
    const std::string script = compact_script(player_script()), style = compact_style(book_style()) + sheet_rules(paper);
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    page += "<meta http-equiv=\"Content-Security-Policy\" content=\"" + content_policy(script, style) + "\">\n";
    page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    page += "<title>" + html_text(title) + "</title>\n";
    page += "<style>" + style + "</style>\n</head>\n<body>\n";
    page += "<noscript><p class=\"tov-noscript\">Playing these puzzles needs JavaScript.</p>\n" + paper_sheets(paper) +
            "</noscript>\n";
    page += "<main id=\"tov-root\"></main>\n";
    page += "<script type=\"application/json\" id=\"tov-book\">" + book_data(printables, decided, solutions, title, paper, unprinted) +
            "</script>\n";
    page += "<script>" + script + "</script>\n</body>\n</html>\n";
    return page;
}

}  // namespace tovprint
