// The graphics calls the program draws with, in the manner of the BGI library
// on the PC-9801: coordinates are screen pixels from the top left corner,
// drawing outside the 640 x 400 screen is clipped.
#pragma once

inline constexpr int DETECT = 0;
inline constexpr int SOLID_FILL = 1;

// The display driver linked into the program.
void PC98_driver();

// Chooses and starts the host. Negative when no display can be driven.
int registerbgidriver(void (*driver)());
// Opens the screen: every pixel colour 0, the palette at its start levels.
void initgraph(int* driver, int* mode, const char* path);

void setcolor(int colour);
// One pixel wide, both end points included.
void line(int x1, int y1, int x2, int y2);
// Pattern 1 is a solid fill in `colour`.
void setfillstyle(int pattern, int colour);
// 8 bytes, one a pixel row, bit 7 leftmost; laid from the screen's origin.
// 0 bits paint colour 0.
void setfillpattern(const char* pattern, int colour);
// Every pixel with left <= x <= right and top <= y <= bottom; no outline.
void bar(int left, int top, int right, int bottom);
// Levels 0 to 15; pixels already drawn in `colour` change with it.
void setrgbpalette(int colour, int red, int green, int blue);

int getpixel(int x, int y);
