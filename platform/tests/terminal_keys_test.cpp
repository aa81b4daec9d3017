/*
 * Checks how bytes from a terminal become key codes. The decoder looks at the start of the input
 * and answers with a kind, a code and the number of bytes used: a key, something to skip, or a
 * request for more bytes. When no more bytes come, the caller asks again through the stalled form,
 * which has to settle on an answer. The shared table of sequences drives both the test of whole
 * sequences and the test of their prefixes, so a row added there is covered by both.
 */
#include "platform/terminal_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"

namespace platform {
namespace {

struct Case {
  // Only names the row in failure messages; the decoder never sees it.
  const char* terminal;
  // Literals such as "\x1b" "e" are written in two parts because e is a hex digit and would
  // otherwise be read as part of the escape.
  std::string bytes;
  int code;
};

// What each terminal family sends for the keys the programs use, and the
// code the programs must see for it.
const Case kKeys[] = {
    {"xterm", "\x1bOP", key::F1},        {"xterm", "\x1bOQ", key::F2},
    {"xterm", "\x1bOR", key::F3},        {"xterm", "\x1bOS", key::F4},
    {"xterm", "\x1b[15~", key::F5},      {"xterm", "\x1b[17~", key::F6},
    {"xterm", "\x1b[18~", key::F7},      {"xterm", "\x1b[19~", key::F8},
    {"xterm", "\x1b[20~", key::F9},      {"xterm", "\x1b[21~", key::F10},
    {"xterm", "\x1b[A", key::Up},        {"xterm", "\x1b[B", key::Down},
    {"xterm", "\x1b[C", key::Right},     {"xterm", "\x1b[D", key::Left},
    {"xterm app", "\x1bOA", key::Up},    {"xterm app", "\x1bOB", key::Down},
    {"xterm app", "\x1bOC", key::Right}, {"xterm app", "\x1bOD", key::Left},
    {"xterm", "\x1b[H", key::Home},      {"xterm", "\x1b[F", key::End},
    {"xterm app", "\x1bOH", key::Home},  {"xterm app", "\x1bOF", key::End},
    {"xterm", "\x1b[5~", key::PgUp},     {"xterm", "\x1b[6~", key::PgDn},
    {"xterm", "\x1b[2~", key::Ins},      {"xterm", "\x1b[3~", key::Del},
    {"xterm", "\x1b[Z", key::ShiftTab},  {"xterm", "\x1b" "e", key::AltE},
    {"xterm", "\x1b" "d", key::AltD},    {"xterm caps", "\x1b" "E", key::AltE},
    {"xterm caps", "\x1b" "D", key::AltD},
    {"xterm", "\x1b[1;5D", key::CtrlLeft},  {"xterm", "\x1b[1;5C", key::CtrlRight},
    {"xterm", "\x1b[1;5H", key::CtrlHome},  {"xterm", "\x1b[1;5F", key::CtrlEnd},
    {"xterm shift", "\x1b[1;2A", key::Up},  {"xterm ctrl+shift", "\x1b[1;6D", key::CtrlLeft},
    {"xterm shift F1", "\x1b[1;2P", key::F1},
    {"tmux/screen", "\x1b[1~", key::Home},  {"tmux/screen", "\x1b[4~", key::End},
    {"tmux", "\x1b[1;5~", key::CtrlHome},   {"tmux", "\x1b[4;5~", key::CtrlEnd},
    {"rxvt", "\x1b[7~", key::Home},         {"rxvt", "\x1b[8~", key::End},
    {"rxvt", "\x1b[11~", key::F1},          {"rxvt", "\x1b[12~", key::F2},
    {"rxvt", "\x1b[13~", key::F3},          {"rxvt", "\x1b[14~", key::F4},
    {"rxvt", "\x1bOd", key::CtrlLeft},      {"rxvt", "\x1bOc", key::CtrlRight},
    {"rxvt", "\x1b[7^", key::CtrlHome},     {"rxvt", "\x1b[8^", key::CtrlEnd},
    {"rxvt shift", "\x1b[a", key::Up},
    {"linux", "\x1b[[A", key::F1},          {"linux", "\x1b[[B", key::F2},
    {"linux", "\x1b[[C", key::F3},          {"linux", "\x1b[[D", key::F4},
    {"linux", "\x1b[[E", key::F5},
    {"any", "\r", key::Enter},              {"any", "\n", key::Enter},
    {"any", "\t", key::Tab},                {"any", "\x7f", key::Backspace},
    {"any", "\x08", key::Backspace},        {"keypad", "\x1bOM", key::Enter},
    {"any", "a", 'a'},                      {"any", "Z", 'Z'},
    {"any", " ", ' '},                      {"any", "~", '~'},
    // SGR mouse: left and right press, wheel; modifiers held change nothing.
    {"mouse", "\x1b[<0;10;5M", key::MouseLeftButton},
    {"mouse", "\x1b[<2;1;1M", key::MouseRightButton},
    {"mouse", "\x1b[<64;40;12M", key::MouseUp},
    {"mouse", "\x1b[<65;40;12M", key::MouseDown},
    {"mouse", "\x1b[<16;3;3M", key::MouseLeftButton},
    // Legacy mouse report: button byte 32 + button, then column and row.
    {"mouse x10", std::string("\x1b[M") + char(32) + char(33) + char(33), key::MouseLeftButton},
    {"mouse x10", std::string("\x1b[M") + char(34) + char(40) + char(40), key::MouseRightButton},
    {"mouse x10", std::string("\x1b[M") + char(96) + char(40) + char(40), key::MouseUp},
};

// Modifiers are part of the sequence: in "\x1b[1;6D" the 6 is 1 plus 1 for Shift plus 4 for Ctrl.
// Shift is dropped and Ctrl counts, so the result is CtrlLeft with 6 bytes used.
TEST(KeyDecoder, EverySequenceGivesItsCodeAndUsesAllItsBytes) {
  for (const Case& c : kKeys) {
    SCOPED_TRACE(std::string(c.terminal) + " sequence of " + std::to_string(c.bytes.size()) + " bytes, want " +
                 std::to_string(c.code));
    EXPECT_EQ(decodeKeySequence(c.bytes), (DecodedKey{DecodedKey::Key, c.code, c.bytes.size()}));
    // Followed by more input, the key still ends where its sequence ends.
    EXPECT_EQ(decodeKeySequence(c.bytes + "x"), (DecodedKey{DecodedKey::Key, c.code, c.bytes.size()}));
  }
}

// Answering too early would turn the rest of a sequence into typed characters. "\x1b[M" must wait
// for three more bytes of a mouse report, and "\x1b[[" for the letter of a Linux function key.
// One-byte keys have no proper prefix and add no checks.
TEST(KeyDecoder, EveryProperPrefixOfAnEscapeSequenceAsksForMore) {
  for (const Case& c : kKeys) {
    for (std::size_t n = 1; n < c.bytes.size(); ++n) {
      SCOPED_TRACE(std::string(c.terminal) + " prefix of " + std::to_string(n) + " bytes, code " +
                   std::to_string(c.code));
      EXPECT_EQ(decodeKeySequence(c.bytes.substr(0, n)).kind, DecodedKey::Incomplete);
    }
  }
}

TEST(KeyDecoder, LoneEscIsEscOnceNoMoreBytesCome) {
  KeyDecoder d;
  EXPECT_EQ(d.decode("\x1b").kind, DecodedKey::Incomplete);
  // Only the caller can know that time has passed, so the same byte gives Incomplete from one call
  // and Esc from the other.
  EXPECT_EQ(d.decodeStalled("\x1b"), (DecodedKey{DecodedKey::Key, key::Esc, 1}));
  // A half sequence that never finishes gives Esc and leaves the rest to be read as typed.
  EXPECT_EQ(d.decodeStalled("\x1b["), (DecodedKey{DecodedKey::Key, key::Esc, 1}));
  // One byte is used, which leaves the O in the input as an ordinary key.
  EXPECT_EQ(d.decodeStalled("\x1bO"), (DecodedKey{DecodedKey::Key, key::Esc, 1}));
}

TEST(KeyDecoder, EscPressedTwiceGivesTwoEscKeys) {
  // Just the first Esc is used up. The second stays in the input, where it may be a key by itself
  // or the start of a sequence.
  EXPECT_EQ(decodeKeySequence("\x1b\x1b"), (DecodedKey{DecodedKey::Key, key::Esc, 1}));
  // Esc right before an arrow: the Esc, then the arrow.
  EXPECT_EQ(decodeKeySequence("\x1b\x1b[A"), (DecodedKey{DecodedKey::Key, key::Esc, 1}));
  // What is left after that first Esc decodes as Up, using all three bytes.
  EXPECT_EQ(decodeKeySequence("\x1b[A"), (DecodedKey{DecodedKey::Key, key::Up, 3}));
}

TEST(KeyDecoder, ReleasesReportsAndStrangersAreSkippedWhole) {
  const struct {
    const char* what;
    // A std::string, not a char pointer, so that the row holding a single NUL keeps its length of
    // 1.
    std::string bytes;
  } cases[] = {
      {"left release", "\x1b[<0;10;5m"},
      {"right release", "\x1b[<2;10;5m"},
      {"middle press", "\x1b[<1;10;5M"},
      {"motion", "\x1b[<32;10;5M"},
      {"x10 release", std::string("\x1b[M") + char(35) + char(40) + char(40)},
      {"focus in", "\x1b[I"},
      {"focus out", "\x1b[O"},
      {"F11", "\x1b[23~"},
      {"F12", "\x1b[24~"},
      {"private reply", "\x1b[?1;2c"},
      {"alt+x", "\x1bx"},
      {"nul", std::string(1, '\0')},
      {"e acute (UTF-8)", "\xc3\xa9"},
      {"box line (UTF-8)", "\xe2\x94\x80"},
      {"stray continuation byte", "\x80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The appended z must survive: a count too small would leak the tail of a sequence as typed
    // keys, and one too large would swallow the next key. The X10 release, button byte 35 = 32 +
    // 3, is skipped with its column and row, 6 bytes in all.
    EXPECT_EQ(decodeKeySequence(c.bytes + "z"), (DecodedKey{DecodedKey::Ignored, 0, c.bytes.size()}));
  }
}

// 0xC3 opens a two-byte UTF-8 character. If the second byte never comes, the byte is dropped as
// Ignored rather than reported as Esc, and the input can move on.
TEST(KeyDecoder, CutOffCharacterWaitsThenIsDropped) {
  KeyDecoder d;
  EXPECT_EQ(d.decode("\xc3").kind, DecodedKey::Incomplete);
  EXPECT_EQ(d.decodeStalled("\xc3"), (DecodedKey{DecodedKey::Ignored, 0, 1}));
}

TEST(KeyDecoder, AddedSequencesWinAndCanOverride) {
  KeyDecoder d;
  d.add("\x1b[99z", key::F5);
  EXPECT_EQ(d.decode("\x1b[99z"), (DecodedKey{DecodedKey::Key, key::F5, 5}));
  // An added sequence makes its own prefixes wait too, as the built-in ones do.
  EXPECT_EQ(d.decode("\x1b[99").kind, DecodedKey::Incomplete);
  // "\x1bOP" is F1 in the built-in table; the added meaning takes its place.
  d.add("\x1bOP", key::F2);
  EXPECT_EQ(d.decode("\x1bOP"), (DecodedKey{DecodedKey::Key, key::F2, 3}));
  // A terminal whose F1 is a plain control byte (terminfo says so).
  d.add("\x1c", key::F1);
  EXPECT_EQ(d.decode("\x1c"), (DecodedKey{DecodedKey::Key, key::F1, 1}));
}

}  // namespace
}  // namespace platform
