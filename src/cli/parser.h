// A program's options as a table, and the one parser over it. Every program
// takes the same forms: --name=VALUE, --name VALUE, -xVALUE, -x VALUE, and
// "--", after which every argument is a name. A lone "-" is a name too.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Reads an option's value into the program's options. Returns why the value
// is bad, or the empty text; `option` is the option as it was written ("-t",
// "--index"), for the message. An option without a value is read with "".
using Reader = std::function<std::string(const std::string& option, const std::string& value)>;

// A row of a program's option table: the option, how its value is read, and
// what its --help says of it.
struct Option {
    std::string_view name;   // the long name, without its "--"; empty when it has none
    char letter = 0;         // the short name; 0 when it has none
    std::string_view value;  // the value's name in the help ("SECONDS"); empty for an option that takes none
    const char* help = "";   // its help line, a message id; a line end in it continues the help on another line
    Reader read;

    bool takes_value() const { return !value.empty(); }
};

// Reads an argument that is no option (a name, in the programs' usage);
// returns why it is refused, or the empty text.
using NameReader = std::function<std::string(const std::string& name)>;

// Reads the arguments in order, options and names as they come, and stops at
// the first bad one: an unknown option, a value missing or given to an
// option that takes none, a value its reader refuses, or a name `name`
// refuses. Returns what was wrong, or the empty text.
std::string parse(std::span<const Option> table, const std::vector<std::string>& arguments, const NameReader& name);

}  // namespace cli
