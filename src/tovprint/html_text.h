// Text as it stands in an HTML (or inline SVG) element or attribute.
#pragma once

#include <string>
#include <string_view>

namespace tovprint {

// `text` with '&', '<', '>', '"' and '\'' written as character references,
// so that it shows as it is as an element's content or a quoted attribute's
// value, and can neither end its element nor start markup.
std::string html_text(std::string_view text);

}  // namespace tovprint
