// Files and texts the end-to-end tests share.
#pragma once

#include <string>

#include "support/tov_headless.h"

inline const std::string BANNER = "Tovarin version 2.30.  A nonogram maker, editor and player.\n";

// The cup: 6 columns, 3 rows.
//   ##..##
//   .####.
//   ..##..
inline const std::string CUP_DAT = "cup.dat\r\n  6,  3\r\n5050\r\n1540\r\n0500\r\nsample\r\n";
inline const std::string CUP_NUM =
    "cup.num\r\n  6,  3\r\n2 2 0\r\n4 0\r\n2 0\r\n1 0\r\n2 0\r\n2 0\r\n2 0\r\n2 0\r\n1 0\r\nsample\r\n";
// The clicks that draw the cup.
inline std::string drawcup()
{
    std::string s;
    for (auto [c, r] : {std::pair{0, 0}, {1, 0}, {4, 0}, {5, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {2, 2}, {3, 2}})
        s += clickcell(c, r);
    return s;
}

inline const std::string ASKSAVE = "ファイルに記録しますか? (y/n)\n";
inline const std::string ASKPRINT = "印刷しますか? (y/n)\n";
