/*
 * Drives a form program through the callbacks of its Description, from the title to the cleared
 * screen. The main loop alternates the start-up form and the entry form on one engine; keys of the
 * entry form pass through a hook that runs the commands or hands them to the program. The commands
 * share the record reached through `d.record` and the recovery state in `Program`. Those that
 * replace the record tell recovery before they touch it and again once the new contents stand.
 */
#include "formshell/app/program.h"

#include "kit/command_guard.h"
#include "kit/core/kept.h"
#include "kit/pdf/pdf_report.h"
#include "kit/viewer.h"
#include "platform/keys.h"

namespace formshell {
namespace {

namespace key = platform::key;

constexpr int kLastTypedKey = 'z';  // keys above it are function and moving keys

// A command's key becomes None so that the engine does not act on it as well. F4, F5 and F9 also
// ask for a full redraw.
void runFunctionKey(platform::Console& console, Program& p, const Description& d, int& key, int field,
                    int& refresh) {
  switch (key) {
    case key::F1:
      d.help(console);
      key = key::None;
      break;
    case key::F2:
      printCommand(console, p, d);
      key = key::None;
      break;
    case key::F3:
      saveCommand(console, p, d);
      key = key::None;
      break;
    case key::F4:
      loadCommand(console, p, d);
      refresh = textkit::RefreshAll;
      key = key::None;
      break;
    case key::F5:
      removeCommand(console, p, d);
      refresh = textkit::RefreshAll;
      key = key::None;
      break;
    case key::F8:
      viewCommand(console, p, d);
      key = key::None;
      break;
    case key::F9:
      clearCommand(p, d);
      refresh = textkit::RefreshAll;
      key = key::None;
      break;
    case key::F10:
      p.quitRequested = true;  // the key goes on: the engine's end key
      break;
    default:
      if (d.otherKey) d.otherKey(console, key, field, refresh);
      break;
  }
}

}  // namespace

void showFailure(platform::Console& console, const Description& d, std::string_view what) {
  d.showLine(console, kit::failureLine(what, d.messageStyle));
}

void showKeyLine(platform::Console& console, Program& p, const Description& d) {
  p.keyLine.show(console.screen(), d.keyLineText, p.colours.window.attr());
}

void hideKeyLine(platform::Console& console, Program& p) { p.keyLine.hide(console.screen()); }

void printCommand(platform::Console& console, Program& p, const Description& d) {
  // Scoring writes its defaults into empty particulars; a report that never
  // reached the printer leaves the record as the examiner typed it.
  const common::SubjectRecord before = d.record.subject();
  // The report is built inside the callback, so scoring too runs under the notice. Because
  // `subject()` returns a reference, the assignment after a failure writes straight into the
  // record.
  const common::Result<void> printed = kit::printUnderNotice(
      console, p.colours.window.attr(), [&] { return p.io.printReport(d.record.document()); });
  if (!printed.ok()) {
    d.record.subject() = before;
    showFailure(console, d, printed.error());
  }
}

void saveCommand(platform::Console& console, Program& p, const Description& d) {
  // "NONAME" and "M" go into the record only with a save that happened.
  const common::SubjectRecord before = d.record.subject();
  // Opened before the save and finished straight after it, whether or not the save worked. A
  // failed save is reported alone and returns before `settled()`; a failed kept copy is reported,
  // but the save still counts.
  kit::Keeping keeping(p.io.kept);
  const common::Result<void> saved = d.record.save(p.io.directory);
  const common::Result<void> kept = keeping.finish();
  if (!saved.ok()) {
    d.record.subject() = before;
    showFailure(console, d, saved.error());
    return;
  }
  if (!kept.ok()) showFailure(console, d, kept.error());
  p.recovery.settled();
  d.saved(console);
}

void loadCommand(platform::Console& console, Program& p, const Description& d) {
  const auto chosen =
      kit::pickSubjectFile(console, p.io, d.record.mask, "  Position Cursor and Select:  FILE TO LOAD  ");
  if (!chosen) return;
  // Comes after the choice, so a cancelled picker changes nothing, and before the load, which may
  // overwrite what was typed.
  p.recovery.keepUnsaved();
  if (const common::Result<void> loaded = d.record.load(*chosen, p.io.directory); !loaded.ok())
    showFailure(console, d, loaded.error());
  else
    p.recovery.settled();
}

void removeCommand(platform::Console& console, Program& p, const Description& d) {
  const auto chosen =
      kit::pickSubjectFile(console, p.io, d.record.mask, "  Position Cursor and Select:  FILE TO REMOVE  ");
  if (!chosen) return;
  kit::Keeping keeping(p.io.kept);
  const common::Result<void> removed = d.record.remove(*chosen);
  // The two results are independent: a failure to keep and a failure to remove can both be shown,
  // in that order.
  if (const common::Result<void> kept = keeping.finish(); !kept.ok()) showFailure(console, d, kept.error());
  if (!removed.ok()) showFailure(console, d, removed.error());
}

void viewCommand(platform::Console& console, Program& p, const Description& d) {
  // Scoring writes its defaults into empty particulars; only a print or a
  // save keeps them.
  const common::SubjectRecord before = d.record.subject();
  const kit::ReportDocument document = d.record.document();
  // The document is already built, so putting the particulars back does not alter the report on
  // screen. It also means the PDF name below comes from the name as typed.
  d.record.subject() = before;
  kit::ViewerActions actions;
  actions.print = [&p, &d](platform::Console& c) { printCommand(c, p, d); };
  if (d.record.subjectFile) actions.pdfFile = kit::pdfNameFor(d.record.subjectFile());
  kit::showReportViewer(console, document, actions);
}

void clearCommand(Program& p, const Description& d) {
  // Must run before the clear, while the record still holds what was typed.
  p.recovery.keepUnsaved();
  d.record.clear();
  p.recovery.settled();
}

// The hooks refer to `p`, which must outlive them; the record's functions are copied out of `d`.
kit::RecoveryHooks recoveryHooks(Program& p, const Description& d) {
  kit::RecoveryHooks hooks;
  hooks.snapshot = kit::formSnapshot(p.engine, d.record.parts);
  hooks.stored = d.record.parts;
  hooks.restore = d.record.restore;
  hooks.subject = [subject = d.record.subject] { return subject().name; };
  hooks.kept = &p.io.kept;
  // What is typed in the current field counts, as for the copy itself.
  hooks.keptFiles = [&engine = p.engine, files = d.record.keptFiles] {
    std::vector<kit::KeptCopies::File> kept;
    if (engine)
      engine->withCurrentEditStored([&] { kept = files(); });
    else
      kept = files();
    return kept;
  };
  hooks.style = d.messageStyle;
  hooks.show = d.showLine;
  return hooks;
}

void prepare(platform::Console& console, Program& p, const Description& d) {
  d.record.clear();
  p.colourDisplay = console.isColour();
  p.colours = kit::ColourScheme::forDisplay(p.colourDisplay);
  p.quitRequested = false;
  // Resets the flag without drawing, so the first '/' or `showKeyLine` starts from a hidden line.
  p.keyLine.shown = false;
}

void entryKeyHook(platform::Console& console, Program& p, const Description& d, int& key, int field, int& refresh) {
  // Left and Right go to the neighbouring field, not within the one-character field.
  if (key == key::Left)
    key = key::CtrlLeft;
  else if (key == key::Right)
    key = key::CtrlRight;

  // Tested before the range check, since '/' sorts below 'z' and would otherwise reach the program
  // as a typed key. It is consumed here, so it cannot be entered in a field.
  if (key == '/') {
    if (p.keyLine.shown)
      hideKeyLine(console, p);
    else
      showKeyLine(console, p, d);
    key = key::None;
  } else if (key > kLastTypedKey) {
    // An exception comes back as a failed result. The key is then dropped and the form fully
    // redrawn, as the command may have stopped halfway through its drawing.
    if (const common::Result<void> ran =
            kit::runGuarded(console, [&] { runFunctionKey(console, p, d, key, field, refresh); });
        !ran.ok()) {
      showFailure(console, d, ran.error());
      key = key::None;
      refresh = textkit::RefreshAll;
    }
  } else if (d.typedKey) {
    d.typedKey(console, key, field, refresh);
  }
}

void runMainLoop(platform::Console& console, Program& p, const Description& d) {
  textkit::FormEngine engine(console);
  engine.Create_Tables(2);
  p.engine = &engine;
  while (!p.quitRequested) {
    d.startupForm(console, engine);
    d.entryForm(console, engine);
    engine.Set_Key_Hook([&](int& key, int& field, int& refresh) { entryKeyHook(console, p, d, key, field, refresh); });
    showKeyLine(console, p, d);
    const textkit::EndReason ended = engine.Process_Input(d.entryStartField);
    // F10 sets the flag before the engine checks the field. If the check refuses and the form
    // later ends another way, `ended` is not EndKey, so the stale request is dropped and the loop
    // returns to the start-up form.
    if (!d.quitStandsWhenRefused && ended != textkit::EndReason::EndKey) p.quitRequested = false;
    engine.Dispose_fields();
    if (!p.quitRequested) hideKeyLine(console, p);
  }
  // The engine is local to this function; the recovery hooks read this pointer and must not find
  // it after the engine is gone.
  p.engine = nullptr;
}

int run(platform::Console& console, Program& p, const Description& d) {
  d.title(console);
  if (!p.textsError.empty()) showFailure(console, d, p.textsError);
  // `prepare` clears the record, so it has to come before `recovery.start`, whose hooks can
  // restore a copy into that record.
  prepare(console, p, d);
  p.recovery.start(console, recoveryHooks(p, d));
  runMainLoop(console, p, d);
  p.recovery.discard();
  console.screen().clearAll(platform::attr(7, 0));
  console.screen().setCursor(1, 1);
  console.refresh();
  return 0;
}

}  // namespace formshell
