#include "textkit/picker.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <array>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "common/cp437.h"
#include "common/numtext.h"
#include "platform/directory.h"
#include "platform/keys.h"

namespace textkit {

using platform::attr;
namespace key = platform::key;

namespace {

constexpr int kTopRow = 5;
constexpr int kListRows = 8;
constexpr int kFirstListRow = kTopRow + 1;
constexpr int kBottomRow = kTopRow + kListRows + 1;
constexpr int kCellWidth = 14;  // column step between entries in the wide layout
constexpr std::size_t kMaxMask = 80;
constexpr std::size_t kMaxPattern = 12;
constexpr std::size_t kNamePlaces = 8;       // of the name column's 12
constexpr std::size_t kExtensionPlaces = 3;
// Typed letters and digits find an entry; a pause this long starts afresh.
constexpr int kFindPauseMs = 1000;
constexpr std::size_t kMaxFind = 12;

// The width is right - left, one less than the columns the box covers. The insides match the cells
// exactly: 53 columns for one detail line of 51 with a blank on each side, 70 for five cells of
// 14.
struct Layout {
  int width, columns, left, right;
};
constexpr Layout kDetailed{54, 1, 13, 67};
constexpr Layout kWide{71, 5, 4, 75};

struct Colours {
  std::uint8_t box, list, directory, file, highlight;
};

Colours coloursFor(bool colour) {
  if (colour) return {attr(7, 1), attr(15, 0), attr(14, 0), attr(15, 0), attr(0, 3)};
  return {attr(15, 0), attr(15, 0), attr(7, 0), attr(15, 0), attr(0, 7)};
}

const char* const kMonths[12] = {"Jan ", "Feb ", "Mar ", "Apr ", "May ", "Jun ",
                                 "Jul ", "Aug ", "Sep ", "Oct ", "Nov ", "Dec "};

std::string twoDigits(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

// A size in the 8 columns; a file too big for them is shown in kilobytes or
// megabytes rather than with its leading digits cut off.
std::string sizeText(unsigned long long size) {
  // 99999999 is still shown in bytes; 100000000 becomes "97656K", and 10240000000, whose kilobytes
  // take 9 characters with the letter, becomes "9765M". Both divisions round down.
  std::string s = std::to_string(size);
  if (s.size() > 8) s = std::to_string(size / 1024) + "K";
  if (s.size() > 8) s = std::to_string(size / (1024ull * 1024ull)) + "M";
  return s.size() > 8 ? s : common::rightJustify(s, 8);  // past 8 even in megabytes: kept whole
}

// A name on disk is UTF-8 (or just bytes); the screen shows code page 437.
// Characters it has no glyph for, and broken sequences, show as "?".
std::string displayText(const std::string& utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    char32_t u = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    bool ok = extra >= 0 && i + static_cast<std::size_t>(std::max(extra, 0)) < utf8.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const unsigned char c = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((c & 0xC0) != 0x80) ok = false;
      else u = (u << 6) | (c & 0x3F);
    }
    if (!ok) {
      out += '?';
      ++i;
      continue;
    }
    i += static_cast<std::size_t>(extra) + 1;
    out += u < 32 || u == 127 ? '?' : static_cast<char>(u < 128 ? static_cast<std::uint8_t>(u) : common::unicodeToCp437(u));
  }
  return out;
}

PickEntry toEntry(const platform::DirEntry& d) {
  PickEntry e;
  e.fullName = d.name;
  if (d.name == "..") {
    e.name = "..";
  } else {
    // The last dot: "smith.old.HVX" still shows its extension. A dot at the
    // end stays with the name, so that "abc." does not look like "abc".
    const auto dot = d.name.rfind('.');
    // ".profile" does split, into an empty name and the extension "profile"; "README" and "abc."
    // do not.
    const bool split = dot != std::string::npos && dot + 1 < d.name.size();
    e.name = displayText(split ? d.name.substr(0, dot) : d.name);
    if (split) e.extension = displayText(d.name.substr(dot + 1));
  }
  e.directory = d.directory;
  e.readOnly = d.readOnly;
  e.hidden = d.hidden;
  e.size = d.size;
  std::time_t t = d.modified;
  std::tm tm{};
  // If the time cannot be converted, the entry keeps its default date of 1980-01-01.
  if (::localtime_r(&t, &tm) != nullptr) {
    e.year = tm.tm_year + 1900;
    e.month = tm.tm_mon + 1;
    e.day = tm.tm_mday;
    e.hour = tm.tm_hour;
    e.minute = tm.tm_min;
  }
  return e;
}

// Resolves "." and ".." in an absolute path; the result ends in "/".
std::string normalise(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t i = 0;
  while (i < path.size()) {
    std::size_t j = path.find('/', i);
    if (j == std::string::npos) j = path.size();
    std::string part = path.substr(i, j - i);
    // A ".." at the root has nothing to remove and is dropped; empty parts from doubled slashes
    // vanish too, so "/data/a/../b//" gives "/data/b/".
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    i = j + 1;
  }
  std::string out = "/";
  for (const auto& p : parts) out += p + "/";
  return out;
}

class Picker {
 public:
  Picker(platform::Console& console, bool colour) : con_(console), scr_(console.screen()), c_(coloursFor(colour)) {}

