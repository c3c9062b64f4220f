// The option table against its manual page: the page's OPTIONS tell every
// option of the table, in its order, with the same value names, so that the
// help printed from the table and the page cannot drift apart.
#include <gtest/gtest.h>

#include <string>

#include "cli/help.h"
#include "support/man_page.h"
#include "tovgen/options.h"

namespace {

TEST(Options, TheManualPageTellsEveryOptionOfTheTable)
{
    using namespace tovgen;
    Options options;
    expect_page_tells_table(optiontable(options), std::string(TOV_SOURCE_DIR) + "/man/tovgen.1");
}

}  // namespace
