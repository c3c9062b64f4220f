/*
 * Escapes in one pass over the bytes, so text already escaped is escaped again (&lt; becomes
 * &amp;lt;) and multibyte UTF-8 passes through unchanged.
 */
#include "tovprint/html_text.h"

namespace tovprint {

std::string html_text(std::string_view text)
{
    std::string html;
    html.reserve(text.size());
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

}  // namespace tovprint
