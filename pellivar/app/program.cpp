/*
 * Runs the program from the title to the cleared screen, going back and forth between the start-up
 * form and the entry form until a quit is requested. In the entry form each key passes through the
 * hook before the engine acts on it; the hook turns it into a move, a command or a rating, or lets
 * it through. The hook and the loop share the program state: F10 sets the quit request there, and
 * the loop reads it once the form has ended. Leaving the entry form without that request leads
 * back to the start-up form with the data kept.
 */
#include "pellivar/app/program.h"

#include "kit/command_guard.h"
#include "pellivar/app/commands.h"
#include "pellivar/app/forms.h"
#include "pellivar/app/screens.h"
#include "platform/keys.h"
#include "textkit/form.h"

namespace pellivar {
namespace {

namespace key = platform::key;

constexpr int kLastTypedKey = 'z';  // keys above it are function and moving keys

// A command that has been carried out sets the key to None so that the engine does not act on it
// as well. Keys without a command pass through unchanged, the moving keys among them.
void runFunctionKey(platform::Console& console, ProgramState& state, int& key, int& refresh) {
  switch (key) {
    case key::F1:
      showHelpWindow(console, state);
      key = key::None;
      break;
    case key::F2:
      printCommand(console, state);
      key = key::None;
      break;
    case key::F3:
      saveCommand(console, state);
      key = key::None;
      break;
    case key::F4:
      loadCommand(console, state);
      // The fields' values were replaced behind the engine, so they all have to be drawn again.
      refresh = textkit::RefreshAll;
      key = key::None;
      break;
    case key::F5:
      removeCommand(console, state);
      refresh = textkit::RefreshAll;
      key = key::None;
      break;
    case key::F9:
      clearCommand(state);
      refresh = textkit::RefreshAll;
      key = key::None;
      break;
    case key::F10:
      state.quitRequested = true;  // the key goes on: the engine's end key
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

// The arrow and Enter keys are translated first, so the tests below see the new key. '/' is taken
// on every field and never reaches the engine as a character.
void entryKeyHook(platform::Console& console, ProgramState& state, int& key, int field, int& refresh) {
  if (key == key::Left)
    key = key::CtrlLeft;  // the left neighbour: the other drawing's column
  else if (key == key::Right)
    key = key::CtrlRight;
  else if (key == key::Enter)
    key = key::Down;

  if (key == '/') {
    if (state.keyLine.shown)
      hideKeyLine(console, state);
    else
      showKeyLine(console, state);
    key = key::None;
  } else if (key > kLastTypedKey) {
    if (const auto failed = kit::runGuarded(console, [&] { runFunctionKey(console, state, key, refresh); })) {
      showFailure(console, state, *failed);
      // A command that broke off did not reach its own reset of the key, so it is done here.
      key = key::None;
      // The rating went into the record without the engine, so the fields are redrawn to show it.
      // A '0' does not come this way; the engine handles it.
      refresh = textkit::RefreshAll;
    }
  } else if (isRatingField(field) && key >= '1' && key <= '0' + kRatingMax) {
    // A rating is stored as it is typed and the cursor goes on down.
    answerForField(state.data.drawingAnswers, field) = static_cast<std::int16_t>(key - '0');
    // The digit was stored directly in the answers, so the engine is asked to draw the fields
    // again.
    refresh = textkit::RefreshAll;
    key = key::Down;
  }
}

void runMainLoop(platform::Console& console, ProgramState& state) {
  textkit::FormEngine engine(console);
  // The recovery snapshot reads the current field through this pointer. The engine is local to
  // this function, so the pointer is cleared before it goes away.
  state.engine = &engine;
  while (!state.quitRequested) {
    drawStartupScreen(console, state);
    engine.Create_Tables(2);
    defineStartupForm(engine, state);
    engine.Process_Input(1);

    drawEntryScreen(console, state);
    defineEntryForm(engine, state);
    // Set only once the entry form is defined, because the hook takes its field numbers from that
    // form.
    engine.Set_Key_Hook([&](int& key, int& field, int& refresh) {
      entryKeyHook(console, state, key, field, refresh);
    });
    showKeyLine(console, state);
    // F10 refused at a field that does not pass its check leaves the quit
    // request standing: the program ends when this form ends next.
    engine.Process_Input(kEntryStartField);
    engine.Dispose_fields();
    if (!state.quitRequested) hideKeyLine(console, state);
  }
  state.engine = nullptr;
}

int runPellivar(platform::Console& console, ProgramState& state) {
  showTitleScreen(console, state);
  if (!state.textsError.empty()) showFailure(console, state, state.textsError);
  prepareState(console, state);
  // Comes after prepareState, which empties the records and would wipe out whatever the restore
  // hook had put back.
  state.recovery.start(console, recoveryHooks(state));
  runMainLoop(console, state);
  // Reached only when the main loop has ended normally, so a run that breaks off earlier does not
  // discard its copy here.
  state.recovery.discard();
  console.screen().clearAll(platform::attr(7, 0));
  console.screen().setCursor(1, 1);
  console.refresh();
  return 0;
}

}  // namespace pellivar
