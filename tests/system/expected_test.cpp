// The result type of new error paths: a value or the reason there is none.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "system/expected.h"

namespace {

using plat::Expected;
using plat::unexpected;

Expected<int, std::string> halve(int n)
{
    if (n % 2 != 0)
        return unexpected("odd: " + std::to_string(n));
    return n / 2;
}

TEST(Expected, HoldsTheValueOrTheError)
{
    const Expected<int, std::string> made = halve(8);
    ASSERT_TRUE(made.has_value());
    EXPECT_TRUE(static_cast<bool>(made));
    EXPECT_EQ(made.value(), 4);
    EXPECT_EQ(*made, 4);
    EXPECT_EQ(made.value_or(-1), 4);

    const Expected<int, std::string> failed = halve(7);
    ASSERT_FALSE(failed.has_value());
    EXPECT_FALSE(static_cast<bool>(failed));
    EXPECT_EQ(failed.error(), "odd: 7");
    EXPECT_EQ(failed.value_or(-1), -1);
    EXPECT_THROW((void)failed.value(), plat::BadExpectedAccess);
}

// A value and an error of one type are told apart by how they were made,
// never by their content.
TEST(Expected, ValueAndErrorOfTheSameTypeStayApart)
{
    const Expected<std::string, std::string> value = std::string("bird.dat");
    const Expected<std::string, std::string> error = unexpected(std::string("bird.dat"));
    EXPECT_TRUE(value.has_value());
    EXPECT_EQ(*value, "bird.dat");
    EXPECT_FALSE(error.has_value());
    EXPECT_EQ(error.error(), "bird.dat");
    EXPECT_EQ(value->size(), 8u);
}

TEST(Expected, MovesAValueThatCannotBeCopied)
{
    Expected<std::unique_ptr<int>, int> made = std::make_unique<int>(5);
    ASSERT_TRUE(made.has_value());
    std::unique_ptr<int> taken = std::move(made).value();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, 5);
}

TEST(Expected, VoidTellsOnlyWhetherItFailed)
{
    const Expected<void, int> done;
    EXPECT_TRUE(done.has_value());
    EXPECT_NO_THROW(done.value());

    const Expected<void, int> failed = unexpected(28);  // ENOSPC
    EXPECT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error(), 28);
    EXPECT_THROW(failed.value(), plat::BadExpectedAccess);
}

}  // namespace
