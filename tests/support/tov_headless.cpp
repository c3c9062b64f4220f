#include "support/tov_headless.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "system/png.h"

namespace {

// Files the harness itself writes into the run's folder.
const std::vector<std::string> HARNESS_FILES = {"input.script", "screen.png", "text.txt"};

}  // namespace

std::vector<std::string> TovDir::files() const
{
    std::vector<std::string> names = dir_.names();
    std::erase_if(names, [](const std::string& name) {
        return std::find(HARNESS_FILES.begin(), HARNESS_FILES.end(), name) != HARNESS_FILES.end();
    });
    return names;
}

Command TovDir::command(const std::vector<std::string>& args, const std::map<std::string, std::string>& env) const
{
    Command command;
    command.args = {std::string(TOV_BINARY_DIR) + "/bin/tov"};
    command.args.insert(command.args.end(), args.begin(), args.end());
    command.env = {{"TOV_INPUT", at("input.script")}, {"TOV_SCREEN", at("screen.png")}, {"TOV_TEXT", at("text.txt")}};
    for (const auto& [name, value] : env)
        command.env[name] = value;
    command.dir = path();
    return command;
}

TovResult TovDir::run(const std::vector<std::string>& args, const std::string& script,
                      const std::map<std::string, std::string>& env) const
{
    write("input.script", script);
    std::remove(at("screen.png").c_str());
    std::remove(at("text.txt").c_str());
    TovResult result;
    static_cast<Ran&>(result) = ::run(command(args, env));
    result.text = read("text.txt");
    return result;
}

plat::ScreenImage TovDir::screen() const
{
    plat::ScreenImage image;
    std::string error;
    if (!plat::read_screen_png(at("screen.png"), image, error))
        throw std::runtime_error("no screen dump: " + error);
    return image;
}

std::string clickcell(int col, int row)
{
    return "click " + std::to_string(8 * col + 4) + " " + std::to_string(8 * row + 4) + "\n";
}

std::string rightclick() { return "rclick 639 399\n"; }
