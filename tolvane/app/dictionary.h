#pragma once
// The response dictionaries: plain text files of phrases whose code stands in
// column 18, 19 or 20, shown in a browser over the story screen.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "tolvane/app/state.h"

namespace tolvane {

inline constexpr int kDictionaryMaxEntries = 255;
inline constexpr int kDictionaryEntryWidth = 20;

enum class DictionaryGroup { Relationships, Feelings, Actions };

// The group of story position k (4..6, 16..18); nothing for other positions.
std::optional<DictionaryGroup> dictionaryGroupFor(int k);
std::string_view groupHeading(DictionaryGroup group);
// "RELATION.DIC", "FEELINGS.DIC", or "ACTION1.DIC" / "ACTION2.DIC" by half (1 or 2).
std::string dictionaryFileName(DictionaryGroup group, int actionsHalf = 1);

// The entries of a dictionary file's contents: one per line (CR LF, LF, or a
// final line without an ending; a Ctrl+Z ends the text), each cut to its
// first 20 characters, at most 255.
std::vector<std::string> parseDictionary(std::string_view content);

// An entry can be put into a field when it is at least 18 characters long and
// ends in a letter or one of the digits 1, 2, 3.
bool isSelectableEntry(std::string_view entry);

enum class DictionaryStatus { Read, Missing, Unreadable };
struct DictionaryFile {
  DictionaryStatus status = DictionaryStatus::Missing;
  std::vector<std::string> entries;
  std::string error;  // Unreadable: why
};
DictionaryFile readDictionaryFile(const std::string& path);

// What the browser ended with.
struct DictionaryOutcome {
  bool chosen = false;  // Enter on an entry
  std::string entry;    // the chosen entry's text
  bool failed = false;  // the file could not be read (a message was shown)
};

// F7: the browser for story position k.
DictionaryOutcome runDictionary(platform::Console& console, const Program& state, int k);

}  // namespace tolvane
