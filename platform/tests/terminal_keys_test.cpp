/*
 * Checks how raw terminal bytes become key codes. Each answer carries a kind, a code and the
 * number of bytes used, so a caller can drop those bytes and decode the rest. Incomplete means the
 * input may still grow into a key; once no more bytes come, decodeStalled has to settle the same
 * input as a Key or as Ignored. One table of known sequences drives the tests for whole sequences
 * and for their prefixes, and the later tests cover skipped input, added sequences, limits and
 * random bytes.
 */
#include "platform/terminal_keys.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/keys.h"

namespace platform {
namespace {

// One input and the key it must give. The expected length is taken from bytes.size(), so an entry
// must hold exactly one key's bytes. It must not begin with another entry's bytes either: the
// shorter one would be expected as a Key when whole and as Incomplete when tried as a prefix.
struct Case {
  const char* terminal;
  // Some entries are written as two literals, such as "\x1b" "e", because a hex escape takes in
  // every hex digit after it: "\x1be" would be one character that is out of range. The letters a
  // to f, in both cases, and digits need this split.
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

// For F5, the five bytes ESC [ 1 5 ~ must give length 5 both alone and with an x behind them.
TEST(KeyDecoder, EverySequenceGivesItsCodeAndUsesAllItsBytes) {
  for (const Case& c : kKeys) {
    SCOPED_TRACE(std::string(c.terminal) + " sequence of " + std::to_string(c.bytes.size()) + " bytes, want " +
                 std::to_string(c.code));
    // The parentheses around DecodedKey{...} are needed: the preprocessor does not treat braces as
    // grouping, so the commas inside would split the macro's arguments.
    EXPECT_EQ(decodeKeySequence(c.bytes), (DecodedKey{DecodedKey::Key, c.code, c.bytes.size()}));
    // Followed by more input, the key still ends where its sequence ends.
    EXPECT_EQ(decodeKeySequence(c.bytes + "x"), (DecodedKey{DecodedKey::Key, c.code, c.bytes.size()}));
  }
}

TEST(KeyDecoder, EveryProperPrefixOfAnEscapeSequenceAsksForMore) {
  for (const Case& c : kKeys) {
    // Starting at 1 leaves out the empty input, and one-byte entries run no round at all. ESC [ 1
    // 5 ~ is tried with its first 1, 2, 3 and 4 bytes.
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
  // The pending bytes stay with the caller: decode took none of them, so the same input is passed
  // again here.
  EXPECT_EQ(d.decodeStalled("\x1b"), (DecodedKey{DecodedKey::Key, key::Esc, 1}));
  // A half sequence that never finishes gives Esc and leaves the rest to be read as typed.
  EXPECT_EQ(d.decodeStalled("\x1b["), (DecodedKey{DecodedKey::Key, key::Esc, 1}));
  EXPECT_EQ(d.decodeStalled("\x1bO"), (DecodedKey{DecodedKey::Key, key::Esc, 1}));
}

TEST(KeyDecoder, EscPressedTwiceGivesTwoEscKeys) {
  // Only the first byte is used. The second Esc stays in the input and is decoded afresh, since it
  // may start a sequence of its own.
  EXPECT_EQ(decodeKeySequence("\x1b\x1b"), (DecodedKey{DecodedKey::Key, key::Esc, 1}));
  // Esc right before an arrow: the Esc, then the arrow.
  EXPECT_EQ(decodeKeySequence("\x1b\x1b[A"), (DecodedKey{DecodedKey::Key, key::Esc, 1}));
  // What remains of the input above once its first byte is dropped: 4 - 1 = 3 bytes, all of them
  // the arrow's.
  EXPECT_EQ(decodeKeySequence("\x1b[A"), (DecodedKey{DecodedKey::Key, key::Up, 3}));
}

// Input that gives no key must still be used up to its exact end. Stopping short would let its
// tail through as typing, such as the x of alt+x; going too far would eat the next key.
TEST(KeyDecoder, ReleasesReportsAndStrangersAreSkippedWhole) {
  const struct {
    const char* what;
    // A std::string rather than a C string, so that the NUL case can hold its one zero byte. The
    // x10 release is button byte 35, which is 32 + 3.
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
    // The z is the next key typed and must not be counted: F11 is ESC [ 2 3 ~, so the length is 5
    // of the 6 bytes given.
    EXPECT_EQ(decodeKeySequence(c.bytes + "z"), (DecodedKey{DecodedKey::Ignored, 0, c.bytes.size()}));
  }
}

TEST(KeyDecoder, CutOffCharacterWaitsThenIsDropped) {
  KeyDecoder d;
  // 0xc3 opens a two-byte UTF-8 character, so one more byte is due.
  EXPECT_EQ(d.decode("\xc3").kind, DecodedKey::Incomplete);
  // Unlike a stalled Esc sequence, this gives no key at all; its single byte is just dropped.
  EXPECT_EQ(d.decodeStalled("\xc3"), (DecodedKey{DecodedKey::Ignored, 0, 1}));
}

TEST(KeyDecoder, AddedSequencesWinAndCanOverride) {
  KeyDecoder d;
  d.add("\x1b[99z", key::F5);
  EXPECT_EQ(d.decode("\x1b[99z"), (DecodedKey{DecodedKey::Key, key::F5, 5}));
  // An added sequence makes its own prefixes wait too, here the first four of its five bytes.
  EXPECT_EQ(d.decode("\x1b[99").kind, DecodedKey::Incomplete);
  // The table above has these bytes as F1; the added meaning replaces it in this decoder.
  d.add("\x1bOP", key::F2);
  EXPECT_EQ(d.decode("\x1bOP"), (DecodedKey{DecodedKey::Key, key::F2, 3}));
  // A terminal whose F1 is a plain control byte (terminfo says so).
  d.add("\x1c", key::F1);
  EXPECT_EQ(d.decode("\x1c"), (DecodedKey{DecodedKey::Key, key::F1, 1}));
}

TEST(KeyDecoder, OverlongNumbersInSequencesAreCappedNotFatal) {
  // Eleven nines, 99,999,999,999, are more than a 32-bit int can hold.
  const std::string digits(11, '9');
  constexpr int kAnyCode = -1;  // the key an absurd modifier makes is nobody's concern
  // The lengths follow from the bytes: ESC O, eleven digits and D make 2 + 11 + 1 = 14. The
  // endless SS3 run is given up at 66, which is ESC O and 64 digits, and leaves the other 36 in
  // the input. A control byte that cuts a sequence short is not used, hence 3 of 4 bytes.
  const struct {
    const char* what;
    std::string bytes;
    DecodedKey want;
  } cases[] = {
      {"SS3 with eleven digits", "\x1bO" + digits + "D", {DecodedKey::Key, kAnyCode, 14}},
      {"SS3 with forty digits", "\x1bO" + std::string(40, '7') + "A", {DecodedKey::Key, key::Up, 43}},
      {"SS3 digits without end", "\x1bO" + std::string(100, '1'), {DecodedKey::Ignored, 0, 66}},
      {"SS3 cut by a control byte", "\x1bO5\x01", {DecodedKey::Ignored, 0, 3}},
      {"CSI with eleven digits", "\x1b[" + digits + "~", {DecodedKey::Ignored, 0, 14}},
      {"CSI modifier with eleven digits", "\x1b[1;" + digits + "C", {DecodedKey::Key, kAnyCode, 16}},
      {"CSI with sixty parameters", "\x1b[1" + std::string(59, ';') + "A", {DecodedKey::Key, key::Up, 63}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DecodedKey got = decodeKeySequence(c.bytes);
    // Copying the wildcard into the result leaves kind and length still compared.
    if (c.want.code == kAnyCode) got.code = kAnyCode;
    EXPECT_EQ(got, c.want);
  }
}

TEST(KeyDecoder, ControlStringsAreSwallowedWhole) {
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"OSC ended by BEL", "\x1b]2;pasted title\x07"},
      {"OSC ended by ST", "\x1b]11;rgb:0000/0000/0000\x1b\\"},
      {"DCS ended by ST", "\x1bP1$r0m\x1b\\"},
      {"DCS with a BEL inside", "\x1bPab\x07" "cd\x1b\\"},
      {"APC", "\x1b_Gi=1;OK\x1b\\"},
      {"OSC cancelled by CAN", "\x1b]0;abc\x18"},
      {"empty OSC", "\x1b]\x07"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(decodeKeySequence(c.bytes + "z"), (DecodedKey{DecodedKey::Ignored, 0, c.bytes.size()}));
    // Every piece of it short of its end asks for the rest.
    for (std::size_t n = 1; n < c.bytes.size(); ++n)
      EXPECT_EQ(decodeKeySequence(c.bytes.substr(0, n)).kind, DecodedKey::Incomplete) << n << " bytes";
  }
  // An Esc that is no ST ends the string; the key it starts is a key.
  EXPECT_EQ(decodeKeySequence("\x1b]2;abc\x1b[A"), (DecodedKey{DecodedKey::Ignored, 0, 7}));
  KeyDecoder d;
  // The end never came: none of it is typing, and an Alt key alone goes too.
  EXPECT_EQ(d.decodeStalled("\x1b]2;half a tit"), (DecodedKey{DecodedKey::Ignored, 0, 14}));
  // ESC P opens a DCS, so both bytes go, whereas a stalled ESC [ gives an Esc key and leaves its
  // second byte.
  EXPECT_EQ(d.decodeStalled("\x1bP"), (DecodedKey{DecodedKey::Ignored, 0, 2}));
  // One far too long to be a reply is given up at its cap.
  const std::string endless = "\x1b]" + std::string(70000, 'x');
  // The input is 70,002 bytes long. The test does not fix the cap, only that it lies below that.
  const DecodedKey k = d.decode(endless);
  EXPECT_EQ(k.kind, DecodedKey::Ignored);
  EXPECT_LT(k.length, endless.size());
}

// Random bytes, and random mixtures of sequence pieces, decoded as the
// console does: nothing throws, every answer uses bytes it was given, and
// the input is always used up.
TEST(KeyDecoder, RandomInputIsDecodedWithoutFault) {
  const std::string pieces[] = {"\x1b", "[", "O", "]", "P", "\\", "\x07", ";", "<", "?", "1", "9", "~",
                                "M",    "A", "\xc3", "\xa9", "\x18", "\x00", "\x7f", "99999999999"};
  KeyDecoder d;
  d.add("\x1b[99z", key::F5);
  // A fixed seed repeats the same inputs on every run. The standard defines mt19937's output
  // exactly, and plain % avoids the distributions, whose results differ between libraries.
  std::mt19937 rng(20270104);
  for (int round = 0; round < 4000; ++round) {
    std::string input;
    const int length = static_cast<int>(rng() % 48) + 1;
    for (int i = 0; i < length; ++i) {
      // Even rounds draw from all byte values, which seldom form a sequence; odd rounds join
      // pieces, which often do.
      if (round % 2 == 0) input += static_cast<char>(rng() % 256);
      else input += pieces[rng() % std::size(pieces)];
    }
    std::string_view rest = input;
    int steps = 0;
    while (!rest.empty()) {
      DecodedKey k = d.decode(rest);
      if (k.kind == DecodedKey::Incomplete) {
        // Incomplete must claim no bytes, because the whole of rest is decoded again.
        ASSERT_EQ(k.length, 0u);
        k = d.decodeStalled(rest);
        ASSERT_NE(k.kind, DecodedKey::Incomplete);
      }
      ASSERT_GE(k.length, 1u) << "round " << round;
      // Checked before remove_prefix, which is undefined for a count beyond the view's size.
      ASSERT_LE(k.length, rest.size()) << "round " << round;
      if (k.kind == DecodedKey::Key) {
        ASSERT_TRUE(k.code >= 0 && k.code <= 255) << k.code;
      }
      rest.remove_prefix(k.length);
      // The longest piece has 11 characters, so the input has at most length * 11 bytes. With at
      // least one used per step, the limit of length * 12 is out of reach unless decoding stops
      // advancing.
      ASSERT_LE(++steps, length * 12);
    }
  }
}

}  // namespace
}  // namespace platform
