#pragma once
// Turns the bytes a terminal sends into the programs' key codes. Pure: the
// terminal backend feeds it what it read, tests feed it tables of sequences.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct DecodedKey {
  enum Kind {
    Key,         // `code` is a key code, `length` bytes were used
    Ignored,     // a sequence that is no key of ours (focus report, mouse release...)
    Incomplete,  // the bytes may be the start of a longer sequence: read more
  };
  Kind kind = Ignored;
  int code = 0;
  std::size_t length = 0;
  bool operator==(const DecodedKey&) const = default;
};

class KeyDecoder {
 public:
  // Knows the common xterm, tmux/screen, rxvt and Linux console sequences.
  KeyDecoder();

  // Adds (or overrides) one sequence, e.g. a key string read from terminfo.
  void add(std::string sequence, int code);

  // Decodes the key at the start of `bytes`. Whatever the bytes, it never
  // throws: the terminal sends what it likes.
  DecodedKey decode(std::string_view bytes) const noexcept;
  // What `bytes` mean when decode() said Incomplete and no more bytes came
  // in time: a lone Esc is the Esc key. Never Incomplete.
  DecodedKey decodeStalled(std::string_view bytes) const noexcept;

 private:
  struct Entry {
    std::string sequence;
    int code;
  };
  std::vector<Entry> table_;
};

// decode() of a KeyDecoder with the built-in sequences only.
DecodedKey decodeKeySequence(std::string_view bytes) noexcept;

}  // namespace platform
