// Shift-JIS (as CP932) inside the program, UTF-8 at the host.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plat {

// The whole text converted, or nothing when some part of it has no form in
// the other encoding.
std::optional<std::string> sjis_to_utf8(std::string_view sjis);
std::optional<std::string> utf8_to_sjis(std::string_view utf8);

// For showing: every character that cannot be decoded becomes U+FFFD.
std::string sjis_to_utf8_lossy(std::string_view sjis);

// Names crossing the layer: a name with no form in the other encoding passes
// unchanged, so that any file the host can name stays reachable.
std::string host_name(std::string_view sjis_name);
std::string program_name(std::string_view utf8_name);

// True when byte b begins a Shift-JIS double-byte character.
constexpr bool sjis_lead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
// True when byte b may follow a lead byte as the second of the pair.
constexpr bool sjis_trail(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

}  // namespace plat
