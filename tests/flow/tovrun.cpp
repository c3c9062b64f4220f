#include "tovrun.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "system/png.h"

extern char** environ;

namespace {

// Files the harness itself writes into the run's directory.
const std::vector<std::string> harnessfiles = {"input.script", "screen.png", "text.txt", "stdout.txt", "stderr.txt"};

std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TovDir::TovDir()
{
    char pattern[] = "/tmp/tovflow.XXXXXX";
    if (!mkdtemp(pattern))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TovDir::~TovDir()
{
    std::string command = "rm -rf '" + path_ + "'";
    if (std::system(command.c_str()) != 0) {
    }
}

void TovDir::write(const std::string& name, const std::string& bytes) const
{
    std::ofstream out(at(name), std::ios::binary);
    out << bytes;
}

std::string TovDir::read(const std::string& name) const { return slurp(at(name)); }

bool TovDir::exists(const std::string& name) const
{
    struct stat st;
    return lstat(at(name).c_str(), &st) == 0;
}

std::vector<std::string> TovDir::files() const
{
    std::vector<std::string> names;
    if (DIR* d = opendir(path_.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n != "." && n != ".." && std::find(harnessfiles.begin(), harnessfiles.end(), n) == harnessfiles.end())
                names.push_back(n);
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

TovResult TovDir::run(const std::vector<std::string>& args, const std::string& script,
                      const std::map<std::string, std::string>& env) const
{
    write("input.script", script);
    std::string binary = std::string(TOV_BINARY_DIR) + "/bin/tov";

    std::map<std::string, std::string> vars;
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        std::size_t eq = kv.find('=');
        if (eq != std::string::npos)
            vars[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    vars.erase("DISPLAY");
    vars.erase("WAYLAND_DISPLAY");
    vars["TOV_INPUT"] = at("input.script");
    vars["TOV_SCREEN"] = at("screen.png");
    vars["TOV_TEXT"] = at("text.txt");
    for (const auto& [k, v] : env)
        vars[k] = v;
    std::vector<std::string> envstrings;
    for (const auto& [k, v] : vars)
        envstrings.push_back(k + "=" + v);

    std::vector<char*> argv{binary.data()};
    std::vector<std::string> argcopy = args;
    for (std::string& a : argcopy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& s : envstrings)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    std::remove(at("screen.png").c_str());
    std::remove(at("text.txt").c_str());
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(path_.c_str()) != 0)
            _exit(126);
        int out = open(at("stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(at("stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int in = open("/dev/null", O_RDONLY);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execve(binary.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);

    TovResult result;
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    result.out = read("stdout.txt");
    result.err = read("stderr.txt");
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
