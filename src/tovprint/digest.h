// SHA-256 digests of texts, through GLib's GChecksum: the hex form names a
// puzzle by its clues, the base64 form is what a Content-Security-Policy
// source holds.
#pragma once

#include <string>
#include <string_view>

namespace tovprint {

// 64 lowercase hex digits.
std::string sha256_hex(std::string_view text);
// The 32 bytes of the digest in base64, 44 characters.
std::string sha256_base64(std::string_view text);

}  // namespace tovprint
