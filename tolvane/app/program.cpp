/*
 * Runs the program from the title to the cleared screen, alternating between the two forms until
 * F10 ends the story form. Keys on the story form pass through a hook that sorts them three ways:
 * characters and control keys meet the story rules, the slash toggles the key line, and the
 * remaining keys are looked up as commands. The hook answers the engine through its arguments: key
 * 0 drops the key, another value replaces it, and refresh asks for the fields to be redrawn.
 */
#include "tolvane/app/program.h"

#include "kit/command_guard.h"
#include "platform/keys.h"
#include "tolvane/app/commands.h"
#include "tolvane/app/dictionary.h"
#include "tolvane/app/fields.h"
#include "tolvane/app/forms.h"
#include "tolvane/app/screens.h"

namespace tolvane {
namespace {

namespace key = platform::key;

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
  // In a rejected story every position but the count is closed; the count stays open so that the
  // rejection can be taken back.
  if (k != pos::CharCount && story.charCount == "0") {
    showRuleMessage(console, kRejectedMessage);
    key = 0;
    return;
  }
  if (k == pos::CharCount) {
    // A 1 stays in key, so the engine still enters it after the story has been changed. A 0 is
    // replaced by Down and is not passed on. Both need a full refresh, since more than the current
    // field may have changed.
    if (key == '1') {
      makeOneCharacterStory(story);
      refresh = textkit::RefreshAll;
    } else if (key == '0') {
      rejectStory(story);
      refresh = textkit::RefreshAll;
      key = key::Down;  // on to the next story's number of characters
    }
  }
  // Just spaces, digits, colons and letters are refused, so control keys still pass. With one
  // character, positions 5 and 19 refuse a letter, while position 7, a rating of character 1,
  // takes its digit.
  if (pos::concernsSecondCharacter(k) && story.charCount == "1" &&
      (key == ' ' || isDigit(key) || key == ':' || isLetter(key))) {
    showRuleMessage(console, kOneCharacterMessage);
    key = 0;
  }
  // With one character a 2 is turned into 1. With two, a 5 is dropped with a beep, while 0, 1, 2
  // and 9 pass.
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

void applyFunctionKey(platform::Console& console, ProgramState& state, int k, int& key, int& refresh) {
  switch (key) {
    case key::F1:
      showHelpWindow(console, state);
      key = 0;
      break;
    case key::F2:
      printCommand(console, state);
      key = 0;
      break;
    case key::F3:
      saveCommand(console, state);
      key = 0;
      break;
    case key::F4:
      loadCommand(console, state);
      refresh = textkit::RefreshAll;
      key = 0;
      break;
    case key::F5:
      removeCommand(console, state);
      refresh = textkit::RefreshAll;
      key = 0;
      break;
    case key::F7:
      // At a position without a dictionary, or when the list ends without a usable entry, the key
      // goes back to the engine still as F7. An entry ending in "k" turns it into "k".
      if (dictionaryGroupFor(k)) {
        const DictionaryOutcome chosen = runDictionary(console, state, k);
        if (chosen.failed)
          key = 0;  // the message has told why; no second beep
        else if (chosen.chosen && isSelectableEntry(chosen.entry))
          key = static_cast<unsigned char>(chosen.entry.back());  // typed by the engine
      }
      break;
    case key::F9:
      clearCommand(state);
      refresh = textkit::RefreshAll;
      key = 0;
      break;
    case key::F10:
      state.quitRequested = true;  // the key goes on and ends the form
      break;
    default:
      break;
  }
}

}  // namespace

void prepareState(platform::Console& console, ProgramState& state) {
  clearAll(state.data);
  state.colourDisplay = console.isColour();
  state.colours = kit::ColourScheme::forDisplay(state.colourDisplay);
  state.quitRequested = false;
  state.keyLine.shown = false;
}

void storyKeyHook(platform::Console& console, ProgramState& state, int& key, int& field, int& refresh) {
  const int k = positionOfField(field);

  // Plain arrows are handed on as their Ctrl forms, so both do the same on this form.
  if (key == key::Left)
    key = key::CtrlLeft;
  else if (key == key::Right)
    key = key::CtrlRight;

  // The slash has to be excluded by name, because its code (47) lies below that of 'z' (122).
  if (key <= 'z' && key != '/') {
    applyStoryRules(console, storyAt(state.data.stories, storyOfField(field)), k, key, refresh);
  } else if (key == '/') {
    if (state.keyLine.shown)
      hideKeyLine(console, state);
    else
      showKeyLine(console, state);
    key = 0;
  } else {
    // A command that fails part-way leaves before its own key and refresh lines, so both are set
    // here.
    if (const auto failed = kit::runGuarded(console, [&] { applyFunctionKey(console, state, k, key, refresh); })) {
      showFailure(console, *failed);
      key = 0;
      refresh = textkit::RefreshAll;
    }
  }
}

void runMainLoop(platform::Console& console, ProgramState& state) {
  textkit::FormEngine engine(console);
  engine.Create_Tables(2);
  // The pointer is good only while this function runs: the engine is a local object, so it is set
  // back to null before returning.
  state.engine = &engine;
  while (!state.quitRequested) {
    drawStartupScreen(console, state);
    defineStartupForm(engine, state);
    engine.Process_Input(1);
    engine.Dispose_fields();

    drawStoryScreen(console, state);
    defineStoryForm(engine, state);
    engine.Set_Key_Hook([&](int& key, int& field, int& refresh) {
      storyKeyHook(console, state, key, field, refresh);
    });
    showKeyLine(console, state);
    const textkit::EndReason ended = engine.Process_Input(1);
    // F10 quits only when it ended the form; refused at a field that does not
    // pass its check, it leaves the examiner on the form as before.
    if (ended != textkit::EndReason::EndKey) state.quitRequested = false;
    engine.Dispose_fields();
    // The key line is taken down before the start-up screen is drawn again; when quitting,
    // runTolvane clears the whole screen instead.
    if (!state.quitRequested) hideKeyLine(console, state);
  }
  state.engine = nullptr;
}

int runTolvane(platform::Console& console, ProgramState& state) {
  showTitleScreens(console, state);
  if (!state.textsError.empty()) showFailure(console, state.textsError);
  prepareState(console, state);
  // Recovery starts after prepareState, which clears the records and would wipe out anything taken
  // up earlier. The discard below is reached only when the main loop returns normally; an
  // exception leaves the copy alone.
  state.recovery.start(console, recoveryHooks(state));
  runMainLoop(console, state);
  state.recovery.discard();
  console.screen().clearAll(platform::attr(7, 0));
  console.screen().setCursor(1, 1);
  console.refresh();
  return 0;
}

}  // namespace tolvane
