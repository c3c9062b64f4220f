#include "run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

// Every variable that changes what tovprint or tov does.
const char* const CONTROLLED[] = {"TOV_SCREEN", "TOV_PUZZLE", "TOVPRINT_OUT", "TOV_INPUT", "TOV_TEXT", "PAPERSIZE",
                                  "LPDEST", "PRINTER", "DISPLAY", "WAYLAND_DISPLAY"};

std::vector<std::string> environment_for(const std::map<std::string, std::string>& env)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        std::string text(*entry);
        std::string name = text.substr(0, text.find('='));
        bool controlled = env.count(name) > 0;
        for (const char* c : CONTROLLED)
            controlled = controlled || name == c;
        if (!controlled)
            result.push_back(text);
    }
    for (const auto& [name, value] : env)
        if (!value.empty())
            result.push_back(name + "=" + value);
    return result;
}

}  // namespace

Ran run(const std::vector<std::string>& args, const std::map<std::string, std::string>& env, const std::string& dir)
{
    TempDir capture;
    std::vector<std::string> environment = environment_for(env);
    std::vector<char*> argv, envp;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : environment)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const std::string out = capture / "out", err = capture / "err";
    pid_t pid = fork();
    if (pid == 0) {
        int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int in = open("/dev/null", O_RDONLY);
        if (o < 0 || e < 0 || in < 0 || chdir(dir.c_str()) != 0)
            _exit(126);
        dup2(in, 0);
        dup2(o, 1);
        dup2(e, 2);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    Ran ran;
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid)
        ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    ran.out = read_file(out);
    ran.err = read_file(err);
    return ran;
}

TempDir::TempDir()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/tovprint-test-XXXXXX";
    if (mkdtemp(pattern.data()))
        path = pattern;
    EXPECT_FALSE(path.empty()) << "cannot make a temporary directory";
}

TempDir::~TempDir()
{
    std::error_code ignored;
    if (!path.empty())
        std::filesystem::remove_all(path, ignored);
}

std::string read_file(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

void write_file(const std::string& path, const std::string& contents, bool executable)
{
    std::ofstream(path, std::ios::binary) << contents;
    if (executable)
        std::filesystem::permissions(path, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                               std::filesystem::perms::group_exec);
}

bool exists(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}
