// Reading a screen PNG: any form libpng writes of a screen reads the same,
// and a file built to inflate without end is read no further than the
// screen's last row.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "system/png.h"
#include "support/png_chunks.h"
#include "support/program.h"
#include "support/temp_dir.h"
#include "screens.h"

namespace {

const plat::ScreenImage& sample_screen()
{
    static const plat::ScreenImage screen = puzzle_screen(patterned_picture(12, 20), true);
    return screen;
}

// The screen written by libpng at `depth` bits a pixel, interlaced or not.
void save_screen_as(const std::string& path, const plat::ScreenImage& screen, int depth, bool interlaced)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, plat::SCREEN_WIDTH, plat::SCREEN_HEIGHT, depth, PNG_COLOR_TYPE_PALETTE,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color colours[plat::PALETTE_SIZE];
    for (int i = 0; i < plat::PALETTE_SIZE; ++i)
        colours[i] = {plat::channel(screen.palette[i].r), plat::channel(screen.palette[i].g),
                      plat::channel(screen.palette[i].b)};
    png_set_PLTE(png, info, colours, plat::PALETTE_SIZE);
    png_write_info(png, info);
    if (depth < 8)
        png_set_packing(png);
    std::vector<png_bytep> rows(plat::SCREEN_HEIGHT);
    for (int y = 0; y < plat::SCREEN_HEIGHT; ++y)
        rows[y] = const_cast<png_bytep>(&screen.plane[static_cast<std::size_t>(y) * plat::SCREEN_WIDTH]);
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

// The screen's rows followed, in the same compressed stream, by `gib` GiB of
// zero bytes: some 1 KB of file for every MiB they inflate to.
std::string inflating_screen(const plat::ScreenImage& screen, int gib)
{
    std::string raw;
    for (int y = 0; y < plat::SCREEN_HEIGHT; ++y) {
        raw += '\0';  // no filter
        raw.append(reinterpret_cast<const char*>(&screen.plane[static_cast<std::size_t>(y) * plat::SCREEN_WIDTH]),
                   plat::SCREEN_WIDTH);
    }
    z_stream z{};
    deflateInit(&z, 9);
    // The zeros after the rows fill the window, so that every later MiB of
    // zeros compresses to the same bytes.
    std::string stream = deflated(z, raw + std::string(64 << 10, '\0'), Z_SYNC_FLUSH);
    std::string mib = deflated(z, std::string(1 << 20, '\0'), Z_SYNC_FLUSH);
    for (int i = 0; i < (gib << 10); ++i)
        stream += mib;
    stream += deflated(z, "", Z_FINISH);
    deflateEnd(&z);

    std::string palette;
    for (const plat::Level& l : screen.palette)
        palette += {static_cast<char>(plat::channel(l.r)), static_cast<char>(plat::channel(l.g)),
                    static_cast<char>(plat::channel(l.b))};
    std::string file = "\x89PNG\r\n\x1a\n";
    file += chunk("IHDR", be32(plat::SCREEN_WIDTH) + be32(plat::SCREEN_HEIGHT) + std::string("\x08\x03\0\0\0", 5));
    file += chunk("PLTE", palette);
    for (std::size_t at = 0; at < stream.size(); at += 1 << 20)
        file += chunk("IDAT", stream.substr(at, 1 << 20));
    file += chunk("IEND", "");
    return file;
}

// Reads the screen in a child process that may use `seconds` of processor
// time: true when it read the sample screen, pixel for pixel.
bool reads_sample_within(const std::string& path, int seconds)
{
    pid_t pid = fork();
    if (pid == 0) {
        rlimit limit{static_cast<rlim_t>(seconds), static_cast<rlim_t>(seconds)};
        setrlimit(RLIMIT_CPU, &limit);
        auto screen = std::make_unique<plat::ScreenImage>();
        std::string error;
        bool same = plat::read_screen_png(path, *screen, error) && screen->plane == sample_screen().plane &&
                    screen->palette == sample_screen().palette;
        _exit(same ? 0 : 1);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

TEST(ScreenReading, EveryFormOfTheScreenReadsTheSame)
{
    TempDir dir;
    for (auto [depth, interlaced] : {std::pair{8, false}, std::pair{4, false}, std::pair{8, true}, std::pair{4, true}}) {
        SCOPED_TRACE(testing::Message() << depth << " bits" << (interlaced ? ", interlaced" : ""));
        save_screen_as(dir / "screen.png", sample_screen(), depth, interlaced);
        auto screen = std::make_unique<plat::ScreenImage>();
        std::string error;
        ASSERT_TRUE(plat::read_screen_png(dir / "screen.png", *screen, error)) << error;
        EXPECT_TRUE(screen->plane == sample_screen().plane);
        EXPECT_EQ(screen->palette, sample_screen().palette);
    }
}

TEST(ScreenReading, NothingAfterTheLastRowIsInflated)
{
    TempDir dir;
    // 8 GiB of zeros after the rows: inflating them all would take many
    // seconds; reading stops at the last row, a thousandth of that.
    write_file(dir / "inflating.png", inflating_screen(sample_screen(), 8));
    EXPECT_TRUE(reads_sample_within(dir / "inflating.png", 10));
}

TEST(ScreenReading, AFileThatIsNoWholeScreenSaysWhy)
{
    TempDir dir;
    save_screen(dir / "screen.png", sample_screen());
    std::string whole = read_file(dir / "screen.png");
    write_file(dir / "cut.png", whole.substr(0, whole.size() / 2));
    write_file(dir / "short.png", whole.substr(0, 5));
    // Chunks of no meaning to a screen before its rows, 18 MiB of them: the
    // reader gives up before reading them all.
    const std::size_t header = 8 + 12 + 13;  // the signature and IHDR
    std::string padding;
    for (int i = 0; i < 3; ++i)
        padding += chunk("zzZz", std::string(6 << 20, 'z'));
    write_file(dir / "padded.png", whole.substr(0, header) + padding + whole.substr(header));
    // A header a million pixels wide, beyond what libpng takes by default.
    write_file(dir / "wide.png", whole.substr(0, 8) + chunk("IHDR", be32(1000001) + be32(plat::SCREEN_HEIGHT) +
                                                                     std::string("\x08\x03\0\0\0", 5)) +
                                     whole.substr(header));
    const std::pair<std::string, std::string> cases[] = {
        {dir / "wide.png", dir / "wide.png: not a 640 x 400 indexed screen"},
        {dir / "cut.png", dir / "cut.png: the file ends before the screen's last row"},
        {dir / "padded.png", dir / "padded.png: more than 16 MiB before the screen's last row"},
        {dir / "short.png", dir / "short.png: not a PNG file"},
        {dir.path, dir.path + ": Is a directory"},
    };
    for (const auto& [path, message] : cases) {
        plat::ScreenImage screen;
        screen.plane[0] = 9;
        std::string error;
        EXPECT_FALSE(plat::read_screen_png(path, screen, error)) << path;
        EXPECT_EQ(error, message);
        EXPECT_EQ(screen.plane[0], 9) << "a screen not read is left as it was";
    }
}
