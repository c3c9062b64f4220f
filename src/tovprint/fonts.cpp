#include "tovprint/fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>

namespace tovprint {

namespace {

constexpr const char* FAMILY = "DejaVu Sans";

struct FcDestroy {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
    void operator()(FcCharSet* set) const { FcCharSetDestroy(set); }
};
using Pattern = std::unique_ptr<FcPattern, FcDestroy>;
using CharSet = std::unique_ptr<FcCharSet, FcDestroy>;

// The best font of the family for the weight; with `wanted`, the best for
// those characters, since fontconfig weighs the characters covered before
// the family. Null when fontconfig has none at all.
Pattern matched(Weight weight, const FcCharSet* wanted)
{
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(FAMILY));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight == Weight::bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    if (wanted)
        FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    return Pattern(FcFontMatch(nullptr, pattern.get(), &result));
}

CairoFontFace face_of(FcPattern* match, Weight weight)
{
    if (!match)
        return CairoFontFace(cairo_toy_font_face_create(
            "sans-serif", CAIRO_FONT_SLANT_NORMAL,
            weight == Weight::bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL));
    return CairoFontFace(cairo_ft_font_face_create_for_pattern(match));
}

struct Character {
    FcChar32 code;
    std::string_view bytes;
};

// A byte that begins no UTF-8 character is left out.
std::vector<Character> characters_of(std::string_view text)
{
    std::vector<Character> characters;
    std::size_t at = 0;
    while (at < text.size()) {
        FcChar32 code = 0;
        int length = FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data() + at), &code,
                                  static_cast<int>(text.size() - at));
        if (length <= 0) {
            ++at;
            continue;
        }
        characters.push_back({code, text.substr(at, static_cast<std::size_t>(length))});
        at += static_cast<std::size_t>(length);
    }
    return characters;
}

// A font fontconfig found, and the characters it has; with no font found
// at all, cairo's own sans-serif, taken to have every character.
struct Font {
    Pattern pattern;
    FcCharSet* has = nullptr;  // the pattern's own
    CairoFontFace face;

    Font(Pattern found, Weight weight) : pattern(std::move(found)), face(face_of(pattern.get(), weight))
    {
        if (pattern && FcPatternGetCharSet(pattern.get(), FC_CHARSET, 0, &has) != FcResultMatch)
            has = nullptr;
    }
    bool covers(FcChar32 code) const { return !has || FcCharSetHasChar(has, code); }
};

}  // namespace

Lettering::Lettering(std::string_view text, Weight weight)
{
    const Font family(matched(weight, nullptr), weight);
    std::vector<std::unique_ptr<Font>> others;
    auto other = [&](const FcCharSet* wanted) -> const Font& {
        others.push_back(std::make_unique<Font>(matched(weight, wanted), weight));
        return *others.back();
    };

    // The font of each character: the family's, else its run's, else its own.
    const std::vector<Character> characters = characters_of(text);
    std::vector<const Font*> font_of(characters.size(), &family);
    std::size_t i = 0;
    while (i < characters.size()) {
        if (family.covers(characters[i].code)) {
            ++i;
            continue;
        }
        std::size_t end = i;
        CharSet wanted(FcCharSetCreate());
        for (; end < characters.size() && !family.covers(characters[end].code); ++end)
            FcCharSetAddChar(wanted.get(), characters[end].code);
        const Font& run = other(wanted.get());
        for (; i < end; ++i) {
            const FcChar32 code = characters[i].code;
            font_of[i] = &run;
            if (run.covers(code))
                continue;
            CharSet alone(FcCharSetCreate());
            FcCharSetAddChar(alone.get(), code);
            const Font& own = other(alone.get());
            if (own.covers(code))
                font_of[i] = &own;
            else if (std::find(missing_.begin(), missing_.end(), code) == missing_.end())
                missing_.push_back(code);
        }
    }

    for (std::size_t k = 0; k < characters.size(); ++k) {
        if (k == 0 || font_of[k] != font_of[k - 1])
            runs_.push_back({{}, CairoFontFace(cairo_font_face_reference(font_of[k]->face.get()))});
        runs_.back().text += characters[k].bytes;
    }
}

}  // namespace tovprint
