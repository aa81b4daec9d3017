/*
 * Describes the program to the form shell, which runs it. The description gathers the record's
 * file and report functions, the screens, the two forms and a key handler, all working on one
 * shared `state`. The start-up form is drawn, defined and processed in a single step, while the
 * entry form is only drawn and defined here. Each entry point builds a fresh description and hands
 * it to the shell with that state.
 */
#include "pellivar/app/program.h"

#include "formshell/app/pair_record.h"
#include "kit/data_screens.h"
#include "kit/sounds.h"
#include "pellivar/app/forms.h"
#include "pellivar/app/screens.h"
#include "pellivar/core/datafiles.h"
#include "pellivar/core/document.h"
#include "platform/keys.h"
#include "textkit/form.h"

namespace pellivar {
namespace {

namespace key = platform::key;

// The entry form's keys up to 'z'.
void typedKey(Program& state, int& key, int field, int& refresh) {
  // The parameter `key` hides the namespace alias only in plain use; before `::` the compiler
  // looks past variables, so `key::Enter` still names the key code.
  if (key == key::Enter) {
    key = key::Down;
  } else if (isRatingField(field) && key >= '1' && key <= '0' + kRatingMax) {
    // A rating is stored as it is typed and the cursor goes on down.
    answerForField(state.data.drawingAnswers, field) = static_cast<std::int16_t>(key - '0');
    // The answer was changed behind the engine's back, so it is asked to refresh. Typing '3'
    // stores '3' - '0' = 3 and moves down; '0' is not caught here and reaches the engine
    // unchanged, as do digits in the particulars, which may need more than one.
    refresh = textkit::RefreshAll;
    key = key::Down;
  }
}

formshell::Record record(Program& state) {
  return formshell::pairRecord(
      state.data, state.texts,
      formshell::PairFiles<TestData, decltype(TestData::drawingAnswers), InstrumentTexts>{
          kSubjectMask, "not a subject and answer file", &TestData::drawingAnswers, encodeAnswers, decodeAnswers, saveData,
          loadData, removeData, clearAll, reportDocument, subjectFileName, kSubjectExtension, kAnswerExtension});
}

}  // namespace

// The functions in the description capture `state` by reference, so it must outlive the
// description.
formshell::Description description(Program& state) {
  formshell::Description d;
  d.record = record(state);
  d.keyLineText = kKeyLineText;
  d.messageStyle = kMessageStyle;
  d.showLine = [&state](platform::Console& console, std::string_view line) { showLine(console, state, line); };
  d.saved = [&state](platform::Console& console) {
    kit::sound::twoTone(console);
    kit::showMessageAt(console, 22, 13, "***  Data Saved:  Press a Key  ***", state.colours.window.attr());
  };
  d.title = [&state](platform::Console& console) { showTitleScreen(console, state); };
  d.help = [&state](platform::Console& console) { showHelpWindow(console, state); };
  d.startupForm = [&state](platform::Console& console, textkit::FormEngine& engine) {
    drawStartupScreen(console, state);
    // Both tables are created here, before form 1 is defined, and entryForm creates none, so the
    // start-up form has to run before the entry form.
    engine.Create_Tables(2);
    defineStartupForm(engine, state);
    engine.Process_Input(1);
  };
  d.entryForm = [&state](platform::Console& console, textkit::FormEngine& engine) {
    drawEntryScreen(console, state);
    defineEntryForm(engine, state);
  };
  d.entryStartField = kEntryStartField;
  // F10 refused at a field that does not pass its check leaves the quit
  // request standing: the program ends when this form ends next.
  d.quitStandsWhenRefused = true;
  // `key` and `refresh` are references, so what typedKey writes into them goes back to the caller.
  d.typedKey = [&state](platform::Console&, int& key, int field, int& refresh) {
    typedKey(state, key, field, refresh);
  };
  return d;
}

void prepareState(platform::Console& console, Program& state) { formshell::prepare(console, state, description(state)); }

void runMainLoop(platform::Console& console, Program& state) {
  formshell::runMainLoop(console, state, description(state));
}

int runPellivar(platform::Console& console, Program& state) { return formshell::run(console, state, description(state)); }

}  // namespace pellivar
