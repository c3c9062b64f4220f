#include "cli/parser.h"

#include <algorithm>

#include "system/language.h"

namespace cli {

namespace {

const Option* named(std::span<const Option> table, std::string_view name)
{
    auto found = std::find_if(table.begin(), table.end(),
                              [&](const Option& option) { return !option.name.empty() && option.name == name; });
    return found == table.end() ? nullptr : &*found;
}

const Option* lettered(std::span<const Option> table, char letter)
{
    auto found = std::find_if(table.begin(), table.end(),
                              [&](const Option& option) { return option.letter != 0 && option.letter == letter; });
    return found == table.end() ? nullptr : &*found;
}

}  // namespace

std::string parse(std::span<const Option> table, const std::vector<std::string>& arguments, const NameReader& name)
{
    bool optionsdone = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsdone || argument.size() < 2 || argument[0] != '-') {
            if (std::string error = name(argument); !error.empty())
                return error;
            continue;
        }
        if (argument == "--") {
            optionsdone = true;
            continue;
        }
        const Option* option = nullptr;
        std::string written;  // the option without its value, for the messages
        std::string value;
        bool attached = false;  // the value came in the same argument
        if (argument.starts_with("--")) {
            std::size_t equals = argument.find('=');
            written = argument.substr(0, equals);
            attached = equals != std::string::npos;
            if (attached)
                value = argument.substr(equals + 1);
            option = named(table, std::string_view(written).substr(2));
            if (!option)
                return plat::formatted(_("unknown option %s"), written.c_str());
            if (attached && !option->takes_value())
                return plat::formatted(_("%s takes no value"), written.c_str());
        } else {
            option = lettered(table, argument[1]);
            // Letters are not run together: -vx is no -v followed by -x.
            if (!option || (argument.size() > 2 && !option->takes_value()))
                return plat::formatted(_("unknown option %s"), argument.c_str());
            written = argument.substr(0, 2);
            attached = argument.size() > 2;
            if (attached)
                value = argument.substr(2);
        }
        if (option->takes_value() && !attached) {
            if (i + 1 >= arguments.size())
                return plat::formatted(_("%s needs a value"), written.c_str());
            value = arguments[++i];
        }
        if (std::string error = option->read(written, value); !error.empty())
            return error;
    }
    return {};
}

}  // namespace cli
