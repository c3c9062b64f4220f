#include "tovprint/fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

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

}  // namespace

Lettering::Lettering(std::string_view text, Weight weight)
{
    Pattern family = matched(weight, nullptr);
    FcCharSet* has = nullptr;
    if (family && FcPatternGetCharSet(family.get(), FC_CHARSET, 0, &has) != FcResultMatch)
        has = nullptr;
    CairoFontFace family_face = face_of(family.get(), weight);

    std::vector<Character> characters = characters_of(text);
    std::size_t i = 0;
    while (i < characters.size()) {
        const bool covered = !has || FcCharSetHasChar(has, characters[i].code);
        Run run{{}, nullptr};
        CharSet wanted(FcCharSetCreate());
        for (; i < characters.size() && covered == (!has || FcCharSetHasChar(has, characters[i].code)); ++i) {
            run.text += characters[i].bytes;
            FcCharSetAddChar(wanted.get(), characters[i].code);
        }
        if (covered)
            run.face.reset(cairo_font_face_reference(family_face.get()));
        else
            run.face = face_of(matched(weight, wanted.get()).get(), weight);
        runs_.push_back(std::move(run));
    }
}

}  // namespace tovprint
