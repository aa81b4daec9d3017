/*
 * Lays out the start-up form and the entry form and binds their fields to the program's record.
 * The entry form numbers its fields 1 to 52, the female drawing's 26 items first and the male
 * drawing's after them, and group, position, neighbours and template are all worked out from that
 * number. Each define function activates its own table before adding fields, and the fields point
 * straight into `state.data`, so the state must stay in place while a form is in use.
 */
#include "pellivar/app/forms.h"

#include <string>

#include "pellivar/core/texts.h"
#include "platform/keys.h"

namespace pellivar {
namespace {

namespace key = platform::key;
using textkit::charsOf;

constexpr int kMessageRow = 23;  // the engine's validation messages
constexpr int kHelpRow = 24;     // each field's help message

const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
const std::string kDigits = "0123456789";

std::string textTemplate(int maxLength) { return std::string(static_cast<std::size_t>(maxLength), '*'); }

// Activating the table comes first, so that the colours, Escape and message row set after it
// belong to the form being built.
void settings(textkit::FormEngine& engine, const Program& state, int form) {
  engine.Activate_Table(form);
  kit::setFormColours(engine, state.colours);
  engine.Allow_Escape(true);
  engine.Set_Message_Row(kMessageRow);
}

// Items 1-5: the figure's age, weight, years in school, race and marital status.
struct ParticularTemplate {
  const char* tmpl;
  int high;
};
// The upper limit matches the width of the template: three places for a weight up to 999, two for
// the values up to 99, one for a code.
ParticularTemplate particularTemplate(int item) {
  switch (static_cast<Particular>(item)) {
    case Particular::Weight: return {"###", 999};
    case Particular::Race:
    case Particular::Marital: return {"#", kCodeCount};
    default: return {"##", 99};
  }
}

}  // namespace

// Field 30 is item 4 of the male drawing, so 1 + 2 gives group 3; field 40 is item 14, so 2 + 2
// gives group 4. Ratings always land on an even group, which isRatingField relies on.
int fieldGroup(int field) {
  const int item = field <= kItemCount ? field : field - kItemCount;
  const int drawingOffset = field <= kItemCount ? 0 : 2;
  return (item < kFirstRating ? 1 : 2) + drawingOffset;
}

// Down leads out of the female columns into the male ones, from 5 to 27 and from 26 to 32, but the
// male columns wrap within themselves: Up from 27 goes to 31, not back to 5.
Neighbours entryNeighbours(int f) {
  constexpr int male = kItemCount;  // field f + 26 is the male drawing's same item
  switch (fieldGroup(f)) {
    case 1:  // female particulars: Left to the male rating on the row, Right to the male particular
      return {f == 1 ? 5 : f - 1, f == 5 ? 27 : f + 1, f + male + 5, f + male};
    case 2:  // female ratings
      return {f == 6 ? 26 : f - 1, f == 26 ? 32 : f + 1, f + male, f + male};
    case 3:  // male particulars
      return {f == 27 ? 31 : f - 1, f == 31 ? 27 : f + 1, f - male, f - male};
    // Field 34 stands on row 5, so Right goes to 34 - 26 - 5 = 3, the female particular there.
    // From 37 on the row has no particular, and Right goes to the female rating of the same item,
    // as 40 to 14.
    default:  // male ratings; on rows 3-7 Right goes to the female particular of the row
      return {f == 32 ? 52 : f - 1, f == 52 ? 32 : f + 1, f - male, f <= 36 ? f - male - 5 : f - male};
  }
}

// Particulars 1 to 5 and ratings 6 to 10 share rows 3 to 7, and item 26 stands on row 23.
// drawEntryScreen writes its questions, captions and F/M headings to fit these places, so the two
// must change together.
FieldPosition entryPosition(int f) {
  const int item = f <= kItemCount ? f : f - kItemCount;
  switch (fieldGroup(f)) {
    case 1: return {73, 2 + item};
    case 2: return {51, item - 3};
    case 3: return {77, 2 + item};
    default: return {54, item - 3};
  }
}

void defineStartupForm(textkit::FormEngine& engine, Program& state) {
  settings(engine, state, 1);
  engine.Create_Fields(kStartupFieldCount);
  SubjectRecord& s = state.data.subject;
  // The eight fields form a ring on rows 3 to 10: Up from 1 goes to 8 and Down from 8 to 1, with
  // Left and Right following the same path.
  for (int f = 1; f <= kStartupFieldCount; ++f)
    engine.Add_Field(f, f == 1 ? kStartupFieldCount : f - 1, f == kStartupFieldCount ? 1 : f + 1,
                     f == 1 ? kStartupFieldCount : f - 1, f == kStartupFieldCount ? 1 : f + 1, 20, 2 + f);

  engine.Text_Field(1, &s.sex, textTemplate(kSexMax), kSexMax);
  textkit::KeySet sexKeys = charsOf("FMfm");
  for (int k : {key::Backspace, key::Tab, key::Enter, key::ShiftTab, key::Up, key::Left, key::Right, key::Down,
                key::Ins, key::Del, key::CtrlLeft, key::CtrlRight})
    sexKeys.insert(k);
  engine.Set_Field_Rules(1, textkit::MoveOn, sexKeys, charsOf(";"));
  engine.Add_Message(1, 3, kHelpRow, " Enter Sex of Subject:  M/F ");

  engine.Integer_Field(2, &s.age, "##", kAgeMin, kAgeMax);
  // The range is spelled out in the text, so a change to kAgeMin or kAgeMax needs this message
  // changed too.
  engine.Add_Message(2, 3, kHelpRow, " Enter Age of Subject:  4 - 99 ");

  engine.Text_Field(3, &s.name, textTemplate(kNameMax), kNameMax);
  engine.Set_Field_Rules(3, textkit::MoveOn, charsOf(" " + kDigits + ":" + kLetters), charsOf("*,.;?"));
  engine.Add_Message(3, 3, kHelpRow, " Enter Name or ID code: Required to save data - will be used as filename.PLV");

  engine.Text_Field(4, &s.race, textTemplate(kRaceMax), kRaceMax);
  engine.Add_Message(4, 3, kHelpRow, " Enter Race of Subject  ");
  engine.Text_Field(5, &s.testDate, textTemplate(kTestDateMax), kTestDateMax);
  engine.Add_Message(5, 3, kHelpRow, " Enter Date of Testing ");
  engine.Text_Field(6, &s.examiner, textTemplate(kExaminerMax), kExaminerMax);
  engine.Add_Message(6, 3, kHelpRow, " Examiner Name ");
  engine.Text_Field(7, &s.notes1, textTemplate(kNotesMax), kNotesMax);
  engine.Add_Message(7, 3, kHelpRow, " Additional Notes ");
  engine.Text_Field(8, &s.notes2, textTemplate(kNotesMax), kNotesMax);
  engine.Add_Message(8, 3, kHelpRow, " Additional Notes ");
}

void defineEntryForm(textkit::FormEngine& engine, Program& state) {
  settings(engine, state, 2);
  // Zero counts as empty, which is why the fields below accept 0 as their lowest value: it stands
  // for an item not answered.
  engine.Set_Default_Rules(textkit::EmptyAccepted | textkit::ZeroAsEmpty);
  engine.Create_Fields(kFieldCount);
  for (int f = 1; f <= kFieldCount; ++f) {
    const Neighbours n = entryNeighbours(f);
    const FieldPosition p = entryPosition(f);
    engine.Add_Field(f, n.up, n.down, n.left, n.right, p.column, p.row);
    const int item = f <= kItemCount ? f : f - kItemCount;
    const ParticularTemplate t = item < kFirstRating ? particularTemplate(item) : ParticularTemplate{"#", kRatingMax};
    engine.Integer_Field(f, &answerForField(state.data.drawingAnswers, f), t.tmpl, 0, t.high);
    engine.Add_Message(f, 2, kHelpRow, fieldHelp(state.texts, f));
  }
}

}  // namespace pellivar
