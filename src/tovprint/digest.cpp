/*
 * Hashes a text with GLib and returns the digest as hex or base64. Both forms start from
 * sha256_of, whose handle frees the checksum. Each returns a string of its own, which does not
 * depend on GLib's memory.
 */
#include "tovprint/digest.h"

#include <glib.h>

#include <array>
#include <memory>

namespace tovprint {

namespace {

struct ChecksumFree {
    void operator()(GChecksum* checksum) const { g_checksum_free(checksum); }
};

using Checksum = std::unique_ptr<GChecksum, ChecksumFree>;

Checksum sha256_of(std::string_view text)
{
    Checksum checksum(g_checksum_new(G_CHECKSUM_SHA256));
    g_checksum_update(checksum.get(), reinterpret_cast<const guchar*>(text.data()), static_cast<gssize>(text.size()));
    return checksum;
}

}  // namespace

std::string sha256_hex(std::string_view text)
{
    // The checksum owns this text; it is copied into the result before the temporary handle frees
    // it.
    return g_checksum_get_string(sha256_of(text).get());
}

std::string sha256_base64(std::string_view text)
{
    std::array<guint8, 32> digest{};
    gsize length = digest.size();
    // `length` goes in as the room in the buffer and comes back as the bytes written, 32 for
    // SHA-256.
    g_checksum_get_digest(sha256_of(text).get(), digest.data(), &length);
    std::unique_ptr<gchar, decltype(&g_free)> encoded(g_base64_encode(digest.data(), length), &g_free);
    return encoded.get();
}

}  // namespace tovprint
