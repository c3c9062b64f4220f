#include "system/language.h"

#include <libintl.h>

#include <array>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace plat {

namespace {

constexpr const char* DOMAIN = "tovarin";

// The languages po/ has a catalogue for. Japanese holds the companion
// programs' texts; tov's own are Japanese already.
constexpr std::array<std::string_view, 2> CATALOGUES = {"en", "ja"};

// The language for every locale that names one without a catalogue.
constexpr std::string_view FALLBACK = "en";

bool translating = false;

// "en_US.UTF-8@euro" is the language "en".
std::string_view language_of(std::string_view name) { return name.substr(0, name.find_first_of("_.@")); }

bool has_catalogue(std::string_view language)
{
    for (std::string_view c : CATALOGUES)
        if (c == language)
            return true;
    return false;
}

std::string_view environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string installed_localedir()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // bin/../share/locale as installed; the build tree keeps the
        // programs one folder down too, beside its share/locale.
        const std::filesystem::path beside = program.parent_path().parent_path() / "share" / "locale";
        if (std::filesystem::is_directory(beside, error))
            return beside.string();
    }
    return TOV_INSTALL_LOCALEDIR;
}

}  // namespace

std::string wanted_catalogue(const LocaleVariables& variables)
{
    std::string_view locale = !variables.lc_all.empty()        ? variables.lc_all
                              : !variables.lc_messages.empty() ? variables.lc_messages
                                                               : variables.lang;
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return {};
    std::string_view list = variables.language;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        // gettext stops at C and shows the own texts; other languages with
        // no catalogue are passed over.
        if (entry == "C" || entry == "POSIX")
            return {};
        if (has_catalogue(language_of(entry)))
            return std::string(language_of(entry));
    }
    const std::string_view language = language_of(locale);
    if (language == "C" || language == "POSIX")
        return {};
    // A reader of another language reads English sooner than Japanese.
    return std::string(has_catalogue(language) ? language : FALLBACK);
}

void start_messages(const std::string& localedir, std::string_view own_language)
{
    const std::string catalogue = wanted_catalogue(
        {environment("LANGUAGE"), environment("LC_ALL"), environment("LC_MESSAGES"), environment("LANG")});
    if (catalogue.empty() || catalogue == own_language)
        return;
    // gettext reads a catalogue only under a locale other than C. The one the
    // environment names may not be installed; C.UTF-8 always is. Only the
    // messages' category changes: the programs read and write bytes as they
    // are, under every locale.
    if (!std::setlocale(LC_MESSAGES, "C.UTF-8") && !std::setlocale(LC_MESSAGES, "C.utf8") &&
        !std::setlocale(LC_MESSAGES, ""))
        return;
    // LANGUAGE then names the catalogue whatever the locale is, for the
    // system's own messages (strerror) too, and a program started from here
    // (the print program) makes the same choice.
    setenv("LANGUAGE", catalogue.c_str(), 1);
    const std::string dir = localedir.empty() ? installed_localedir() : localedir;
    bindtextdomain(DOMAIN, dir.c_str());
    bind_textdomain_codeset(DOMAIN, "UTF-8");
    // The system's reasons (strerror) in the chosen language come in UTF-8
    // too: under the C locale's character set they would be question marks.
    bind_textdomain_codeset("libc", "UTF-8");
    translating = true;
}

const char* translated(const char* text)
{
    // The empty message id is the catalogue's header.
    if (!translating || !text || !*text)
        return text;
    return dgettext(DOMAIN, text);
}

const char* translated_plural(const char* one, const char* many, unsigned long count)
{
    if (!translating)
        return count == 1 ? one : many;
    return dngettext(DOMAIN, one, many, count);
}

std::string vformatted(const char* format, std::va_list args)
{
    std::va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, again);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(again);
    return text;
}

std::string formatted(const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    std::string text = vformatted(format, args);
    va_end(args);
    return text;
}

}  // namespace plat
