#include "tovprint/web_book.h"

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

}  // namespace

std::string book_title(const std::vector<Printable>& printables)
{
    return printables.size() == 1 ? printables[0].title : std::string("Tovarin puzzles");
}

std::string web_page(const std::vector<Printable>& printables, const std::vector<std::string>& decided,
                     bool solutions)
{
    const std::string title = book_title(printables);
    const std::string_view script = player_script(), style = book_style();
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    page += "<meta http-equiv=\"Content-Security-Policy\" content=\"" + content_policy(script, style) + "\">\n";
    page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    page += "<title>" + html_text(title) + "</title>\n";
    page += "<style>" + std::string(style) + "</style>\n</head>\n<body>\n";
    page += "<noscript><p class=\"tov-noscript\">Playing these puzzles needs JavaScript.</p></noscript>\n";
    page += "<main id=\"tov-root\"></main>\n";
    page += "<script type=\"application/json\" id=\"tov-book\">" + book_data(printables, decided, solutions, title) +
            "</script>\n";
    page += "<script>" + std::string(script) + "</script>\n</body>\n</html>\n";
    return page;
}

}  // namespace tovprint
