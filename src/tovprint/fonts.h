// The type on a puzzle's page: DejaVu Sans, or what fontconfig offers in its
// place, laid out by Pango.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "tovprint/cairo_handles.h"

namespace tovprint {

enum class Weight { regular, bold };

// How a line reads: as its first letter of a script that has a direction
// says (right to left for a Hebrew title), or left to right whatever it
// holds, for a line of tovprint's own that quotes text.
enum class Reading { as_its_text, left_to_right };

// A line of UTF-8 text shaped by Pango and HarfBuzz, so that every script
// reads as it is written: Hebrew and Arabic right to left, Arabic letters
// joined. Each character is set in DejaVu Sans where it has it, the rest (a
// Japanese name, say) in the font fontconfig finds for them; a character no
// installed font has shows as a box with its code.
class Lettering {
public:
    Lettering(cairo_t* cr, std::string_view text, Weight weight, double points,
              Reading reading = Reading::as_its_text);

    // From the left end of the line to the right.
    double advance() const;
    // Draws the line with the left end of its baseline at (x, baseline).
    void show(cairo_t* cr, double x, double baseline) const;

private:
    PangoLayoutHandle layout_;
};

// The characters of `text` (valid UTF-8, as printed_text() gives it) that no
// installed font has, each once, in the text's order.
std::vector<char32_t> missing_characters(std::string_view text, Weight weight);

// The text as the page shows it: each byte that begins no UTF-8 character as
// U+FFFD, each control character written as "\xNN" of its code, as the
// messages write it, and the bidirectional controls it leaves unpaired
// dropped; it is set on one line whatever it holds.
std::string printed_text(std::string_view utf8);

// Before fontconfig starts: fontconfig takes its language from FC_LANG,
// LC_ALL, LC_CTYPE or LANG and echoes one it cannot read to standard error
// as it stands, escape sequences and all. A value holding anything but
// letters, digits and "_.@:-" is replaced in FC_LANG by what comes before
// the first such byte (its language), or by "en", fontconfig's own choice
// for a language it cannot read; any other value is left to fontconfig.
void settle_font_language();

// The face of the clue numbers: the family's, or the best font fontconfig
// finds for the digits.
CairoFontFace number_face();

}  // namespace tovprint
