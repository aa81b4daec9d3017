/*
 * Joins the generic form shell to the story test. description() gathers the record, screens, forms
 * and key handling as callbacks that refer to `state`, and the public entry points each build one
 * and pass it to the shell. On the story form a key goes either to the story rules or to the
 * dictionary; both answer by rewriting `key`, with 0 for a refused one. `state` must outlive any
 * description made from it.
 */
#include "tolvane/app/program.h"

#include "formshell/app/pair_record.h"
#include "kit/data_screens.h"
#include "platform/keys.h"
#include "tolvane/app/dictionary.h"
#include "tolvane/app/fields.h"
#include "tolvane/app/forms.h"
#include "tolvane/app/screens.h"
#include "tolvane/core/datafiles.h"
#include "tolvane/core/document.h"

namespace tolvane {
namespace {

namespace key = platform::key;

// These two go to the screen as they stand, without kit::failureLine, so they carry their own
// "Error: " and key prompt. At 73 and 72 characters they fit the 76 columns of the message row.
constexpr const char* kRejectedMessage =
    "Error: Entry not allowed when story is rejected (char = 0).  Press a Key.";
constexpr const char* kOneCharacterMessage =
    "Error: Entry not allowed when there is only one character.  Press a Key.";

bool isLetter(int k) { return (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z'); }
bool isDigit(int k) { return k >= '0' && k <= '9'; }

void refuse(platform::Console& console, int& key) {
  beep(console);
  key = 0;
}

// The number-of-characters and hero rules, for a key up to 'z' (typed
// characters and control keys). Returns with `key` possibly replaced or 0.
void applyStoryRules(platform::Console& console, StoryRecord& story, int k, int& key, int& refresh) {
  // A rejected story stays locked except for its number of characters, which is therefore the
  // field that can open it again.
  if (k != pos::CharCount && story.charCount == "0") {
    showRuleMessage(console, kRejectedMessage);
    key = 0;
    return;
  }
  if (k == pos::CharCount) {
    // Both answers change other fields of the story, hence the full refresh. A '1' stays in `key`
    // for the engine to enter, but a '0' is replaced by Down, so the rejection rests on
    // rejectStory() alone.
    if (key == '1') {
      makeOneCharacterStory(story);
      refresh = textkit::RefreshAll;
    } else if (key == '0') {
      rejectStory(story);
      refresh = textkit::RefreshAll;
      key = key::Down;  // on to the next story's number of characters
    }
  }
  // Only keys that would enter something are refused, so other control keys still pass through
  // these fields. Positions 4 to 6 and 16 to 27 are closed; character 1's ratings, 7 to 15, stay
  // open.
  if (pos::concernsSecondCharacter(k) && story.charCount == "1" &&
      (key == ' ' || isDigit(key) || key == ':' || isLetter(key))) {
    showRuleMessage(console, kOneCharacterMessage);
    key = 0;
  }
  // In a one-character story a '2' is corrected to '1' with a beep; otherwise '3' to '8' are
  // refused outright.
  if (k == pos::Hero) {
    if (story.charCount == "1") {
      if (key == '2') {
        beep(console);
        key = '1';
      }
    } else if (key >= '3' && key <= '8') {
      refuse(console, key);
    }
  }
}

// The story form's keys up to 'z': the story rules.
void typedKey(platform::Console& console, Program& state, int& key, int field, int& refresh) {
  // Field ids run on across the stories: id 31 gives story (31 + 26) / 27 = 2 and position 31 - 27
  // = 4, character 1's relationship code.
  applyStoryRules(console, storyAt(state.data.stories, storyOfField(field)), positionOfField(field), key, refresh);
}

// F7 in a relationship, feelings or actions field: the dictionary.
void dictionaryKey(platform::Console& console, const Program& state, int& key, int field) {
  const int k = positionOfField(field);
  if (key != key::F7 || !dictionaryGroupFor(k)) return;
  const DictionaryOutcome chosen = runDictionary(console, state, k);
  // The code is the last character of the chosen entry and takes the place of F7. If nothing
  // selectable was chosen, `key` remains F7.
  if (chosen.failed)
    key = 0;  // the message has told why; no second beep
  else if (chosen.chosen && isSelectableEntry(chosen.entry))
    key = static_cast<unsigned char>(chosen.entry.back());  // typed by the engine
}

formshell::Record record(Program& state) {
  // The initialisers are positional, so their order has to follow the members of PairFiles.
  return formshell::pairRecord(
      state.data, state.texts,
      formshell::PairFiles<TestData, decltype(TestData::stories), InstrumentTexts>{
          kSubjectMask, "not a subject and story file", &TestData::stories, encodeStories, decodeStories, saveData,
          loadData, removeData, clearAll, reportDocument, subjectFileName, kSubjectExtension, kStoryExtension});
}

}  // namespace

formshell::Description description(Program& state) {
  formshell::Description d;
  d.record = record(state);
  d.keyLineText = kKeyLineText;
  d.messageStyle = kMessageStyle;
  d.showLine = [](platform::Console& console, std::string_view line) { showRuleMessage(console, line); };
  d.saved = [&state](platform::Console& console) {
    beep(console);
    kit::showMessageAt(console, 26, 13, "Data Saved:  Press a Key", state.colours.window.attr());
  };
  d.title = [&state](platform::Console& console) { showTitleScreens(console, state); };
  d.help = [&state](platform::Console& console) { showHelpWindow(console, state); };
  // This form lives entirely inside the callback: it is drawn, defined, run and disposed of before
  // returning.
  d.startupForm = [&state](platform::Console& console, textkit::FormEngine& engine) {
    drawStartupScreen(console, state);
    defineStartupForm(engine, state);
    engine.Process_Input(1);
    engine.Dispose_fields();
  };
  // Unlike the start-up form, this one is only drawn and defined; running it and disposing of its
  // fields are left to the caller.
  d.entryForm = [&state](platform::Console& console, textkit::FormEngine& engine) {
    drawStoryScreen(console, state);
    defineStoryForm(engine, state);
  };
  // F10 quits only when it ended the form; refused at a field that does not
  // pass its check, it leaves the examiner on the form as before.
  d.quitStandsWhenRefused = false;
  d.typedKey = [&state](platform::Console& console, int& key, int field, int& refresh) {
    typedKey(console, state, key, field, refresh);
  };
  // The dictionary changes only the key, not the records, so the refresh flag is ignored.
  d.otherKey = [&state](platform::Console& console, int& key, int field, int&) {
    dictionaryKey(console, state, key, field);
  };
  return d;
}

void prepareState(platform::Console& console, Program& state) { formshell::prepare(console, state, description(state)); }

// The description is rebuilt for each key, so a callback can't keep anything of its own between
// keys; what must last belongs in `state`.
void storyKeyHook(platform::Console& console, Program& state, int& key, int& field, int& refresh) {
  formshell::entryKeyHook(console, state, description(state), key, field, refresh);
}

void runMainLoop(platform::Console& console, Program& state) {
  formshell::runMainLoop(console, state, description(state));
}

int runTolvane(platform::Console& console, Program& state) { return formshell::run(console, state, description(state)); }

kit::RecoveryHooks recoveryHooks(Program& state) { return formshell::recoveryHooks(state, description(state)); }

void printCommand(platform::Console& console, Program& state) {
  formshell::printCommand(console, state, description(state));
}

void loadCommand(platform::Console& console, Program& state) {
  formshell::loadCommand(console, state, description(state));
}

}  // namespace tolvane
