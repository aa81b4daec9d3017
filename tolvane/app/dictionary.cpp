/*
 * Lets the user pick a coded phrase for a story position from a text file of entries. The position
 * selects a group, the group (and for actions a letter range) selects a file, and the file's lines
 * go into a list box drawn over a help window. The result tells apart a chosen entry, a file that
 * could not be read, and leaving without a choice. A missing or empty file is not a failure: a
 * notice takes the place of the list.
 */
#include "tolvane/app/dictionary.h"

#include <filesystem>
#include <system_error>

#include "common/atomic_file.h"
#include "common/lines.h"
#include "platform/keys.h"
#include "textkit/choicemenu.h"
#include "textkit/listbox.h"
#include "tolvane/app/fields.h"
#include "tolvane/app/screens.h"

namespace tolvane {

// Both directions between the two characters share a group, so Feeling12 and Feeling21 open the
// same list.
std::optional<DictionaryGroup> dictionaryGroupFor(int k) {
  switch (k) {
    case pos::Relation12:
    case pos::Relation21: return DictionaryGroup::Relationships;
    case pos::Feeling12:
    case pos::Feeling21: return DictionaryGroup::Feelings;
    case pos::Action12:
    case pos::Action21: return DictionaryGroup::Actions;
  }
  return std::nullopt;
}

std::string_view groupHeading(DictionaryGroup group) {
  switch (group) {
    case DictionaryGroup::Relationships: return "RELATIONSHIPS";
    case DictionaryGroup::Feelings: return "FEELINGS";
    case DictionaryGroup::Actions: return "ACTIONS";
  }
  return "";
}

// actionsHalf matters only for Actions, where any value except 2 gives the first file.
std::string dictionaryFileName(DictionaryGroup group, int actionsHalf) {
  switch (group) {
    case DictionaryGroup::Relationships: return "RELATION.DIC";
    case DictionaryGroup::Feelings: return "FEELINGS.DIC";
    case DictionaryGroup::Actions: return actionsHalf == 2 ? "ACTION2.DIC" : "ACTION1.DIC";
  }
  return "";
}

std::vector<std::string> parseDictionary(std::string_view content) {
  // The cut at Ctrl+Z comes before the split, so nothing after that character can become an entry
  // or use up the limit of 255.
  const std::size_t eof = content.find('\x1a');
  if (eof != std::string_view::npos) content = content.substr(0, eof);
  std::vector<std::string> entries;
  // Short lines are kept at their own length: a line of 25 characters becomes 20, one of 12 stays
  // 12. Each piece is copied into a string, so the entries do not depend on content afterwards.
  for (const std::string_view line : common::splitLines(content, kDictionaryMaxEntries))
    entries.emplace_back(line.substr(0, std::min<std::size_t>(line.size(), kDictionaryEntryWidth)));
  return entries;
}

bool isSelectableEntry(std::string_view entry) {
  // The length test also keeps back() away from an empty string.
  if (entry.size() < 18) return false;
  // The code must be the very last character: 18 characters ending in "b" pass, but the same text
  // with a trailing space does not. runDictionary does not apply this test to the entry it
  // returns.
  const char c = entry.back();
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '1' || c == '2' || c == '3';
}

DictionaryFile readDictionaryFile(const std::string& path) {
  DictionaryFile f;
  std::error_code ec;
  // The error_code form reports trouble without throwing. Only the returned false counts as
  // Missing; a file that exists but fails to read becomes Unreadable below.
  if (!std::filesystem::exists(path, ec)) {
    f.status = DictionaryStatus::Missing;
    return f;
  }
  auto content = common::readWholeFile(path, common::kTextFileCap);
  if (!content.ok()) {
    f.status = DictionaryStatus::Unreadable;
    // A substitute text, so that the message line is not blank when the reader gives no reason.
    f.error = content.error().empty() ? "cannot be read" : content.error();
    return f;
  }
  f.status = DictionaryStatus::Read;
  f.entries = parseDictionary(*content);
  return f;
}

DictionaryOutcome runDictionary(platform::Console& console, const Program& state, int k) {
  DictionaryOutcome outcome;
  const auto group = dictionaryGroupFor(k);
  // A position without a dictionary returns before the window opens, with chosen and failed both
  // false.
  if (!group) return outcome;
  platform::Screen& s = console.screen();
  const kit::ColourScheme& c = state.colours;
  const std::uint8_t win = c.window.attr();

  int half = 0;
  s.openWindow(platform::Rect{10, 2, 70, 24}, platform::BoxStyle::Single, win);
  s.writeCentred(2, " DICTIONARY HELP ", win);
  s.write(12, 4, groupHeading(*group), win);
  kit::writeRows(s, 12,
            {
                {8, "Scroll up/dn                                 PgUp / PgDn"},
                {9, "through list                                 Home / End"},
                {10, "for help. "},
                {11, "                                              Up / Dn"},
                {12, "Press Enter                                   Arrows"},
                {13, "on desired"},
                {14, "item or press"},
                {15, "ESC to exit."},
            },
            win);

  if (*group == DictionaryGroup::Actions) {
    s.write(22, 4, "Word begins with letter (choose) :  ", platform::attr(15, 0));
    textkit::ChoiceMenuStyle menuStyle;
    menuStyle.normal = platform::attr(7, 0);
    menuStyle.highlight = state.colourDisplay ? platform::attr(0, 7) : platform::attr(15, 0);
    half = textkit::runChoiceMenu(console, 58, 4, "^a_-_j k_-_z", menuStyle, 1).choice;
  }

  // half is still 0 for the other groups, and every choice but 2 maps to 1, so the name is always
  // one of the known files.
  const std::string fileName = dictionaryFileName(*group, half == 2 ? 2 : 1);
  DictionaryFile file = readDictionaryFile(state.io.inDirectory(fileName));
  if (file.status == DictionaryStatus::Unreadable) {
    // The help window has to be closed on this early return too, and it goes before the failure
    // message appears.
    s.closeWindow();
    showFailure(console, file.error);
    outcome.failed = true;
    return outcome;
  }
  // A missing or empty dictionary says so in the list rather than showing
  // whatever an earlier dictionary left behind. The notice keeps to the
  // width of an entry so the box stays clear of the group name.
  const bool empty = file.entries.empty();
  // The entries are moved out, so emptiness has to be tested before this line; file.entries must
  // not be relied on after it.
  std::vector<std::string> lines = std::move(file.entries);
  if (empty)
    lines = file.status == DictionaryStatus::Missing
                ? std::vector<std::string>{"(no entries:", " " + fileName, " not found)"}
                : std::vector<std::string>{"(no entries in", " " + fileName + ")"};

  textkit::ListBoxLayout layout;
  layout.top = 3;
  layout.maxLines = 20;
  textkit::ListBoxStyle style;
  if (state.colourDisplay) {
    style.border = platform::attr(14, 1);
    style.normal = platform::attr(7, 1);
    style.highlight = platform::attr(15, 4);
  } else {
    style.border = platform::attr(15, 0);
    style.normal = platform::attr(7, 0);
    style.highlight = platform::attr(15, 0);
  }
  const textkit::ListBoxResult r = textkit::runListBox(console, lines, layout, style, 1);
  s.closeWindow();
  // The empty test is needed because Enter on a line of the notice would otherwise count as a
  // choice. The index is 1-based: 3 picks lines[2].
  if (!empty && r.key == platform::key::Enter && r.index >= 1 && r.index <= static_cast<int>(lines.size())) {
    outcome.entry = lines[static_cast<std::size_t>(r.index - 1)];
    outcome.chosen = true;
  }
  return outcome;
}

}  // namespace tolvane
