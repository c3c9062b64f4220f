// The window host under an Xvfb of its own: what polling an idle machine
// costs (CPU time and wake-ups per second of wall time, while the program
// reads input as the editing loop does, and while it waits at a key prompt),
// and how long a click takes to show: from starting `xdotool click` and from
// the host's taking the button event, to the changed picture being presented.
//
// A wake-up is a voluntary context switch of one of the process's threads
// (/proc/self/task/*/status): the thread slept, and something woke it. An
// idle host may sleep in a read until an event comes, so the idle spans end
// with an event from outside, as a user's would: a helper process moves the
// pointer or types a key once the span is over, having first copied the
// threads' counts so that the wake-ups the event itself causes are left out.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/machine.h"
#include "platform/window_stats.h"
#include "screen/console.h"
#include "screen/mouse.h"

using namespace screen;

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double process_cpu_seconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The voluntary context switches counted in the status files read from `in`.
long switches_in(std::istream& in)
{
    static const std::string key = "voluntary_ctxt_switches:";
    long total = 0;
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(key))
            total += std::stol(line.substr(key.size()));
    return total;
}

long wakeups()
{
    long total = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream status(task.path() / "status");
        total += switches_in(status);
    }
    return total;
}

// Where a helper process copies this process's counts.
const std::string& counts_copy()
{
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("window_idle_bench." + std::to_string(getpid()))).string();
    return path;
}

long copied_wakeups()
{
    std::ifstream copy(counts_copy());
    const long total = switches_in(copy);
    std::filesystem::remove(counts_copy());
    return total;
}

pid_t spawn(const std::vector<std::string>& args, const posix_spawn_file_actions_t* actions = nullptr)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), environ) != 0)
        return -1;
    return pid;
}

int run(const std::vector<std::string>& args)
{
    const pid_t pid = spawn(args);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) < 0)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string output_of(const std::string& command)
{
    std::string out;
    if (std::FILE* p = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, p))
            out += buffer;
        pclose(p);
    }
    return out;
}

// An Xvfb on a free display, and the machine's window open on it.
struct Session {
    pid_t xvfb = -1;
    std::string window;
    std::string error;

