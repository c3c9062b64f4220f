// Messages in the reader's language, through GNU gettext. The programs' own
// texts are the message ids; a catalogue in po/ gives them in another
// language (share/locale/LANG/LC_MESSAGES/tovarin.mo).
#pragma once

#include <cstddef>
#include <cstdarg>
#include <string>
#include <string_view>

namespace plat {

// The locale variables, as the environment gives them (an unset variable is
// the empty text, as an empty one counts as unset).
struct LocaleVariables {
    std::string_view language, lc_all, lc_messages, lang;
};

// The catalogue the variables ask for ("en", "ja"), or the empty text for the
// programs' own texts. The rule is GNU gettext's: the locale for messages is
// the first set of LC_ALL, LC_MESSAGES and LANG; under C or POSIX, or none,
// LANGUAGE is ignored and the own texts are shown. Otherwise the first entry
// of LANGUAGE (a list separated by ":") that names a language with a
// catalogue, or C, decides; when none does, the locale does: its language's
// catalogue, the own texts under C.UTF-8, and English for a language that has
// no catalogue.
std::string wanted_catalogue(const LocaleVariables& variables);

// Chooses the language from the environment and, when it has a catalogue,
// makes gettext read it from `localedir` (empty: share/locale beside the
// program's folder, as installed or in the build tree, else the installed
// one). Called once at start, before any thread; until then, and when the
// own texts are chosen, translated() gives every text as it is. A program
// whose own texts are in `own_language` ("ja") reads no catalogue when that
// language is chosen: it speaks as it does without one, the system's reasons
// included.
void start_messages(const std::string& localedir = {}, std::string_view own_language = {});

// The text in the chosen language: the catalogue's translation, or the text
// itself.
__attribute__((format_arg(1))) const char* translated(const char* text);
// The same for a text about `count` things, in the form the language uses
// for that count (`one` is the English form for 1, `many` for the others).
__attribute__((format_arg(1))) __attribute__((format_arg(2))) const char* translated_plural(const char* one,
                                                                                           const char* many,
                                                                                           unsigned long count);

// printf into a string, for messages whose format comes from the catalogue.
__attribute__((format(printf, 1, 2))) std::string formatted(const char* format, ...);
// The same from a list of arguments, for a function that takes its own.
__attribute__((format(printf, 1, 0))) std::string vformatted(const char* format, std::va_list args);

}  // namespace plat

// A text for the catalogue, given in the reader's language.
#define _(text) plat::translated(text)
// A text for the catalogue, given as it is here and translated where it is
// used (a table of texts).
#define N_(text) text
