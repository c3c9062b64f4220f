/*
 * Runs poppler's pdftotext and pdfinfo and picks words, letters or the page count out of what they
 * print. words_of reads the line-by-line -bbox output, and page_text joins its result for one
 * page; letters_of and page_count each make a run of their own. A missing tool or a failing run is
 * recorded as a test failure, but the functions still return what they could read.
 */
#include "page_text.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "tovprint/process.h"
#include "support/program.h"
#include "support/temp_dir.h"
#include "system/program_search.h"

namespace {

std::string program(const char* name)
{
    std::string path = plat::find_program(name).path;
    EXPECT_FALSE(path.empty()) << name << " (poppler-utils) is needed";
    return path;
}

// pdftotext writes the five XML escapes in words.
std::string unescaped(std::string text)
{
    // The ampersand comes last: "&amp;lt;" must end as the text "&lt;", and undoing "&amp;" first
    // would turn it into "<".
    const std::pair<const char*, const char*> escapes[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (auto [escape, plain] : escapes)
        for (std::size_t at; (at = text.find(escape)) != std::string::npos;)
            text.replace(at, std::string_view(escape).size(), plain);
    return text;
}

}  // namespace

std::vector<Word> words_of(const std::string& pdf)
{
    Ran ran = run({program("pdftotext"), "-bbox", pdf, "-"});
    EXPECT_EQ(ran.status, 0) << ran.describe();
    const std::regex word_line(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">(.*)</word>)re");
    std::vector<Word> words;
    int page = 0;
    std::istringstream lines(ran.out);
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch m;
        // Each page's words follow its opening tag, so the running count is their page number, the
        // first being 1.
        if (line.find("<page ") != std::string::npos)
            ++page;
        else if (std::regex_search(line, m, word_line))
            words.push_back({unescaped(m[5]), page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]),
                             std::stod(m[4])});
    }
    return words;
}

std::string page_text(const std::vector<Word>& words, int page)
{
    std::string text;
    for (const Word& word : words)
        if (word.page == page)
            text += (text.empty() ? "" : " ") + word.text;
    return text;
}

std::string letters_of(const std::string& pdf)
{
    Ran ran = run({program("pdftotext"), pdf, "-"});
    EXPECT_EQ(ran.status, 0) << ran.describe();
    std::string letters;
    // Works on bytes: a direction mark is three bytes, skipped by at += 2 and the loop's own step.
    // Other characters starting with E2 80 are kept.
    for (std::size_t at = 0; at < ran.out.size(); ++at) {
        const char ch = ran.out[at];
        // U+202A to U+202E: E2 80 AA to E2 80 AE.
        if (ran.out.compare(at, 2, "\xE2\x80") == 0 && at + 2 < ran.out.size() &&
            static_cast<unsigned char>(ran.out[at + 2]) >= 0xAA && static_cast<unsigned char>(ran.out[at + 2]) <= 0xAE)
            at += 2;
        else if (ch != ' ' && ch != '\n' && ch != '\f')
            letters += ch;
    }
    return letters;
}

int page_count(const std::string& pdf)
{
    Ran ran = run({program("pdfinfo"), pdf});
    EXPECT_EQ(ran.status, 0) << ran.describe();
    std::smatch m;
    const std::regex pages(R"(Pages:\s+([0-9]+))");
    return std::regex_search(ran.out, m, pages) ? std::stoi(m[1]) : 0;
}
