#pragma once

#include <string>

// The text made safe to print on a terminal, on one line: control bytes
// (C0, DEL, and C1 in its UTF-8 form) and bytes that are no part of valid
// UTF-8 become \xHH, a backslash becomes \\; other UTF-8 text stays readable.
// `keep` leaves backslashes alone, for text whose quotes were escaped where
// it was made (a reader's warning about a line): escaped again they would
// read as \\xff.
enum class eBackslash { escape, keep };
std::string escapeControl(const std::string& text, eBackslash backslash = eBackslash::escape);
