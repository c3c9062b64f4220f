#include "platform/window_input.h"

#include <optional>

#include "system/encoding.h"

namespace plat {

namespace {

// The Enter that commits a composition may reach us as a key press after the
// committed text; one this close to the commit belongs to the input method.
constexpr std::uint32_t COMMIT_ENTER_MS = 100;

int utf8_length(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;  // a stray continuation byte stands alone and is refused
}

}  // namespace

void KeyTranslator::text(std::string_view utf8, std::uint32_t time_ms, std::string& refused)
{
    // Text while composing, or just after the composition closed, is its commit.
    committed_ = composing_ || (committed_ && time_ms - commit_time_ <= COMMIT_ENTER_MS);
    commit_time_ = time_ms;
    composing_ = false;
    partial_.append(utf8);
    std::size_t at = 0;
    while (at < partial_.size()) {
        const int length = utf8_length(static_cast<unsigned char>(partial_[at]));
        if (at + length > partial_.size())
            break;
        const std::string_view character(partial_.data() + at, length);
        const std::optional<std::string> sjis = utf8_to_sjis(character);
        if (sjis && !sjis->empty())
            keys_.insert(keys_.end(), sjis->begin(), sjis->end());
        else
            refused.append(character);
        at += length;
    }
    partial_.erase(0, at);
}

void KeyTranslator::editing(std::string_view composition, std::uint32_t time_ms)
{
    if (composing_ && composition.empty()) {
        committed_ = true;
        commit_time_ = time_ms;
    }
    composing_ = !composition.empty();
}

void KeyTranslator::special(SpecialKey key, std::uint32_t time_ms)
{
    // While the input method composes, these keys edit its composition.
    if (composing_)
        return;
    if (key == SpecialKey::enter && committed_ && time_ms - commit_time_ <= COMMIT_ENTER_MS) {
        committed_ = false;
        return;
    }
    committed_ = false;
    switch (key) {
    case SpecialKey::enter: keys_.push_back(0x0D); break;
    case SpecialKey::backspace: keys_.push_back(0x08); break;
    case SpecialKey::tab: keys_.push_back(0x09); break;
    case SpecialKey::escape: keys_.push_back(0x1B); break;
    }
}

void KeyTranslator::control(char letter)
{
    if (letter >= 'a' && letter <= 'z')
        letter = static_cast<char>(letter - 'a' + 'A');
    if (letter >= 'A' && letter <= 'Z')
        keys_.push_back(static_cast<std::uint8_t>(letter - 'A' + 1));
}

}  // namespace plat
