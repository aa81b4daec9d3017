#include "platform/terminal_keys.h"

#include <algorithm>

#include "platform/keys.h"

namespace platform {
namespace {

constexpr char kEsc = '\x1b';

// Fixed sequences that the generic CSI and SS3 reading below does not
// cover: keypad Enter and characters in application mode, the Linux
// console's function keys and rxvt's Ctrl variants.
struct Fixed {
  const char* sequence;
  int code;
};
constexpr Fixed kFixed[] = {
    // rxvt Ctrl+arrows.
    {"\x1bOd", key::CtrlLeft}, {"\x1bOc", key::CtrlRight},
    // Keypad in application mode: Enter and the characters on the keys.
    {"\x1bOM", key::Enter},
    {"\x1bOj", '*'}, {"\x1bOk", '+'}, {"\x1bOl", ','}, {"\x1bOm", '-'}, {"\x1bOn", '.'},
    {"\x1bOo", '/'}, {"\x1bOp", '0'}, {"\x1bOq", '1'}, {"\x1bOr", '2'}, {"\x1bOs", '3'},
    {"\x1bOt", '4'}, {"\x1bOu", '5'}, {"\x1bOv", '6'}, {"\x1bOw", '7'}, {"\x1bOx", '8'},
    {"\x1bOy", '9'},
    // Linux console F1-F5.
    {"\x1b[[A", key::F1}, {"\x1b[[B", key::F2}, {"\x1b[[C", key::F3}, {"\x1b[[D", key::F4},
    {"\x1b[[E", key::F5},
    // rxvt Ctrl+Home/End.
    {"\x1b[7^", key::CtrlHome}, {"\x1b[8^", key::CtrlEnd}, {"\x1b[1^", key::CtrlHome},
    {"\x1b[4^", key::CtrlEnd},
};

DecodedKey keyOf(int code, std::size_t length) noexcept { return {DecodedKey::Key, code, length}; }
DecodedKey ignored(std::size_t length) noexcept { return {DecodedKey::Ignored, 0, length}; }
DecodedKey incomplete() noexcept { return {DecodedKey::Incomplete, 0, 0}; }

bool ctrlHeld(int modifier) noexcept { return modifier > 1 && ((modifier - 1) & 4) != 0; }

// A number in a sequence grows no further than this, so that a run of
// digits cannot overflow.
constexpr int kNumberCap = 100000;
// A sequence's parameters beyond this many mean nothing to any key.
constexpr std::size_t kParamCap = 16;
// An OSC, DCS, APC, PM or SOS string longer than this without its end is
// given up: what follows it is read as typed again.
constexpr std::size_t kControlStringCap = 65536;

int addDigit(int number, unsigned char digit) noexcept {
  return std::min(kNumberCap, (number < 0 ? 0 : number) * 10 + (digit - '0'));
}

// A mouse report: button number as the terminal encodes it, press or release.
DecodedKey mouseKey(int button, bool press, std::size_t length) noexcept {
  if (!press || (button & 32) != 0) return ignored(length);  // releases and motion
  switch (button & ~(4 | 8 | 16)) {  // shift, alt, ctrl held change nothing
    case 0: return keyOf(key::MouseLeftButton, length);
    case 2: return keyOf(key::MouseRightButton, length);
    case 64: return keyOf(key::MouseUp, length);
    case 65: return keyOf(key::MouseDown, length);
    case 66: return keyOf(key::MouseLeft, length);
    case 67: return keyOf(key::MouseRight, length);
    default: return ignored(length);
  }
}

// "\e[" params final: cursor keys with modifiers, "~" keys, Shift+Tab, SGR
// mouse. Anything else complete is no key of ours.
DecodedKey decodeCsi(std::string_view b) noexcept {
  std::size_t i = 2;
  // '<' opens an SGR mouse report; '?', '>' and '=' replies we never asked for.
  const char marker = b.size() > 2 ? b[2] : 0;
  if (marker == '<' || marker == '?' || marker == '>' || marker == '=') ++i;
  int params[kParamCap];
  std::size_t count = 0;
  int current = -1;
  for (;; ++i) {
    if (i >= b.size()) return incomplete();
    const unsigned char c = static_cast<unsigned char>(b[i]);
    if (c >= '0' && c <= '9') {
      current = addDigit(current, c);
    } else if (c == ';' || c == ':') {
      if (count < kParamCap) params[count++] = current < 0 ? 0 : current;
      current = -1;
    } else if (c >= 0x20 && c <= 0x2F) {
      // intermediate bytes: allowed, meaningless to us
    } else if (c >= 0x40 && c <= 0x7E) {
      break;
    } else {
      // A control byte inside a sequence: what came before was no key.
      return ignored(i);
    }
    if (i > 64) return ignored(i + 1);
  }
  if (current >= 0 && count < kParamCap) params[count++] = current;
  const char final = b[i];
  const std::size_t length = i + 1;

  if (marker == '<') {
    if ((final != 'M' && final != 'm') || count == 0) return ignored(length);
    return mouseKey(params[0], final == 'M', length);
  }
  if (marker == '?' || marker == '>' || marker == '=') return ignored(length);

  const int p1 = count == 0 ? 1 : params[0];
  const int modifier = count >= 2 ? params[1] : 1;
  const bool ctrl = ctrlHeld(modifier);

  switch (final) {
    case 'A': return keyOf(key::Up, length);
    case 'B': return keyOf(key::Down, length);
    case 'C': return keyOf(ctrl ? key::CtrlRight : key::Right, length);
    case 'D': return keyOf(ctrl ? key::CtrlLeft : key::Left, length);
    case 'H': return keyOf(ctrl ? key::CtrlHome : key::Home, length);
    case 'F': return keyOf(ctrl ? key::CtrlEnd : key::End, length);
    case 'Z': return keyOf(key::ShiftTab, length);
    // rxvt Shift+arrows: the arrows themselves.
    case 'a': return keyOf(key::Up, length);
    case 'b': return keyOf(key::Down, length);
    case 'c': return keyOf(key::Right, length);
    case 'd': return keyOf(key::Left, length);
    case '~':
      switch (p1) {
        case 1:
        case 7: return keyOf(ctrl ? key::CtrlHome : key::Home, length);
        case 2: return keyOf(key::Ins, length);
        case 3: return keyOf(key::Del, length);
        case 4:
        case 8: return keyOf(ctrl ? key::CtrlEnd : key::End, length);
        case 5: return keyOf(key::PgUp, length);
        case 6: return keyOf(key::PgDn, length);
        case 11: return keyOf(key::F1, length);
        case 12: return keyOf(key::F2, length);
        case 13: return keyOf(key::F3, length);
        case 14: return keyOf(key::F4, length);
        case 15: return keyOf(key::F5, length);
        case 17: return keyOf(key::F6, length);
        case 18: return keyOf(key::F7, length);
        case 19: return keyOf(key::F8, length);
        case 20: return keyOf(key::F9, length);
        case 21: return keyOf(key::F10, length);
        default: return ignored(length);
      }
    case 'P': return keyOf(key::F1, length);  // xterm F1-F4 with modifiers: "\e[1;2P"
    case 'Q': return keyOf(key::F2, length);
    // "\e[1;5R" is Ctrl+F3; other forms would be cursor reports, never asked for.
    case 'R': return count >= 2 && params[0] == 1 ? keyOf(key::F3, length) : ignored(length);
    case 'S': return keyOf(key::F4, length);
    default: return ignored(length);
  }
}

// Whether `n`, after an Esc, opens a control string: OSC "]", DCS "P", and
// APC "_", PM "^" and SOS "X", which end the same way.
bool opensControlString(char n) noexcept { return n == ']' || n == 'P' || n == '_' || n == '^' || n == 'X'; }

// A control string such as a terminal's reply or a pasted title: none of
// its text is typing. It ends with ST (Esc and a backslash), an OSC also
// with BEL; CAN and SUB cancel it; another Esc ends it and starts a
// sequence of its own.
DecodedKey decodeControlString(std::string_view b) noexcept {
  const bool osc = b[1] == ']';
  for (std::size_t i = 2; i < b.size(); ++i) {
    const char c = b[i];
    if ((c == '\x07' && osc) || c == '\x18' || c == '\x1a') return ignored(i + 1);
    if (c == kEsc) {
      if (i + 1 >= b.size()) return incomplete();
      return ignored(b[i + 1] == '\\' ? i + 2 : i);
    }
    if (i + 1 >= kControlStringCap) return ignored(i + 1);
  }
  return incomplete();
}

// Length of the UTF-8 character starting with `lead`, 0 for a stray byte.
std::size_t utf8Length(unsigned char lead) noexcept {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

KeyDecoder::KeyDecoder() {
  for (const Fixed& f : kFixed) add(f.sequence, f.code);
}

void KeyDecoder::add(std::string sequence, int code) {
  if (sequence.empty()) return;
  for (Entry& e : table_)
    if (e.sequence == sequence) {
      e.code = code;
      return;
    }
  table_.push_back(Entry{std::move(sequence), code});
}

DecodedKey KeyDecoder::decode(std::string_view b) const noexcept {
  if (b.empty()) return incomplete();

  // Known sequences first, longest match wins; a partial one waits for more.
  const Entry* best = nullptr;
  bool longerPossible = false;
  for (const Entry& e : table_) {
    if (b.size() >= e.sequence.size()) {
      if (b.substr(0, e.sequence.size()) == e.sequence &&
          (best == nullptr || e.sequence.size() > best->sequence.size()))
        best = &e;
    } else if (std::string_view(e.sequence).substr(0, b.size()) == b) {
      longerPossible = true;
    }
  }
  if (best != nullptr && best->sequence.size() > 1) return keyOf(best->code, best->sequence.size());

  const unsigned char c = static_cast<unsigned char>(b[0]);
  if (c == static_cast<unsigned char>(kEsc)) {
    if (b.size() == 1) return incomplete();
    const char n = b[1];
    if (n == '[') {
      if (b.size() >= 3 && b[2] == '[') {  // Linux console F-keys not in the table
        if (b.size() == 3) return incomplete();
        return ignored(4);
      }
      if (b.size() >= 3 && b[2] == 'M') {  // legacy mouse report: three bytes follow
        if (b.size() < 6) return incomplete();
        const int button = static_cast<unsigned char>(b[3]) - 32;
        return mouseKey((button & 3) == 3 ? 0 : button, (button & 3) != 3, 6);
      }
      return decodeCsi(b);
    }
    if (n == 'O') {
      if (b.size() == 2) return incomplete();
      // SS3 with a modifier digit, e.g. "\eO5D" from some terminals.
      std::size_t i = 2;
      int modifier = -1;
      for (; i < b.size() && b[i] >= '0' && b[i] <= '9'; ++i) {
        modifier = addDigit(modifier, static_cast<unsigned char>(b[i]));
        if (i > 64) return ignored(i + 1);
      }
      if (i >= b.size()) return incomplete();
      const bool ctrl = ctrlHeld(modifier < 0 ? 1 : modifier);
      // A control byte cuts the sequence off: what came before was no key.
      if (static_cast<unsigned char>(b[i]) < 0x20 || b[i] == 0x7f) return ignored(i);
      switch (b[i]) {
        case 'A': return keyOf(key::Up, i + 1);
        case 'B': return keyOf(key::Down, i + 1);
        case 'C': return keyOf(ctrl ? key::CtrlRight : key::Right, i + 1);
        case 'D': return keyOf(ctrl ? key::CtrlLeft : key::Left, i + 1);
        case 'H': return keyOf(ctrl ? key::CtrlHome : key::Home, i + 1);
        case 'F': return keyOf(ctrl ? key::CtrlEnd : key::End, i + 1);
        case 'P': return keyOf(key::F1, i + 1);
        case 'Q': return keyOf(key::F2, i + 1);
        case 'R': return keyOf(key::F3, i + 1);
        case 'S': return keyOf(key::F4, i + 1);
        default: return ignored(i + 1);
      }
    }
    if (opensControlString(n)) return decodeControlString(b);
    if (n == kEsc) return keyOf(key::Esc, 1);  // Esc pressed twice, or Esc before a sequence
    // Alt+letter arrives Esc-prefixed.
    if (n == 'e' || n == 'E') return keyOf(key::AltE, 2);
    if (n == 'd' || n == 'D') return keyOf(key::AltD, 2);
    if (static_cast<unsigned char>(n) >= 0x20 && static_cast<unsigned char>(n) < 0x7F)
      return ignored(2);  // other Alt keys mean nothing to the programs
    return keyOf(key::Esc, 1);
  }

  if (longerPossible) return incomplete();
  if (best != nullptr) return keyOf(best->code, 1);

  if (c == 127 || c == 8) return keyOf(key::Backspace, 1);
  if (c == '\r' || c == '\n') return keyOf(key::Enter, 1);
  if (c == 0) return ignored(1);
  if (c < 0x80) return keyOf(c, 1);

  // Non-ASCII characters would collide with the extended key codes
  // (an accented letter would read as a function key), so they are dropped.
  const std::size_t n = utf8Length(c);
  if (n == 0) return ignored(1);
  if (b.size() < n) {
    for (std::size_t i = 1; i < b.size(); ++i)
      if ((static_cast<unsigned char>(b[i]) & 0xC0) != 0x80) return ignored(i);
    return incomplete();
  }
  return ignored(n);
}

DecodedKey KeyDecoder::decodeStalled(std::string_view b) const noexcept {
  DecodedKey k = decode(b);
  if (k.kind != DecodedKey::Incomplete) return k;
  // A control string whose end never came: the Alt key it may have been
  // means nothing either, so all of it goes.
  if (b.size() >= 2 && b[0] == kEsc && opensControlString(b[1])) return ignored(b.size());
  if (!b.empty() && b[0] == kEsc) return keyOf(key::Esc, 1);
  // A cut-off multi-byte character or partial sequence: drop it.
  return ignored(b.empty() ? 0 : b.size());
}

DecodedKey decodeKeySequence(std::string_view bytes) noexcept {
  static const KeyDecoder decoder;
  return decoder.decode(bytes);
}

}  // namespace platform
