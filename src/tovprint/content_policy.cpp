/*
 * Builds the policy from digests of the exact bytes, so a script or style changed afterwards no
 * longer matches and is blocked.
 */
#include "tovprint/content_policy.h"

#include "tovprint/digest.h"

namespace tovprint {

std::string content_policy(std::string_view script, std::string_view style)
{
    return "default-src 'none'; script-src 'sha256-" + sha256_base64(script) + "'; style-src 'sha256-" +
           sha256_base64(style) + "'; img-src data:";
}

}  // namespace tovprint
