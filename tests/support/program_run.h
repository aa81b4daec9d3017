#pragma once
// Test support for walks of a built program: one cell of the pseudo-terminal's
// screen, and a run of the program on the command line.
#include <initializer_list>
#include <string>

#include "common/lines.h"
#include "tests/harness/pty_harness.h"
#include "tests/support/run_program.h"

namespace test_support {

// The character at column 1-80 of row 1-25 of the session's screen.
inline char32_t cellAt(const harness::PtySession& s, int column, int row) {
  const std::string text = s.row(row);
  int at = 1;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    if (at == column) return c;
    ++at;
    i += length;
  }
  return U' ';
}

// What the built program left on its streams, under the walks' name for it.
using Outcome = ProgramRun;

// Lines each ended by CR LF, as the data files and the printer have them.
inline std::string crlfLines(std::initializer_list<std::string> lines) { return common::printerBytes(lines); }

}  // namespace test_support
