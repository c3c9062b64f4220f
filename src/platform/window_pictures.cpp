// The window host's pictures: when one is due, presenting it, the input
// method's place beside the text cursor, and the pointer shown or hidden.
#include "platform/window_host.h"

#include <algorithm>

#include "platform/machine.h"

namespace plat {

namespace {

using std::chrono::milliseconds;

// The system cursor follows the program's show and hide only once they have
// held this long, so that hiding it around every drawn cell does not flicker.
constexpr milliseconds POINTER_SETTLE{200};

}  // namespace

PictureKey WindowHost::wanted() const
{
    const Machine& m = machine();
    PictureKey key{m.screen_version, m.text_version, {}};
    if (line_cursor_)
        key.overlay.cursor = TextPosition{m.cursor_line, m.cursor_column};
    key.overlay.composition = composition_;
    return key;
}

int WindowHost::until_frame() const
{
    const auto left = last_present_ + frame_ - Clock::now();
    if (left <= Clock::duration::zero())
        return 0;
    return static_cast<int>(std::chrono::ceil<milliseconds>(left).count());
}

int WindowHost::until_due() const
{
    const Clock::time_point now = Clock::now();
    std::optional<Clock::time_point> due;
    if (picture_pending())
        due = last_present_ + frame_;
    if (pointer_wanted_ != cursor_visible_)
        due = std::min(due.value_or(Clock::time_point::max()), pointer_since_ + POINTER_SETTLE);
    if (!due)
        return -1;
    if (*due <= now)
        return 0;
    return static_cast<int>(std::chrono::ceil<milliseconds>(*due - now).count());
}

void WindowHost::present()
{
    stats_.last_present_began = Clock::now();
    const PictureKey key = wanted();
    renderer_->compose(machine(), pixels_.data(), key.overlay);
    SDL_UpdateTexture(texture_.get(), nullptr, pixels_.data(), SCREEN_WIDTH * sizeof(std::uint32_t));
    SDL_SetRenderDrawColor(sdl_renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(sdl_renderer_.get());
    SDL_RenderCopy(sdl_renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(sdl_renderer_.get());
    place_input_method();
    shown_ = key;
    dirty_ = false;
    last_present_ = Clock::now();
    ++stats_.presents;
    stats_.presenting += Clock::now() - stats_.last_present_began;
    stats_.presented_screen_version = key.screen_version;
    stats_.last_present = last_present_;
}

// The input method's own windows open beside the text screen's cursor.
void WindowHost::place_input_method()
{
    const Machine& m = machine();
    const TextPosition at{m.cursor_line, m.cursor_column};
    if (at == input_rect_at_)
        return;
    input_rect_at_ = at;
    int left = 0, top = 0, right = 0, bottom = 0;
    constexpr int cell_width = SCREEN_WIDTH / TEXT_COLUMNS, cell_height = SCREEN_HEIGHT / TEXT_LINES;
    SDL_RenderLogicalToWindow(sdl_renderer_.get(), static_cast<float>(at.column * cell_width),
                              static_cast<float>(at.line * cell_height), &left, &top);
    SDL_RenderLogicalToWindow(sdl_renderer_.get(), static_cast<float>((at.column + 1) * cell_width),
                              static_cast<float>((at.line + 1) * cell_height), &right, &bottom);
    SDL_Rect rect{left, top, right - left, bottom - top};
    SDL_SetTextInputRect(&rect);
}

void WindowHost::present_if_due()
{
    if (picture_pending() && until_frame() == 0)
        present();
}

void WindowHost::settle_pointer()
{
    const bool wanted = machine().pointer_shown;
    const Clock::time_point now = Clock::now();
    if (wanted != pointer_wanted_) {
        pointer_wanted_ = wanted;
        pointer_since_ = now;
    }
    if (pointer_wanted_ != cursor_visible_ && now - pointer_since_ >= POINTER_SETTLE) {
        cursor_visible_ = pointer_wanted_;
        SDL_ShowCursor(cursor_visible_ ? SDL_ENABLE : SDL_DISABLE);
    }
}

}  // namespace plat