  PickResult run(std::string_view mask) {
    // The copy has to be taken before body() hides the cursor and draws, because close() and
    // switchLayout() both rebuild the screen from it.
    saved_ = scr_;
    savedCol_ = scr_.cursorColumn();
    savedRow_ = scr_.cursorRow();
    savedShape_ = scr_.cursorShape();
    PickResult result;
    try {
      result = body(mask);
    } catch (const std::bad_alloc&) {
      // A listing too big for memory (a limited address space) costs the
      // pick, not the program and its unsaved data.
      result = PickResult{{}, PickNoMemory};
    } catch (...) {
      // Whatever ends the program from here (a stop, a test's empty key
      // script) still finds the screen as the caller left it.
      close();
      throw;
    }
    close();
    return result;
  }

 private:
  PickResult body(std::string_view mask) {
    scr_.setCursorShape(platform::CursorShape::Hidden);
    const std::string cwd = platform::currentDirectory();
    if (cwd.empty()) return {{}, PickUnreadableCwd};
    MaskParts parts = splitMask(mask, cwd);
    dir_ = parts.directory;
    pattern_ = parts.pattern;
    layout_ = kDetailed;
    drawBox();
    if (!readDirectory()) return noEntries();
    for (;;) {
      // No key handled here is a letter, so none needs upper-casing.
      const int k = nextKey();
      switch (k) {
        case key::Enter:
        case key::MouseLeftButton: {
          const PickEntry& e = entries_[static_cast<std::size_t>(hi_ - 1)];
          if (!e.directory) return {dir_ + e.fullName, PickChosen};
          dir_ = normalise(dir_ + e.fullName + "/");  // ".." steps up
          typed_.clear();
          drawBox();
          if (!readDirectory()) return noEntries();
          break;
        }
        case key::Esc:
        case key::MouseRightButton:
          return {{}, PickEscaped};
        case ' ':
          typed_.clear();
          switchLayout();
          break;
        case key::Up:
        case key::MouseUp:
          if (hi_ - cols() >= 1) moveTo(hi_ - cols());
          break;
        case key::Down:
        case key::MouseDown:
          if (hi_ + cols() <= count()) moveTo(hi_ + cols());
          break;
        case key::Left:
          if (hi_ > 1) moveTo(hi_ - 1);
          break;
        case key::Right:
          if (hi_ < count()) moveTo(hi_ + 1);
          break;
        case key::MouseLeft:
          if (columnOf(hi_) > 0) moveTo(hi_ - 1);
          break;
        case key::MouseRight:
          if (columnOf(hi_) < cols() - 1 && hi_ < last_) moveTo(hi_ + 1);
          break;
        case key::Home:
          if (cols() == 1) {
            goFirst();
          } else {
            moveTo(hi_ - columnOf(hi_));
          }
          break;
        case key::End:
          if (cols() == 1) {
            goLast();
          } else {
            moveTo(std::min(hi_ - columnOf(hi_) + cols() - 1, last_));
          }
          break;
        case key::CtrlHome:
          goFirst();
          break;
        case key::CtrlEnd:
          goLast();
          break;
        case key::PgUp:
          if (hi_ != 1) {
            first_ = std::max(1, first_ - page());
            hi_ = std::max(1, hi_ - page());
            setLast();
            drawList();
          }
          break;
        case key::PgDn:
          pageDown();
          break;
        case key::Backspace:
          if (!typed_.empty()) {
            typed_.pop_back();
            if (!typed_.empty()) find(typed_);
            drawFindLine();
          }
          break;
        default:
          // Letters and digits find the first entry whose name begins with
          // what was typed; every other key is ignored without a sound.
          if (k < 128 && std::isalnum(k) && typed_.size() < kMaxFind) {
            const std::string wanted = typed_ + static_cast<char>(std::toupper(k));
            if (find(wanted)) typed_ = wanted;
            drawFindLine();
          }
          break;
      }
    }
  }

