// Screens for tovprint to print, drawn as tov draws a puzzle.
#pragma once

#include <string>
#include <vector>

#include "system/screen_image.h"

// A puzzle as tov shows it when it prints: the grid in colour 1 with every
// fifth line doubled, the clues of `picture` (rows of '#' filled and '.'
// empty) as 8 x 8 number blocks in colour 7, the palette dimmed. With
// `show_cells` the filled cells are drawn too, in colour 2.
plat::ScreenImage puzzle_screen(const std::vector<std::string>& picture, bool show_cells = false);

// A picture of the given size with a scattering of filled cells.
std::vector<std::string> patterned_picture(int rows, int cols);

void save_screen(const std::string& path, const plat::ScreenImage& screen);

// Any PNG: `palette` gives an indexed image, otherwise an RGB one.
void save_png(const std::string& path, int width, int height, bool palette);
