#pragma once
// Code page 437, the character set of the screens and the data files' texts,
// and its Unicode: one table for the terminal, the PDF and the file picker.
#include <cstdint>
#include <string>
#include <string_view>

namespace common {

// Unicode for each code page 437 byte (0-255), as UTF-8.
std::string_view cp437ToUtf8(std::uint8_t ch);
char32_t cp437ToUnicode(std::uint8_t ch);
// The same in plain ASCII where the byte only draws: frames of every line
// style as "+-|", the shades and blocks as spaces, the arrows and marks as
// the nearest ASCII sign. Letters and signs of text stay as cp437ToUtf8 has
// them, so what was typed or stored shows as it is.
std::string_view cp437ToPlain(std::uint8_t ch);
// The code page 437 byte for a Unicode character, or '?' when there is none.
std::uint8_t unicodeToCp437(char32_t u);
// The UTF-8 bytes of one Unicode character.
std::string encodeUtf8(char32_t u);

}  // namespace common