  // The next key; a pause while a search is typed ends the search.
  int nextKey() {
    // The jump and the search line must be seen while the pause runs, not
    // only once it is over.
    if (!typed_.empty()) con_.refresh();
    if (!typed_.empty() && !con_.waitForKey(kFindPauseMs)) {
      typed_.clear();
      drawFindLine();
    }
    return con_.readKey();
  }

  // Highlights the first entry whose name begins with `prefix` (in either
  // case), showing its page; false when there is none.
  bool find(const std::string& prefix) {
    for (int n = 1; n <= count(); ++n) {
      const std::string& name = entries_[static_cast<std::size_t>(n - 1)].fullName;
      if (name.size() < prefix.size()) continue;
      bool same = true;
      for (std::size_t i = 0; same && i < prefix.size(); ++i)
        same = std::toupper(static_cast<unsigned char>(name[i])) == static_cast<unsigned char>(prefix[i]);
      if (!same) continue;
      showEntry(n);
      return true;
    }
    return false;
  }

  // Highlights entry `n`; off the page, the page of entries counted from
  // entry 1 that holds it is shown (the last page instead holds the last
  // entries), as a layout switch chooses it.
  void showEntry(int n) {
    const int old = hi_;
    hi_ = n;
    if (n >= first_ && n <= last_) {
      redrawPair(old);
      return;
    }
    const int p = page();
    first_ = (n - 1) / p * p + 1;
    if (first_ + p - 1 >= count()) first_ = std::max(1, count() - p + 1);
    setLast();
    drawList();
  }

  // The box's bottom line, with what was typed to find an entry on it.
  void drawFindLine() {
    scr_.write(layout_.left + 1, kBottomRow, std::string(static_cast<std::size_t>(layout_.width - 2), '\xC4'), c_.box);
    if (!typed_.empty()) scr_.write(layout_.left + 2, kBottomRow, " " + displayText(typed_) + " ", c_.box);
  }

  int count() const { return static_cast<int>(entries_.size()); }
  int cols() const { return layout_.columns; }
  int page() const { return kListRows * layout_.columns; }
  int columnOf(int n) const { return (n - first_) % cols(); }
  void setLast() { last_ = std::min(first_ + page() - 1, count()); }

  // The page that ends with the last entry, starting on a row counted from
  // entry 1, 8 rows long when there are enough entries.
  int finalFirst() const {
    // With 43 entries in 5 columns the last row starts at 41, and 7 rows earlier gives 6, so the
    // page shows entries 6 to 43.
    int lastRowStart = count() - (count() - 1) % cols();
    return std::max(1, lastRowStart - (kListRows - 1) * cols());
  }

