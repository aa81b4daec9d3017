/*
 * Builds the tables of input fields for the start-up and story screens, and links each field id to
 * the record member it edits. A definition gives a field's place, neighbours, accepted keys,
 * limits and help line; a binding gives the pointer through which its value is stored. The two
 * must agree: a text field needs a string to point to, an integer field a number. Each table is
 * made on the first request and shared from then on, while bindings are made anew for the record
 * passed in.
 */
#include "tolvane/app/fields.h"

#include <array>
#include <stdexcept>

#include "platform/keys.h"

namespace tolvane {
namespace {

using textkit::charsOf;

// A text field's template: one input position per character the record keeps.
std::string textTemplate(int maxLength) { return std::string(static_cast<std::size_t>(maxLength), '*'); }

// These strings and the rating lines are set up at program start. The tables copy from them, so
// the first request for a table must come after that, not from the initialiser of a global in
// another source file.
const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
const std::string kDigits = "0123456789";

// Ordered by scale number from 1, so scale 1 is at index 0; reordering the lines would put the
// wrong help under a rating.
const std::array<std::string, kScaleCount> kRatingLines = {
    " V.Smart= 1  Fairly= 2  A Bit= 3  Middle= 4  A Bit= 5  Fairly= 6  V.Stupid= 7 ",
    " V.Mean= 1  Fairly= 2  A Bit= 3  Middle= 4  A Bit= 5  Fairly= 6  V.Kind= 7 ",
    " V.Capable= 1  Fairly= 2  A Bit= 3  Middle= 4  A Bit= 5  Fairly= 6  V.Inept= 7",
    " V.Caring= 1  Fairly= 2  A Bit= 3  Middle= 4  A Bit= 5  Fairly= 6  V.Indiff= 7",
    "V.Dishonest= 1  Fairly= 2  A Bit= 3  Middle= 4  A Bit= 5  Fairly= 6  V.Honest=7",
    "V.Leader= 1  Fairly= 2  A Bit= 3  Middle= 4  A Bit= 5  Fairly= 6  V.Follower= 7",
    " V.Happy= 1  Fairly= 2  A Bit= 3  Middle= 4  A Bit= 5  Fairly= 6  V.Sad= 7 ",
    "V.Trustwor= 1  Fairly= 2  A Bit= 3  Middle= 4  A Bit= 5  Fairly= 6  V.Untrust=7",
    "V.Successf= 1  Fairly= 2  A Bit= 3  Middle= 4  A Bit= 5  Fairly= 6  V.Unsucce=7",
};

// Position k of a story: kind, template, limits, accepted keys and help.
struct PositionDef {
  // An integer field uses high and leaves accepted empty; a text field uses accepted and leaves
  // high at 0.
  FieldKind kind;
  int high;              // integer fields: 0..high
  std::string accepted;  // text fields
  int msgCol;
  std::string message;
};

PositionDef positionDef(int k) {
  const std::string codeRelation(kRelationKeys);
  const std::string codeLetter(kCodeLetterKeys);
  // Ratings are dealt with before the switch, which has no cases for them. The help line depends
  // on the scale alone, so both characters share the same nine lines.
  if (pos::ratedCharacter(k) != 0)
    return {FieldKind::Integer, 7, "", 2, kRatingLines[static_cast<std::size_t>(pos::ratedScale(k) - 1)]};
  switch (k) {
    case pos::CharCount:
      return {FieldKind::Text, 0, std::string(kCharCountKeys), 3,
              " Enter the Number of Characters in the story:  1 or 2   (0 if rejected)"};
    case pos::Hero:
      return {FieldKind::Integer, 9, "", 2,
              "4.  Number of the Character who is the Hero/ine:  1 or 2  (9 = none or both)"};
    case pos::Outcome:
      return {FieldKind::Integer, 5, "", 2,
              "6. Outcome:  Very Happy= 5  Happy= 4  Neutral= 3  Unhappy= 2  Very Unhappy= 1 "};
    case pos::Relation12:
      return {FieldKind::Text, 0, codeRelation, 2,
              "1a. Relationship of Char 1 to Char 2:  a - (z = blank)  or  1 - 3 for y1-y3"};
    case pos::Feeling12:
      return {FieldKind::Text, 0, codeLetter, 3,
              " 2a. Enter Feelings of Character 1  toward  Character 2 :   a - (z = blank) "};
    case pos::Action12:
      return {FieldKind::Text, 0, codeLetter, 3,
              " 3a. Enter Actions of Character 1  toward  Character 2 :   a - (z = blank) "};
    case pos::Relation21:
      return {FieldKind::Text, 0, codeRelation, 2,
              "1b. Relationship of Char 2 to Char 1:  a - (z = blank)  or  1 - 3 for y1-y3"};
    case pos::Feeling21:
      return {FieldKind::Text, 0, codeLetter, 3,
              " 2b. Enter Feelings of Character 2  toward  Character 1 :   a - (z = blank) "};
    case pos::Action21:
      return {FieldKind::Text, 0, codeLetter, 3,
              " 3b. Enter Actions of Character 2  toward  Character 1 :   a - (z = blank) "};
  }
  // Reached when k is neither a rating nor one of the positions listed above.
  throw std::out_of_range("story field position");
}

}  // namespace

// Scales count from 1. Scale 0 turns into a huge index after the cast, so at() throws instead of
// reading outside the array.
const std::string& ratingHelpLine(int scale) { return kRatingLines.at(static_cast<std::size_t>(scale - 1)); }

int storyFieldColumn(int k) {
  // Under the column headings: a gap of one heading column between the
  // groups (counts, codes, ratings) of each character.
  if (k <= pos::Outcome) return 12 + 2 * (k - pos::CharCount);              // 12, 14, 16
  // The order of these tests matters, since each relies on the earlier ones having failed. The
  // first character's ratings must be caught before the test against Action21, which they would
  // also pass. Example: Feeling21 falls through to that test, lies one past Relation21, and gets
  // 48 + 2 * 1 = 50.
  if (k <= pos::Action12) return 20 + 2 * (k - pos::Relation12);            // 20, 22, 24
  if (pos::ratedCharacter(k) == 1) return 28 + 2 * (pos::ratedScale(k) - 1);  // 28 .. 44
  if (k <= pos::Action21) return 48 + 2 * (k - pos::Relation21);            // 48, 50, 52
  // Whatever is left is taken as a rating of the second character; a k outside the story is not
  // detected here.
  return 56 + 2 * (pos::ratedScale(k) - 1);                                 // 56 .. 72
}

namespace {

std::vector<FieldDef> makeStartupFieldDefs() {
  struct Row {
    FieldKind kind;
    std::string tmpl;
    const char* message;
  };
  // The order is tied to the ids: row i - 1 describes field i, and bindStartupField must give the
  // same id the matching member.
  static const Row rows[kStartupFieldCount] = {
      {FieldKind::Text, textTemplate(kSexMax), " Enter Sex :  M/F "},
      {FieldKind::Integer, "##", " Enter Age :  12 - 99 "},
      {FieldKind::Text, textTemplate(kNameMax),
       " Enter Name or ID code: Required to save data - will be used as filename.TLV"},
      {FieldKind::Text, textTemplate(kRaceMax), " Enter Race      "},
      {FieldKind::Text, textTemplate(kTestDateMax), " Enter Date      "},
      {FieldKind::Text, textTemplate(kExaminerMax), " Examiner Name   "},
      {FieldKind::Text, textTemplate(kNotesMax), " Add Notes      "},
      {FieldKind::Text, textTemplate(kNotesMax), " Add Notes   "},
  };
  std::vector<FieldDef> defs;
  for (int i = 1; i <= kStartupFieldCount; ++i) {
    const Row& r = rows[i - 1];
    FieldDef d;
    d.id = i;
    // The fields form a ring in which up and left go back and down and right go on, wrapping
    // between the first and the last.
    const int prev = i == 1 ? kStartupFieldCount : i - 1;
    const int next = i == kStartupFieldCount ? 1 : i + 1;
    d.up = d.left = prev;
    d.down = d.right = next;
    d.col = 20;
    // Field 1 stands on row 3, field 3 on row 5.
    d.row = 2 + i;
    d.kind = r.kind;
    d.tmpl = r.tmpl;
    d.msgCol = 3;
    d.msgRow = 24;
    d.message = r.message;
    // Age is the one integer field in this table, so it alone gets limits.
    if (i == 2) {
      d.low = kAgeMin;
      d.high = kAgeMax;
    }
    // Only fields 1 and 3 get rules and key sets of their own; the other text fields keep the
    // defaults of FieldDef.
    if (i == 1) {
      d.ownRules = true;
      d.rules = textkit::MoveOn;
      d.allowedKeys = charsOf("MFmf");
      d.allowedKeys.insert(platform::key::Home);
      d.allowedKeys.insert(platform::key::End);
      d.refused = charsOf(";");
    } else if (i == 3) {
      d.ownRules = true;
      d.rules = textkit::MoveOn;
      // The name also serves as a file name, as its help line says. The wildcards * and ? and the
      // dot are refused and are missing from the allowed keys as well.
      d.allowedKeys = charsOf(" " + kDigits + ":" + kLetters);
      d.refused = charsOf("*,.;?");
    }
    defs.push_back(std::move(d));
  }
  return defs;
}

std::vector<FieldDef> makeStoryFieldDefs() {
  std::vector<FieldDef> defs;
  defs.reserve(kStoryFieldCount);
  for (int s = 1; s <= kStoryCount; ++s) {
    for (int k = 1; k <= kStoryFieldsPerStory; ++k) {
      const PositionDef p = positionDef(k);
      FieldDef d;
      d.id = storyFieldId(s, k);
      // Up and down keep the position and change the story, wrapping between the first and the
      // last story. Left and right instead step through the ids of the whole table, wrapping
      // between id 1 and kStoryFieldCount.
      d.up = storyFieldId(s == 1 ? kStoryCount : s - 1, k);
      d.down = storyFieldId(s == kStoryCount ? 1 : s + 1, k);
      d.left = d.id == 1 ? kStoryFieldCount : d.id - 1;
      d.right = d.id == kStoryFieldCount ? 1 : d.id + 1;
      d.col = storyFieldColumn(k);
      // Story 1 stands on row 14, with one row for each story after it.
      d.row = 13 + s;
      d.kind = p.kind;
      if (p.kind == FieldKind::Integer) {
        d.tmpl = "#";
        // Zero has to be in range because clearing sets every number to 0. The template takes a
        // single digit, so no upper limit may exceed 9.
        d.low = 0;
        d.high = p.high;
      } else {
        d.tmpl = textTemplate(kCodeMax);
        d.ownRules = true;
        // A code may be left empty, hence EmptyAccepted, which the sex and name fields on the
        // start-up screen do not set.
        d.rules = textkit::EmptyAccepted | textkit::MoveOn;
        d.allowedKeys = charsOf(p.accepted);
        d.refused = charsOf(";");
      }
      d.msgCol = p.msgCol;
      d.msgRow = 24;
      d.message = p.message;
      defs.push_back(std::move(d));
    }
  }
  return defs;
}

}  // namespace

// The definitions are constant: built once, not each time a screen is entered.
const std::vector<FieldDef>& startupFieldDefs() {
  // The returned reference stays valid until the program ends, so callers can keep pointers to
  // single definitions.
  static const std::vector<FieldDef> defs = makeStartupFieldDefs();
  return defs;
}

const std::vector<FieldDef>& storyFieldDefs() {
  static const std::vector<FieldDef> defs = makeStoryFieldDefs();
  return defs;
}

// The binding points into subject and is good only while that record exists. Each case fills one
// slot; age uses the third, unlike the story numbers, which use the second.
FieldBinding bindStartupField(SubjectRecord& subject, int id) {
  switch (id) {
    case 1: return {&subject.sex, nullptr};
    case 2: return {nullptr, nullptr, &subject.age};
    case 3: return {&subject.name, nullptr};
    case 4: return {&subject.race, nullptr};
    case 5: return {&subject.testDate, nullptr};
    case 6: return {&subject.examiner, nullptr};
    case 7: return {&subject.notes1, nullptr};
    case 8: return {&subject.notes2, nullptr};
  }
  throw std::out_of_range("start-up field id");
}

FieldBinding bindStoryField(Stories& stories, int id) {
  // The id is split into a story, which selects the record, and a position, which selects the
  // member. The resulting pointer leads into stories, so that object must outlive the binding.
  StoryRecord& st = storyAt(stories, storyOfField(id));
  const int k = positionOfField(id);
  if (const int c = pos::ratedCharacter(k); c != 0) {
    // Taken by reference, because the address of an element in a local copy would dangle after the
    // return. Scale 9 of character 2 gives &st.ratings2[8].
    auto& ratings = c == 1 ? st.ratings1 : st.ratings2;
    return {nullptr, &ratings[static_cast<std::size_t>(pos::ratedScale(k) - 1)]};
  }
  switch (k) {
    case pos::CharCount: return {&st.charCount, nullptr};
    case pos::Hero: return {nullptr, &st.hero};
    case pos::Outcome: return {nullptr, &st.outcome};
    case pos::Relation12: return {&st.relation12, nullptr};
    case pos::Feeling12: return {&st.feeling12, nullptr};
    case pos::Action12: return {&st.action12, nullptr};
    case pos::Relation21: return {&st.relation21, nullptr};
    case pos::Feeling21: return {&st.feeling21, nullptr};
    case pos::Action21: return {&st.action21, nullptr};
  }
  // Reached when the position is neither a rating nor listed above. A position added to
  // positionDef needs a case here too, or its field would have a definition but no place to store
  // its value.
  throw std::out_of_range("story field id");
}

}  // namespace tolvane
