// The web page's Content-Security-Policy: nothing is loaded or run but the
// page's own inline script and style, named by their SHA-256 digests.
#pragma once

#include <string>
#include <string_view>

namespace tovprint {

// The policy's text for a page whose one inline script and one inline style
// are exactly `script` and `style`, as its meta element's content holds it.
std::string content_policy(std::string_view script, std::string_view style);

}  // namespace tovprint