  void showFinalPageIfNeeded() {
    if (last_ < count()) {
      first_ = finalFirst();
      setLast();
      drawList();
    }
  }

  void goFirst() {
    // The old position is kept because, when the page does not scroll, only the two entries that
    // change colour are drawn again.
    int old = hi_;
    hi_ = 1;
    if (first_ != 1) {
      first_ = 1;
      setLast();
      drawList();
    } else {
      redrawPair(old);
    }
  }

  void goLast() {
    int old = hi_;
    hi_ = count();
    if (last_ < count()) {
      showFinalPageIfNeeded();
    } else {
      redrawPair(old);
    }
  }

  void pageDown() {
    if (hi_ == count()) return;
    if (last_ < count()) {
      first_ += page();
      hi_ += page();
      // A page that would run past the end is replaced by the final one, and the highlight is
      // brought inside it. With 43 entries in the wide layout, first_ 1 and highlight 10 step to
      // 41 and 50, then settle at 6 and 43.
      if (first_ + page() - 1 > count()) first_ = finalFirst();
      hi_ = std::clamp(hi_, first_, count());
      setLast();
      drawList();
    } else {
      // The last entry is already visible here, so the page stays and the highlight goes to the
      // last entry.
      int old = hi_;
      hi_ = hi_ + page() <= count() ? hi_ + page() : count();
      redrawPair(old);
    }
  }

  // Moves the highlight, scrolling one row when it leaves the page.
  void moveTo(int n) {
    if (n == hi_) return;
    int old = hi_;
    hi_ = n;
    if (hi_ < first_) {
      first_ -= cols();
      // After a layout switch first_ need not be the start of a row counted from entry 1, so
      // taking a row off can go below 1.
      if (first_ < 1) first_ = 1;
      setLast();
      drawList();
    } else if (hi_ > last_) {
      first_ += cols();
      setLast();
      drawList();
    } else {
      redrawPair(old);
    }
  }

  // hi_ must already hold the new position, since drawEntry() picks the colour by comparing with
  // it.
  void redrawPair(int old) {
    drawEntry(old);
    drawEntry(hi_);
  }

  void drawBox() {
    platform::Rect r{layout_.left, kTopRow, layout_.right, kBottomRow};
    scr_.clear(r, c_.box);
    scr_.clear(listArea(), c_.list);
    scr_.box(r, platform::BoxStyle::Single, c_.box);
    // The path is converted before it is shortened, so its length is counted in screen characters
    // and not in bytes. It goes over the border and is therefore written last.
    scr_.write(layout_.left + 2, kTopRow, shortenedPath(displayText(dir_ + pattern_), layout_.width), c_.box);
  }

  platform::Rect listArea() const {
    return {layout_.left + 1, kFirstListRow, layout_.right - 1, kFirstListRow + kListRows - 1};
  }

  // Reads the directory into the list; false when there is nothing to show.
  bool readDirectory() {
    scr_.write(layout_.left + 2, kFirstListRow, "Reading files", attr(15, 8));
    con_.refresh();
    entries_.clear();
    if (const common::Result<platform::Listing> listing = platform::listDirectory(dir_, pattern_); listing.ok()) {
      for (const auto& d : listing->directories)
        if (!d.hidden) entries_.push_back(toEntry(d));
      for (const auto& f : listing->files)
        if (!f.hidden) entries_.push_back(toEntry(f));
      tellNamesApart(entries_);
    }
    scr_.clear(listArea(), c_.list);
    if (entries_.empty()) return false;
    hi_ = 1;
    first_ = 1;
    setLast();
    drawList();
    return true;
  }