    Session()
    {
        int fds[2];
        if (pipe(fds) != 0) {
            error = "no pipe";
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        xvfb = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24", "-nolisten",
                      "tcp", "-noreset"},
                     &actions);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (xvfb < 0 || number.empty()) {
            error = "Xvfb did not start (is it installed?)";
            return;
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
        unsetenv("TOV_INPUT");
        setenv("TOV_SCALE", "2", 1);

        int driver = DETECT, mode = 0;
        if (registerbgidriver(PC98_driver) < 0) {
            error = "the window host did not start";
            return;
        }
        initgraph(&driver, &mode, "");
        mousereset();
        conprint("Tovarin window benchmark\n");
        mouseshow();
        mousex();  // the first read opens the window
        for (int i = 0; i < 100 && window.empty(); ++i) {
            window = output_of("xdotool search --onlyvisible --name '^Tovarin$' 2>/dev/null");
            window = window.substr(0, window.find('\n'));
            if (window.empty())
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (window.empty() || run({"xdotool", "mousemove", "--window", window, "400", "400"}) != 0)
            error = "the window cannot be found or reached with xdotool";
    }

    ~Session()
    {
        plat::set_host(nullptr);  // the window goes before its display
        if (xvfb > 0) {
            kill(xvfb, SIGTERM);
            waitpid(xvfb, nullptr, 0);
        }
    }
};

Session& session()
{
    static Session s;
    return s;
}

// A process of its own that, once `delay` has passed, copies this process's
// counts (see copied_wakeups) and runs the xdotool command `action` on the
// window; a thread of this process would count as its own.
pid_t after(std::chrono::milliseconds delay, const std::string& action)
{
    const std::string script = "sleep " + std::to_string(delay.count() / 1000.0) + " && cat /proc/" +
                               std::to_string(getpid()) + "/task/*/status > " + counts_copy() + "; xdotool " + action;
    return spawn({"sh", "-c", script});
}

std::string pointer_nudge()
{
    static bool odd = false;
    odd = !odd;
    return "mousemove --window " + session().window + (odd ? " 402 402" : " 400 400");
}

// One pass of the editing loop's reads: position, both buttons, the keyboard.
bool left_pressed()
{
    mousex();
    mousey();
    const bool left = !leftup();
    rightup();
    conkeywaiting();
    return left;
}

void BM_IdlePollingCpu(benchmark::State& state)
{
    if (!session().error.empty()) {
        state.SkipWithError(session().error.c_str());
        return;
    }
    // Polls until `end`, woken then by a move of the pointer. Returns the
    // passes made.
    auto poll_until = [](Clock::time_point end) {
        long passes = 0;
        for (; Clock::now() < end; ++passes)
            left_pressed();
        return passes;
    };
    // Settle first: the window's first exposures are presented then.
    const auto settling = std::chrono::milliseconds(500);
    const pid_t settled = after(settling, pointer_nudge());
    poll_until(Clock::now() + settling);
    waitpid(settled, nullptr, 0);
    std::filesystem::remove(counts_copy());
    const auto span = std::chrono::seconds(3);
    for (auto _ : state) {
        const pid_t mover = after(span, pointer_nudge());
        const std::uint64_t presents = plat::window_stats().presents;
        const double cpu0 = process_cpu_seconds();
        const long wakeups0 = wakeups();
        const Clock::time_point start = Clock::now();
        const long passes = poll_until(start + span);
        const double wall = seconds(Clock::now() - start);
        const double cpu = process_cpu_seconds() - cpu0;
        waitpid(mover, nullptr, 0);
        state.SetIterationTime(wall);
        state.counters["cpu_percent"] = 100 * cpu / wall;
        state.counters["wakeups_per_s"] = static_cast<double>(copied_wakeups() - wakeups0) / seconds(span);
        state.counters["loop_passes_per_s"] = passes / wall;
        state.counters["presents"] = static_cast<double>(plat::window_stats().presents - presents);
    }
}
BENCHMARK(BM_IdlePollingCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_IdleAtKeyPromptCpu(benchmark::State& state)
{
    if (!session().error.empty()) {
        state.SkipWithError(session().error.c_str());
        return;
    }
    const auto span = std::chrono::seconds(3);
    for (auto _ : state) {
        const pid_t typist = after(span, "key q");
        const double cpu0 = process_cpu_seconds();
        const long wakeups0 = wakeups();
        const Clock::time_point start = Clock::now();
        conkey();
        const double wall = seconds(Clock::now() - start);
        const double cpu = process_cpu_seconds() - cpu0;
        waitpid(typist, nullptr, 0);
        const long woken = copied_wakeups() - wakeups0;
        state.SetIterationTime(wall);
        state.counters["cpu_percent"] = 100 * cpu / wall;
        state.counters["wakeups_per_s"] = static_cast<double>(woken) / seconds(span);
    }
}
BENCHMARK(BM_IdleAtKeyPromptCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_ClickToPresent(benchmark::State& state)
{
    if (!session().error.empty()) {
        state.SkipWithError(session().error.c_str());
        return;
    }
    constexpr int CLICKS = 30;
    for (auto _ : state) {
        std::vector<double> from_xdotool, from_event;
        const std::uint64_t presents = plat::window_stats().presents;
        const Clock::duration presenting = plat::window_stats().presenting;
        for (int i = 0; i < CLICKS; ++i) {
            // The host may sleep in any read while nothing changes, so the
            // click is on its way before the program polls for it, and the
            // program polls only while it has something to wait for.
            Clock::time_point injected;
            std::thread clicker([&injected] {
                std::this_thread::sleep_for(std::chrono::milliseconds(40));
                injected = Clock::now();
                run({"xdotool", "click", "1"});
            });
            while (!left_pressed()) {
            }
            mousehide();
            setfillstyle(SOLID_FILL, 2 + i % 2 * 2);
            bar(0, 200, 639, 399);
            mouseshow();
            const std::uint64_t drawn = plat::machine().screen_version;
            bool left = true;
            while (plat::window_stats().presented_screen_version < drawn)
                left = left_pressed();
            const plat::WindowStats& s = plat::window_stats();
            const Clock::time_point presented = s.last_present;
            from_event.push_back(seconds(presented - s.last_button_press) * 1000);
            clicker.join();  // the release has been sent too
            from_xdotool.push_back(seconds(presented - injected) * 1000);
            while (left)
                left = left_pressed();
        }
        std::sort(from_xdotool.begin(), from_xdotool.end());
        std::sort(from_event.begin(), from_event.end());
        double total = 0;
        for (double v : from_xdotool)
            total += v;
        state.SetIterationTime(total / 1000);
        state.counters["xdotool_to_present_ms_mean"] = total / CLICKS;
        state.counters["xdotool_to_present_ms_median"] = from_xdotool[CLICKS / 2];
        state.counters["xdotool_to_present_ms_max"] = from_xdotool.back();
        state.counters["event_to_present_ms_median"] = from_event[CLICKS / 2];
        state.counters["event_to_present_ms_max"] = from_event.back();
        const plat::WindowStats& s = plat::window_stats();
        state.counters["present_ms_mean"] =
            seconds(s.presenting - presenting) * 1000 / static_cast<double>(s.presents - presents);
    }
}
BENCHMARK(BM_ClickToPresent)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
