#include <cstring>
#include <sstream>

#include "support/program.h"

namespace {

// A word as a shell would need it written to take it as one.
std::string quoted(const std::string& word)
{
    const bool plain = !word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                               "0123456789_./=:,+-@%") == std::string::npos;
    if (plain)
        return word;
    std::string result = "'";
    for (char c : word)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// A stream's bytes, its middle left out when it is long.
std::string shown(const std::string& bytes)
{
    constexpr std::size_t KEPT = 3000;
    if (bytes.empty())
        return "  (nothing)\n";
    std::string text = bytes;
    if (text.size() > 2 * KEPT)
        text = text.substr(0, KEPT) + "\n[... " + std::to_string(text.size() - 2 * KEPT) + " bytes left out ...]\n" +
               text.substr(text.size() - KEPT);
    if (text.back() != '\n')
        text += "\n[no line end at the end]\n";
    return text;
}

}  // namespace

std::string Ran::describe() const
{
    std::ostringstream s;
    s << "\ncommand:";
    for (const std::string& arg : command.args)
        s << ' ' << quoted(arg);
    s << '\n';
    if (!command.dir.empty())
        s << "in: " << command.dir << '\n';
    for (const auto& [name, value] : command.env)
        s << "environment: " << name << (value.empty() ? " unset" : "=" + quoted(value)) << '\n';
    if (command.input)
        s << "standard input: " << command.input->size() << " bytes\n";
    s << "ended: ";
    if (timed_out)
        s << "killed at the time limit of " << command.limit.count() / 1000.0 << " s";
    else if (signal)
        s << "by signal " << signal << " (" << strsignal(signal) << ")";
    else
        s << "status " << status;
    if (!failure.empty())
        s << ": " << failure;
    s << '\n';
    if (!command.dir.empty())
        s << "files in " << command.dir << ":\n" << folder;
    s << "standard output:\n" << shown(out) << "standard error:\n" << shown(err);
    return s.str();
}