  PickResult noEntries() {
    scr_.write(layout_.left + 1, kFirstListRow, "No files found.... press any key", attr(14, 1));
    scr_.setCursor(layout_.left + 1, kFirstListRow);
    con_.readKey();
    return {{}, PickNoEntries};
  }

  void drawEntry(int n) {
    if (n < first_ || n > last_) return;
    const PickEntry& e = entries_[static_cast<std::size_t>(n - 1)];
    int col = layout_.left + 1 + kCellWidth * ((n - first_) % cols());
    int row = kFirstListRow + (n - first_) / cols();
    std::uint8_t a = n == hi_ ? c_.highlight : e.directory ? c_.directory : c_.file;
    std::string text = cols() == 1 ? pickDetailText(e) : pickNameText(e);
    scr_.write(col, row, " " + text + " ", a);
    // The hidden cursor stands on the highlighted name, for screen readers.
    if (n == hi_) scr_.setCursor(col + 1, row);
  }

  void drawList() {
    scr_.clear(listArea(), c_.list);
    for (int n = first_; n <= last_; ++n) drawEntry(n);
  }

  void switchLayout() {
    // The two boxes differ in width, so the old one is wiped with the saved cells before the new
    // one is drawn.
    scr_.copyCellsFrom(saved_);
    layout_ = cols() == 1 ? kWide : kDetailed;
    int p = page();
    // The highlighted entry stays the same; its page is found by counting in whole pages, and a
    // last page is filled up from the entries before it. With 30 entries and 8 to a page,
    // highlight 28 gives 25 first, then 23.
    first_ = (hi_ - 1) / p * p + 1;
    if (first_ + p - 1 >= count()) first_ = std::max(1, count() - p + 1);
    setLast();
    drawBox();
    drawList();
  }

  void close() {
    scr_.copyCellsFrom(saved_);
    scr_.setCursor(savedCol_, savedRow_);
    scr_.setCursorShape(savedShape_);
  }

  platform::Console& con_;
  platform::Screen& scr_;
  Colours c_;
  platform::Screen saved_;
  int savedCol_ = 1, savedRow_ = 1;
  platform::CursorShape savedShape_ = platform::CursorShape::Underline;
  std::string dir_, pattern_;
  Layout layout_ = kDetailed;
  std::vector<PickEntry> entries_;
  int hi_ = 1, first_ = 1, last_ = 0;
  std::string typed_;  // letters and digits typed to find an entry, upper case
};

}  // namespace

namespace {

// `piece` in `places`: whole when it fits; else its first characters, the
// mark "~" and its last `tail` characters (fewer than `places`).
std::string fitted(const std::string& piece, std::size_t places, std::size_t tail) {
  if (piece.size() <= places) return piece;
  // At least the mark must fit, so places has to be 1 or more. "html" in 3 places gives "ht~" with
  // tail 0, "h~l" with 1 and "~ml" with 2 or more.
  tail = std::min(tail, places - 1);
  return piece.substr(0, places - 1 - tail) + "~" + piece.substr(piece.size() - tail);
}

bool isMarked(const PickEntry& e) {
  return e.name != ".." && (e.name.size() > kNamePlaces || e.extension.size() > kExtensionPlaces);
}

std::string nameColumn(const PickEntry& e, std::size_t tail) {
  std::string s = e.name == ".." ? e.name : fitted(e.name, kNamePlaces, tail);
  if (!e.extension.empty()) s += "." + fitted(e.extension, kExtensionPlaces, tail);
  return common::leftJustify(s, 12);
}

// A name column as a key: always 12 characters.
using NameKey = std::array<char, 12>;

NameKey keyOf(const std::string& text) {
  NameKey k;
  k.fill(' ');
  std::memcpy(k.data(), text.data(), std::min(text.size(), k.size()));
  return k;
}

// Name columns in one flat open-addressed table: a folder of a hundred
// thousand files costs two small arrays, not a tree node per name. A slot
// also holds the chain of entries that show its text, and whether the text
// is taken (a text can be given up and stay in the table).
class NameTable {
 public:
  static constexpr std::uint32_t kNone = 0xffffffffu;
  struct Slot {
    NameKey key;
    std::uint32_t first = kNone, last = kNone, count = 0;
    bool occupied = false, taken = false;
  };

