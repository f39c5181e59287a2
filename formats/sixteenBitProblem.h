#pragma once

#include <string>

// Why a number written as text cannot be held as written in one of the
// game's 16-bit fields: `"abc" is not a number`, or `70000 does not fit 16
// bits (the low 16 bits are 4464)`; empty when it can (-32768 to 65535). The
// text is read as the C library reads a number: leading blanks, a sign, the
// digits up to the first other character.
std::string sixteenBitProblem(const std::string& text);
