#include "system/file_identity.h"

#include <sys/stat.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace plat {

namespace {

struct RunInputs {
    std::mutex lock;
    std::vector<std::string> names;
};

RunInputs& run_inputs()
{
    static RunInputs inputs;
    return inputs;
}

}  // namespace

bool same_host_file(const std::string& host_a, const std::string& host_b)
{
    struct stat a {}, b {};
    return ::stat(host_a.c_str(), &a) == 0 && ::stat(host_b.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

void note_run_input(const std::string& host_path)
{
    RunInputs& inputs = run_inputs();
    std::lock_guard<std::mutex> held(inputs.lock);
    if (std::find(inputs.names.begin(), inputs.names.end(), host_path) == inputs.names.end())
        inputs.names.push_back(host_path);
}

std::string run_input_at(const std::string& host_path)
{
    RunInputs& inputs = run_inputs();
    std::lock_guard<std::mutex> held(inputs.lock);
    for (const std::string& name : inputs.names)
        if (same_host_file(name, host_path))
            return name;
    return {};
}

}  // namespace plat