  explicit NameTable(std::size_t expected) { rehash(expected); }

  // The slot of `key`, added (not taken) when it is new.
  Slot& at(const NameKey& key) {
    if ((filled_ + 1) * 2 > slots_.size()) rehash(filled_ + 1);
    std::size_t i = hash(key) & (slots_.size() - 1);
    while (slots_[i].occupied && slots_[i].key != key) i = (i + 1) & (slots_.size() - 1);
    if (!slots_[i].occupied) {
      slots_[i].occupied = true;
      slots_[i].key = key;
      ++filled_;
    }
    return slots_[i];
  }
  bool taken(const NameKey& key) const {
    std::size_t i = hash(key) & (slots_.size() - 1);
    while (slots_[i].occupied) {
      if (slots_[i].key == key) return slots_[i].taken;
      i = (i + 1) & (slots_.size() - 1);
    }
    return false;
  }
  void take(const NameKey& key) { at(key).taken = true; }
  void giveUp(const NameKey& key) { at(key).taken = false; }
  const std::vector<Slot>& slots() const { return slots_; }

 private:
  static std::size_t hash(const NameKey& key) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (char c : key) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
  void rehash(std::size_t expected) {
    std::size_t size = 16;
    while (size < expected * 2 + 2) size *= 2;
    std::vector<Slot> old(size);
    old.swap(slots_);
    filled_ = 0;
    for (const Slot& s : old)
      if (s.occupied) at(s.key) = s;
  }

  std::vector<Slot> slots_;
  std::size_t filled_ = 0;
};

// The marked entries `marked` with a number after the mark, each unlike
// every text taken in `names`.
void numberApart(std::vector<PickEntry>& entries, const std::vector<std::size_t>& marked, NameTable& names) {
  int n = 0;
  for (std::size_t i : marked) {
    PickEntry& e = entries[i];
    std::string text;
    do {
      const std::string number = std::to_string(++n);
      const std::size_t head = number.size() < kNamePlaces - 1 ? kNamePlaces - 1 - number.size() : 0;
      std::string s = e.name.substr(0, std::min(e.name.size(), head)) + "~" + number;
      if (!e.extension.empty()) s += "." + fitted(e.extension, kExtensionPlaces, 0);
      text = common::leftJustify(s, 12);
    } while (names.taken(keyOf(text)));
    e.shown = text;
    names.take(keyOf(text));
  }
}

}  // namespace

std::string pickNameText(const PickEntry& e) { return e.shown.empty() ? nameColumn(e, 0) : e.shown; }

