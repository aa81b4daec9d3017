#pragma once
// One-line failure messages, built the same way for every program: the cause
// kept whole and readable, a long path shortened in its middle, and nothing
// from a file or a name able to reach the terminal as a control sequence.
#include <cstddef>
#include <string>
#include <string_view>

namespace kit {

// `raw` with every byte outside printable ASCII shown as \xNN, so a stored
// name holding ESC [ 2 J or a newline is shown, never obeyed.
std::string printable(std::string_view raw);

// How a program frames its failure lines.
struct MessageStyle {
  std::string_view prefix;  // before the reason, given up first when room is short ("Error: ")
  std::string_view suffix;  // after it, always kept ("  Press a Key")
  std::size_t width;        // the whole line at most
};

// The line for `reason` ("Cannot write /x/A.HVX: No space left on device"):
// made printable, its final full stops and spaces dropped, its first letter
// capitalised, framed by the style. When it does not fit, the prefix goes
// first, then paths (words holding "/") are shortened in their middle, the
// longest first, down to "..." and the file name, and below that only when
// it makes the cause fit. A reason too long even so keeps the file names and
// is cut after a whole word, marked "...".
std::string failureLine(std::string_view reason, const MessageStyle& style);

}  // namespace kit
