// Each reader by the values it takes and the ones it refuses, with its one
// message for a bad value.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <type_traits>

#include "cli/readers.h"

namespace {

struct Case {
    std::string value;
    std::string gives;  // what was stored, or the message
};

// Reads `value` with `reader` into `target` and tells what came of it.
template <typename Target>
std::string outcome(const cli::Reader& reader, const std::string& value, const Target& target)
{
    // The reader runs before target is looked at, because target refers to the very variable the
    // reader stores into; an empty error means the value was taken.
    std::string error = reader("--opt", value);
    if (!error.empty())
        return error;
    // A string is returned as it stands; other types go through a stream in its default format,
    // which is why 1e18 is expected as "1e+18" and .5 as "0.5".
    if constexpr (std::is_same_v<Target, std::string>)
        return target;
    else {
        std::ostringstream text;
        text << target;
        return text.str();
    }
}

// The target must be the variable the reader was built on, passed by reference: a copy would keep
// its value from before the first case. The cases share that variable and run in order; what a
// refused value leaves in it is not compared, since outcome then returns the message.
void check(const char* kind, const cli::Reader& reader, const auto& target, std::initializer_list<Case> cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(outcome(reader, c.value, target), c.gives) << kind << " \"" << c.value << "\"";
}

TEST(Readers, Seconds)
{
    double seconds = 0;
    const std::string bad = "--opt takes a number of seconds above 0, not ";
    check("seconds", cli::seconds(seconds), seconds,
          {{"10", "10"}, {"0.25", "0.25"}, {"1e18", "1e+18"}, {"0", bad + "\"0\""}, {"-1", bad + "\"-1\""},
           {"inf", bad + "\"inf\""}, {"nan", bad + "\"nan\""}, {"", bad + "\"\""}, {" 5", bad + "\" 5\""},
           {"5s", bad + "\"5s\""}, {"+5", bad + "\"+5\""}});
}

TEST(Readers, CountsWithinBounds)
{
    int jobs = 0;
    const std::string bad = "--opt takes a whole number from 1 to 256, not ";
    check("count", cli::count(jobs, 1, 256), jobs,
          {{"1", "1"}, {"256", "256"}, {"007", "7"}, {"0", bad + "\"0\""}, {"257", bad + "\"257\""},
           {"-1", bad + "\"-1\""}, {"1.5", bad + "\"1.5\""}, {"", bad + "\"\""}, {"x", bad + "\"x\""},
           {"99999999999", bad + "\"99999999999\""}});
}

TEST(Readers, CountsOpenAboveAsFarAsTheirTypeGoes)
{
    int index = 0;
    const std::string bad = "--opt takes a whole number of 1 or more, not ";
    // Without an upper bound the int itself is the limit: 2147483647 is stored and one more is
    // refused, still with the "or more" message.
    check("open count", cli::count(index, 1), index,
          {{"1", "1"}, {"2147483647", "2147483647"}, {"2147483648", bad + "\"2147483648\""}, {"0", bad + "\"0\""}});
    long long guesses = 0;
    // With true as the last argument the message says "or more" although 100 is the upper bound:
    // 101 is refused without the bound being named.
    EXPECT_EQ(cli::read_count("--sat-after", "-1", guesses, -1, 100, true), "");
    EXPECT_EQ(guesses, -1);
    EXPECT_EQ(cli::read_count("--sat-after", "-2", guesses, -1, 100, true),
              "--sat-after takes a whole number of -1 or more, not \"-2\"");
    EXPECT_EQ(cli::read_count("--sat-after", "101", guesses, -1, 100, true),
              "--sat-after takes a whole number of -1 or more, not \"101\"");
}

TEST(Readers, Seeds)
{
    std::uint64_t seed = 0;
    const std::string bad = "--opt takes a whole number from 0 to 18446744073709551615, not ";
    check("seed", cli::seed(seed), seed,
          {{"0", "0"}, {"18446744073709551615", "18446744073709551615"},
           {"18446744073709551616", bad + "\"18446744073709551616\""}, {"-1", bad + "\"-1\""}, {"", bad + "\"\""},
           {"1e3", bad + "\"1e3\""}});
}

TEST(Readers, Shares)
{
    double density = 0;
    // Binds the target and the bounds, so that read_share can be called with the two arguments
    // outcome passes.
    auto reader = [&](const std::string& option, const std::string& value) {
        return cli::read_share(option, value, density, 0.1, 0.9);
    };
    const std::string bad = "--opt takes a share from 0.1 to 0.9, not ";
    check("share", reader, density,
          {{"0.1", "0.1"}, {"0.9", "0.9"}, {"0.55", "0.55"}, {".5", "0.5"},
           {"0.95", bad + "\"0.95\""}, {"0.09", bad + "\"0.09\""}, {"nan", bad + "\"nan\""}, {"", bad + "\"\""}});
}

TEST(Readers, Sizes)
{
    int width = 0, height = 0;
    std::string told;
    // check compares one target, so both numbers are joined into told after each read. The join
    // has to follow read, or told would show the size from the case before.
    auto reader = [&, read = cli::size(width, height, 2, 80)](const std::string& option, const std::string& value) {
        std::string error = read(option, value);
        told = std::to_string(width) + " by " + std::to_string(height);
        return error;
    };
    const std::string bad = "--opt takes COLSxROWS, each 2 to 80, not ";
    check("size", reader, told,
          {{"20x15", "20 by 15"}, {"2X80", "2 by 80"}, {"81x10", bad + "\"81x10\""}, {"1x10", bad + "\"1x10\""},
           {"20", bad + "\"20\""}, {"x15", bad + "\"x15\""}, {"20x", bad + "\"20x\""},
           {"20x15x3", bad + "\"20x15x3\""}, {"20 x 15", bad + "\"20 x 15\""}});
}

TEST(Readers, FileNames)
{
    std::string name;
    // file_name may be used twice, the second name replacing the first.
    check("file name", cli::file_name(name), name,
          {{"a.pdf", "a.pdf"}, {"b.pdf", "b.pdf"}, {"", "--opt needs a file name"}});
    std::string once;
    cli::Reader reader = cli::one_file_name(once);
    // The refused empty name does not count as given, so a.dat is still taken after it; only then
    // is b.dat refused, and once keeps a.dat.
    EXPECT_EQ(reader("-o", ""), "-o needs a file name");
    EXPECT_EQ(reader("-o", "a.dat"), "");
    EXPECT_EQ(reader("-o", "b.dat"), "-o is given twice");
    EXPECT_EQ(once, "a.dat");
}

}  // namespace