void tellNamesApart(std::vector<PickEntry>& entries) {
  // Every text taken, and for each the entries that show it, in listing order.
  NameTable names(entries.size());
  std::vector<std::uint32_t> next(entries.size(), NameTable::kNone);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    NameTable::Slot& s = names.at(keyOf(pickNameText(entries[i])));
    const auto index = static_cast<std::uint32_t>(i);
    if (s.count++ == 0) s.first = index;
    else next[s.last] = index;
    s.last = index;
    s.taken = true;
  }
  // The texts shown more than once, taken in the order of their bytes so
  // that each group's numbers do not depend on how the table lies.
  struct Group {
    NameKey key;
    std::uint32_t first;
  };
  std::vector<Group> groups;
  for (const NameTable::Slot& s : names.slots())
    if (s.occupied && s.count >= 2) groups.push_back({s.key, s.first});
  if (groups.empty()) return;
  std::sort(groups.begin(), groups.end(),
            [](const Group& a, const Group& b) { return std::memcmp(a.key.data(), b.key.data(), a.key.size()) < 0; });
  for (const Group& g : groups) {
    std::vector<std::size_t> group;
    for (std::uint32_t i = g.first; i != NameTable::kNone; i = next[i]) group.push_back(i);
    std::vector<std::size_t> marked;
    for (std::size_t i : group)
      if (isMarked(entries[i])) marked.push_back(i);
    // Alike though shown whole (characters the screen has no glyph for show
    // as "?"): all but the first are marked.
    if (marked.empty()) marked.assign(group.begin() + 1, group.end());
    // An entry shown whole keeps the text; the marked ones must leave it.
    if (marked.size() == group.size()) names.giveUp(g.key);
    bool apart = false;
    for (std::size_t tail = 1; tail < kNamePlaces && !apart; ++tail) {
      std::vector<NameKey> texts;
      texts.reserve(marked.size());
      NameTable alike(marked.size());
      apart = true;
      for (std::size_t i : marked) {
        const NameKey k = keyOf(nameColumn(entries[i], tail));
        NameTable::Slot& s = alike.at(k);
        if (s.taken || names.taken(k)) {
          apart = false;
          break;
        }
        s.taken = true;
        texts.push_back(k);
      }
      if (!apart) continue;
      for (std::size_t j = 0; j < marked.size(); ++j) {
        entries[marked[j]].shown.assign(texts[j].data(), texts[j].size());
        names.take(texts[j]);
      }
    }
    if (!apart) numberApart(entries, marked, names);
  }
}

std::string pickDetailText(const PickEntry& e) {
  std::string s = pickNameText(e);
  s += e.directory ? common::rightJustify("<DIR>", 8) : sizeText(e.size);
  s += "    ";
  // The clamp keeps the index inside the table for a caller's entry with a month outside 1 to 12.
  s += kMonths[std::clamp(e.month, 1, 12) - 1];
  s += twoDigits(e.day) + "," + common::rightJustify(std::to_string(e.year), 4);
  s += "    ";
  // Hour 0 gives 12 with "a", 12 gives 12 with "p", and 13 gives 1 with "p".
  int h12 = e.hour % 12 == 0 ? 12 : e.hour % 12;
  s += common::rightJustify(std::to_string(h12), 2) + ":" + twoDigits(e.minute) + (e.hour < 12 ? "a" : "p");
  s += "  ";
  s += e.readOnly ? 'R' : ' ';
  s += e.hidden ? 'H' : ' ';
  s += e.system ? 'S' : ' ';
  s += e.archive ? 'A' : ' ';
  return s;
}

MaskParts splitMask(std::string_view maskIn, const std::string& cwd) {
  std::string mask(maskIn.substr(0, kMaxMask));
  MaskParts p;
  auto slash = mask.find_last_of('/');
  if (!mask.empty() && mask.back() == '/') {
    p.directory = mask;
    p.pattern = "*.*";
  } else if (slash != std::string::npos) {
    p.directory = mask.substr(0, slash + 1);
    p.pattern = mask.substr(slash + 1, kMaxPattern);
  } else {
    p.directory = cwd;
    p.pattern = mask;
  }
  if (p.directory.empty() || p.directory.front() != '/') p.directory = cwd + "/" + p.directory;
  p.directory = normalise(p.directory);
  return p;
}

std::string shortenedPath(const std::string& path, int boxWidth) {
  // boxWidth must be at least 5, leaving room for the mark. For 54 the room is 50, so a path of 60
  // characters shows the mark and its last 49.
  const std::size_t room = static_cast<std::size_t>(boxWidth - 4);
  if (path.size() <= room) return path;
  return std::string(1, '\x11') + path.substr(path.size() - (room - 1));
}

PickResult PickFile(platform::Console& console, std::string_view mask, bool colour) {
  Picker picker(console, colour);
  return picker.run(mask);
}

PickResult PickFile(platform::Console& console, std::string_view mask) {
  return PickFile(console, mask, console.isColour());
}

}  // namespace textkit
