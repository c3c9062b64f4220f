#include "cli/progress.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "system/language.h"
#include "system/terminal_text.h"

namespace cli {

std::string progress_text(const std::string& program, const Progress& progress,
                          std::chrono::steady_clock::duration elapsed)
{
    std::vector<std::string> parts;
    if (!progress.what.empty())
        parts.push_back(plat::visible(progress.what));
    if (progress.total > 1)
        parts.push_back(plat::formatted(plat::translated_plural("%zu of %zu puzzle", "%zu of %zu puzzles", progress.total),
                                        progress.done, progress.total));
    long long seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
    parts.push_back(progress.limit > 0 ? plat::formatted(_("%lld s of at most %g s"), seconds, progress.limit)
                                       : plat::formatted(_("%lld s"), seconds));
    if (!progress.doing.empty())
        parts.push_back(progress.doing);
    std::string text = program + ": ";
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i ? ", " : "") + parts[i];
    return text;
}

namespace {

// The text cut to `columns` columns of the terminal, never inside a UTF-8
// character. A character of three bytes or more is counted two columns wide,
// as the Japanese ones are: a cut too soon is harmless, one too late wraps.
std::string fitted(const std::string& text, int columns)
{
    int used = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        int width = length >= 3 ? 2 : 1;
        if (used + width > columns)
            break;
        used += width;
        i += length;
    }
    return text.substr(0, std::min(i, text.size()));
}

constexpr const char* CLEAR_TO_END = "\x1b[K";

}  // namespace

ProgressDisplay::ProgressDisplay(std::string program, Clock::time_point start)
    : program_(std::move(program)), start_(start)
{
}

std::string ProgressDisplay::update(const Progress& progress, Clock::time_point now, int columns)
{
    if (now - start_ < FIRST || (drawn_ && now - *drawn_ < EVERY))
        return {};
    std::string text = fitted(progress_text(program_, progress, now - start_), std::max(1, columns - 1));
    if (text == shown_)
        return {};
    shown_ = text;
    drawn_ = now;
    return "\r" + text + CLEAR_TO_END;
}

std::string ProgressDisplay::erase()
{
    if (!shown())
        return {};
    shown_.clear();
    return std::string("\r") + CLEAR_TO_END;
}

namespace {

// How often the thread looks at the work; the display decides whether that
// draws anything.
constexpr auto LOOK_EVERY = std::chrono::milliseconds(100);

int terminal_columns()
{
    winsize size{};
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return 80;
}

void write_all(const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(STDERR_FILENO, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        written += static_cast<std::size_t>(n);
    }
}

}  // namespace

ProgressLine::ProgressLine(std::string program, Look look)
    : look_(std::move(look)), display_(std::move(program), ProgressDisplay::Clock::now())
{
    if (isatty(STDERR_FILENO))
        thread_ = std::thread(&ProgressLine::draw, this);
}

ProgressLine::~ProgressLine() { stop(); }

void ProgressLine::stop()
{
    if (!thread_.joinable())
        return;
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    stopping_.notify_all();
    thread_.join();
    erase();
}

void ProgressLine::draw()
{
    std::unique_lock lock(mutex_);
    while (!stopping_.wait_for(lock, LOOK_EVERY, [&] { return stopped_; })) {
        lock.unlock();
        Progress progress = look_();
        lock.lock();
        if (stopped_)
            break;
        write_all(display_.update(progress, ProgressDisplay::Clock::now(), terminal_columns()));
    }
}

void ProgressLine::erase() { write_all(display_.erase()); }

ProgressLine::Hold::Hold(ProgressLine& line) : lock_(line.mutex_)
{
    if (line.thread_.joinable())
        line.erase();
}

ProgressLine::Hold::~Hold() = default;

}  // namespace cli
