#include "cli/help.h"

#include <string_view>

#include "system/language.h"

namespace cli {

std::string option_label(const Option& option)
{
    std::string label;
    if (option.letter != 0)
        label = std::string("-") + option.letter;
    if (!option.name.empty())
        label += (label.empty() ? "--" : ", --") + std::string(option.name);
    if (!option.value.empty())
        label += " " + std::string(option.value);
    return label;
}

std::string help_text(std::span<const Option> table, const Help& help)
{
    std::string text = plat::translated(help.before);
    const std::string indent(help.column, ' ');
    for (const Option& option : table) {
        std::string entry = "  " + option_label(option);
        entry += entry.size() + 2 <= help.column ? std::string(help.column - entry.size(), ' ') : std::string("  ");
        std::string_view lines = plat::translated(option.help);
        for (bool first = true; !lines.empty(); first = false) {
            std::size_t end = lines.find('\n');
            std::string_view line = lines.substr(0, end);
            text += (first ? entry : indent) + std::string(line) + "\n";
            lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
        }
    }
    // The empty text is no message id: the catalogue would give its header.
    if (*help.after != '\0')
        text += plat::translated(help.after);
    return text;
}

}  // namespace cli
