/*
 * Shapes a line of text with Pango, measures and draws it, and finds the characters no font can
 * show. Lettering and missing_characters() build their layouts through the same laid_out(), so the
 * check sees the family, weight and single line that the drawing uses. printed_text() prepares
 * text beforehand, since missing_characters() walks it as valid UTF-8. settle_font_language()
 * changes the environment fontconfig reads, so it has to run before any of the others starts
 * fontconfig.
 */
#include "tovprint/fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "system/terminal_text.h"
#include "tovprint/bidi_text.h"

namespace tovprint {

namespace {

// Shared by the Pango text and the clue numbers' pattern, so both ask for the same family.
constexpr const char* FAMILY = "DejaVu Sans";

PangoFont font_of(Weight weight, double points)
{
    PangoFont font(pango_font_description_new());
    pango_font_description_set_family(font.get(), FAMILY);
    pango_font_description_set_weight(font.get(), weight == Weight::bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font.get(), PANGO_STYLE_NORMAL);
    // An absolute size is in the context's own units, with no resolution applied: 12 becomes 12 *
    // 1024 = 12288 Pango units, which is 12 cairo units. The plain size call would scale by the
    // font map's resolution.
    pango_font_description_set_absolute_size(font.get(), points * PANGO_SCALE);
    return font;
}

// One line however the text breaks: a paragraph separator in it is shown,
// not taken.
PangoLayoutHandle laid_out(PangoContext* context, std::string_view text, Weight weight, double points)
{
    PangoLayoutHandle layout(pango_layout_new(context));
    pango_layout_set_single_paragraph_mode(layout.get(), TRUE);
    const PangoFont font = font_of(weight, points);
    pango_layout_set_font_description(layout.get(), font.get());
    // The length is passed because a string_view need not end in a NUL. Pango copies the text and
    // the font description, so neither has to outlive this call.
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    return layout;
}

}  // namespace

Lettering::Lettering(cairo_t* cr, std::string_view text, Weight weight, double points, Reading reading)
{
    PangoContextHandle context(pango_cairo_create_context(cr));
    // Glyphs where the font puts them, not moved to whole units: a PDF page
    // has no pixels.
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    // The fallback direction: it holds for a text with no directional letter, such as "12 - 5",
    // and for every text once auto_dir is off below.
    pango_context_set_base_dir(context.get(), PANGO_DIRECTION_LTR);
    layout_ = laid_out(context.get(), text, weight, points);
    pango_layout_set_auto_dir(layout_.get(), reading == Reading::as_its_text);
}

double Lettering::advance() const
{
    // The logical box counts spaces at the ends, which the ink box would drop. A width of 5120
    // Pango units returns 5.0.
    PangoRectangle logical;
    pango_layout_get_extents(layout_.get(), nullptr, &logical);
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

void Lettering::show(cairo_t* cr, double x, double baseline) const
{
    // Pango draws from the layout's top left corner, so the baseline's depth below the top is
    // taken off first: for a baseline at 100 and a depth of 11264 units (11), the layout starts at
    // y = 89.
    cairo_move_to(cr, x, baseline - static_cast<double>(pango_layout_get_baseline(layout_.get())) / PANGO_SCALE);
    pango_cairo_show_layout(cr, layout_.get());
}

std::vector<char32_t> missing_characters(std::string_view text, Weight weight)
{
    // No cairo context is needed, as nothing is drawn; the size of 12 below just gives the layout
    // a font to look glyphs up in.
    PangoContextHandle context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const PangoLayoutHandle layout = laid_out(context.get(), text, weight, 12);
    std::vector<char32_t> missing;
    if (pango_layout_get_unknown_glyphs_count(layout.get()) == 0)
        return missing;
    // Pango gives a character that no font has the glyph of its code with the
    // unknown flag.
    std::vector<char32_t> unknown;
    const PangoRuns runs(pango_layout_get_iter(layout.get()));
    do {
        // The iterator already stands on the first run, hence the do loop, and it gives a null run
        // at the end of a line. Clearing the flag leaves the code point: 0x1001F600 becomes
        // 0x1F600.
        if (const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs.get()))
            for (int i = 0; i < run->glyphs->num_glyphs; ++i)
                if (const PangoGlyph glyph = run->glyphs->glyphs[i].glyph; glyph & PANGO_GLYPH_UNKNOWN_FLAG)
                    unknown.push_back(glyph & ~PANGO_GLYPH_UNKNOWN_FLAG);
    } while (pango_layout_iter_next_run(runs.get()));
    // The runs go in the order they are drawn, right to left in Hebrew; the
    // characters are named in the text's.
    auto holds = [](const std::vector<char32_t>& codes, char32_t code) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    // Steps by each character's lead byte, so malformed UTF-8 could carry the pointer past the
    // end. With x and y both missing, "xyx" gives x, y.
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at))
        if (const char32_t code = g_utf8_get_char(at); holds(unknown, code) && !holds(missing, code))
            missing.push_back(code);
    return missing;
}

std::string printed_text(std::string_view utf8)
{
    // Repaired first, so that the two steps after it read whole characters.
    const GText valid(g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size())));
    return paired_bidi_only(plat::visible_utf8(valid.get()));
}

void settle_font_language()
{
    // The variables in the order fontconfig reads them; an LC_CTYPE of
    // "UTF-8" alone names no language, and fontconfig passes over it.
    const char* value = nullptr;
    // The first variable that is set and not empty decides, and later ones are not looked at: with
    // LC_ALL empty and LANG "he_IL.UTF-8", LANG's value is taken.
    for (const char* name : {"FC_LANG", "LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* set = std::getenv(name);
        if (set && *set && !(std::string_view(name) == "LC_CTYPE" && std::string_view(set) == "UTF-8")) {
            value = set;
            break;
        }
    }
    if (!value)
        return;
    const std::string_view language(value);
    const std::size_t end = language.find_first_not_of(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_.@:-");
    if (end == std::string_view::npos)
        return;
    // Copied before setenv, because the value may be FC_LANG's own string, which setenv replaces.
    // "de" followed by an escape sequence is kept as "de"; a value that starts with a refused byte
    // leaves nothing and becomes "en".
    const std::string kept(language.substr(0, end));
    setenv("FC_LANG", kept.empty() ? "en" : kept.c_str(), 1);
}

CairoFontFace number_face()
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(FAMILY));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // fontconfig weighs the characters covered before the family.
    FcCharSet* digits = FcCharSetCreate();
    for (FcChar32 digit = '0'; digit <= '9'; ++digit)
        FcCharSetAddChar(digits, digit);
    // The pattern holds its own reference to the set, so ours is released at once.
    FcPatternAddCharSet(pattern, FC_CHARSET, digits);
    FcCharSetDestroy(digits);
    // FcFontMatch expects both substitutions to have been made: the configuration's rules first,
    // then defaults for whatever is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return CairoFontFace(cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL));
    // cairo takes its own reference to the pattern, so the match can be released while the face
    // lives on.
    CairoFontFace face(cairo_ft_font_face_create_for_pattern(match));
    FcPatternDestroy(match);
    return face;
}

}  // namespace tovprint
