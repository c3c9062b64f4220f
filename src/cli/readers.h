// One reader for each kind of value the programs take, each with its one
// message for a bad value. A read_ function checks a value and tells what is
// wrong with it; a maker of the same name gives the Reader that stores it
// where the program keeps it.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "cli/parser.h"

namespace cli {

// An option that takes no value: it sets `target`.
Reader flag(bool& target);

// A whole number from `least` to `most`. With `open`, `most` is only where
// the number's type ends, and the message asks for `least` or more.
std::string read_count(const std::string& option, const std::string& value, long long& number, long long least,
                       long long most, bool open = false);

// A whole number from `least` to `most`; by default `least` or more, as far
// as the target's type goes.
template <typename Integer>
Reader count(Integer& target, Integer least, Integer most = std::numeric_limits<Integer>::max())
{
    static_assert(std::numeric_limits<Integer>::is_signed && sizeof(Integer) <= sizeof(long long));
    bool open = most == std::numeric_limits<Integer>::max();
    return [&target, least, most, open](const std::string& option, const std::string& value) {
        long long number = 0;
        std::string error = read_count(option, value, number, least, most, open);
        if (error.empty())
            target = static_cast<Integer>(number);
        return error;
    };
}

// A seed: any whole number an unsigned 64 bits hold.
Reader seed(std::uint64_t& target);

// A time in seconds: a number above 0, fractions and exponents allowed.
std::string read_seconds(const std::string& option, const std::string& value, double& seconds);
Reader seconds(double& target);

// A share such as a density: a number from `least` to `most`.
std::string read_share(const std::string& option, const std::string& value, double& share, double least, double most);

// A board's size COLSxROWS (an x of either case), each side from `least`
// to `most`.
Reader size(int& width, int& height, int least, int most);

// A text such as a title: any value, the empty one too, kept as given.
Reader text(std::optional<std::string>& target);

// A file's name: any text but the empty one.
Reader file_name(std::string& target);
// The same for an option given at most once.
Reader one_file_name(std::string& target);

}  // namespace cli
