#include "cli/readers.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "system/language.h"

namespace cli {

namespace {

// The whole text is the number: no blank, no sign but a leading minus, no
// trailing letters.
template <typename Number>
bool number_in(const std::string& text, Number& value)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::string bad_whole_number(const std::string& option, const std::string& value, const std::string& least,
                             const std::optional<std::string>& most)
{
    if (!most)
        return plat::formatted(_("%s takes a whole number of %s or more, not \"%s\""), option.c_str(), least.c_str(),
                               value.c_str());
    return plat::formatted(_("%s takes a whole number from %s to %s, not \"%s\""), option.c_str(), least.c_str(),
                           most->c_str(), value.c_str());
}

}  // namespace

Reader flag(bool& target)
{
    return [&target](const std::string&, const std::string&) {
        target = true;
        return std::string();
    };
}

std::string read_count(const std::string& option, const std::string& value, long long& number, long long least,
                       long long most, bool open)
{
    if (number_in(value, number) && number >= least && number <= most)
        return {};
    std::optional<std::string> shownmost;
    if (!open)
        shownmost = std::to_string(most);
    return bad_whole_number(option, value, std::to_string(least), shownmost);
}

Reader seed(std::uint64_t& target)
{
    return [&target](const std::string& option, const std::string& value) {
        if (number_in(value, target))
            return std::string();
        return bad_whole_number(option, value, "0", std::to_string(std::numeric_limits<std::uint64_t>::max()));
    };
}

std::string read_seconds(const std::string& option, const std::string& value, double& seconds)
{
    if (number_in(value, seconds) && std::isfinite(seconds) && seconds > 0)
        return {};
    return plat::formatted(_("%s takes a number of seconds above 0, not \"%s\""), option.c_str(), value.c_str());
}

Reader seconds(double& target)
{
    return [&target](const std::string& option, const std::string& value) {
        double seconds = 0;
        std::string error = read_seconds(option, value, seconds);
        if (error.empty())
            target = seconds;
        return error;
    };
}

std::string read_share(const std::string& option, const std::string& value, double& share, double least, double most)
{
    // Written so that NaN fails too.
    if (number_in(value, share) && share >= least && share <= most)
        return {};
    return plat::formatted(_("%s takes a share from %g to %g, not \"%s\""), option.c_str(), least, most, value.c_str());
}

Reader size(int& width, int& height, int least, int most)
{
    return [&width, &height, least, most](const std::string& option, const std::string& value) {
        std::size_t x = value.find_first_of("xX");
        int w = 0, h = 0;
        if (x != std::string::npos && number_in(value.substr(0, x), w) && number_in(value.substr(x + 1), h) &&
            w >= least && w <= most && h >= least && h <= most) {
            width = w;
            height = h;
            return std::string();
        }
        return plat::formatted(_("%s takes COLSxROWS, each %d to %d, not \"%s\""), option.c_str(), least, most,
                               value.c_str());
    };
}

Reader text(std::optional<std::string>& target)
{
    return [&target](const std::string&, const std::string& value) {
        target = value;
        return std::string();
    };
}

Reader file_name(std::string& target)
{
    return [&target](const std::string& option, const std::string& value) {
        if (value.empty())
            return plat::formatted(_("%s needs a file name"), option.c_str());
        target = value;
        return std::string();
    };
}

Reader one_file_name(std::string& target)
{
    return [&target](const std::string& option, const std::string& value) {
        if (!target.empty())
            return plat::formatted(_("%s is given twice"), option.c_str());
        return file_name(target)(option, value);
    };
}

}  // namespace cli
