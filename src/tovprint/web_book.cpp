#include "tovprint/web_book.h"

#include "tovprint/content_policy.h"
#include "tovprint/html_text.h"
#include "tovprint/web_assets.h"
#include "tovprint/web_data.h"
#include "tovprint/web_paper.h"

namespace tovprint {

namespace {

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
    const std::string script = compact_script(player_script());
    const std::string style = compact_style(book_style()) + paper_style(paper);
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    page += "<meta http-equiv=\"Content-Security-Policy\" content=\"" + content_policy(script, style) + "\">\n";
    page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    page += "<title>" + html_text(title) + "</title>\n";
    page += "<style>" + style + "</style>\n</head>\n<body>\n";
    page += "<noscript><p class=\"tov-noscript\">Playing these puzzles needs JavaScript.</p></noscript>\n";
    page += "<main id=\"tov-root\"></main>\n";
    page += "<script type=\"application/json\" id=\"tov-book\">" + book_data(printables, decided, solutions, title) +
            "</script>\n";
    page += "<script>" + script + "</script>\n";
    // The printed pages: the page itself without scripts; with scripts only
    // the element's text, which the player puts on the page to print. Last
    // in the body, and nothing after them, not even a line end, which would
    // stand in the body on paper after the last page: before the player's
    // root they have Firefox print the first page on the last page's paper.
    page += "<noscript id=\"tov-print\">" + paper_markup(paper, unprinted, WEB_BOOK_LIMIT) +
            "</noscript></body></html>";
    return page;
}

}  // namespace tovprint
