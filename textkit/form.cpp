/*
 * Runs data-entry forms on a text console: fields with templates are bound to the caller's
 * variables, edited key by key, checked and written back. A form is set up first: tables, then
 * fields, then each field's position, variable, rules and help message. Process_Input then draws
 * the form and passes each key to handleKey until something marks the form as ended. Each field
 * keeps an edit text apart from its variable; readField copies variable to text and storeField
 * copies it back, mostly when a field that passed its check is left. Most methods work on the
 * active form, and field and form numbers start at 1.
 */
#include "textkit/form.h"

#include <algorithm>
#include <cctype>

namespace textkit {

namespace {

constexpr int kBeepHz = 750;
constexpr int kBeepMs = 150;
constexpr int kLowest = -32768;  // what a field holds: 16-bit values
constexpr int kHighest = 32767;
constexpr int kNoNeighbour = -1;  // never given, or given above the field count
constexpr std::size_t kMaxTemplate = 80;
constexpr std::size_t kMaxMessage = 80;

const char* const kInvalidNumber = "Invalid number - press any key ... and make correction!";
const char* const kEraseQuestion = "Erase all entries!  Are you sure? (Y/N)";

// An optional "-" and at least one digit. Values too long for any 16-bit
// limit saturate so that the range check still refuses them.
bool parseWhole(const std::string& text, long& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  // Empty text and a lone "-" are not numbers; on every false return the value is left untouched.
  if (i == text.size()) return false;
  long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    // Once seven significant digits are in, further ones are read but not added: "12345678" gives
    // 1234567, still far outside 16 bits and far from overflowing a long.
    if (v < 1000000) v = v * 10 + (text[i] - '0');
  }
  value = negative ? -v : v;
  return true;
}

// Packs a colour into one byte, foreground in the low four bits and background in the next four:
// (15, 1) gives 15 + 16 = 31.
std::uint8_t colourPair(int fg, int bg) { return static_cast<std::uint8_t>((fg & 15) + 16 * (bg & 15)); }

}  // namespace

// Goes through unsigned char so that characters above 127 become positive codes; a plain char
// could turn them negative.
KeySet charsOf(std::string_view chars) {
  KeySet s;
  for (char c : chars) s.insert(static_cast<unsigned char>(c));
  return s;
}

// Keys a field's allowed set cannot shut out, so the user can still move, edit and leave. Home,
// End and the mouse keys are not among them: a field with a non-empty set must list them to keep
// them.
const KeySet& keysPassingEverySet() {
  using namespace platform::key;
  static const KeySet keys{Backspace, Tab,  Enter, Esc, ShiftTab, AltE,     AltD,     Up,
                           Left,      Right, Down,  Ins, Del,      CtrlLeft, CtrlRight};
  return keys;
}

// One field. The edit text holds just the characters typed, without the template's fixed ones, and
// the cursor is a 1-based input position, not a screen column.
struct FormEngine::Field {
  int up = kNoNeighbour, down = kNoNeighbour, left = kNoNeighbour, right = kNoNeighbour;
  int column = 0, row = 0;
  FieldKind kind = FieldKind::Unbound;
  std::string templ;
  std::vector<int> inputs;  // template index of each input position
  // The variables belong to the caller and must live as long as the field is bound to them.
  std::string* text = nullptr;
  std::size_t maxLength = 0;
  // An integer field's variable: exactly one is set.
  std::int16_t* narrow = nullptr;
  int* wide = nullptr;
  int low = kLowest, high = kHighest;
  std::string edit;
  int cursor = 1;
  int rules = DefaultRules;
  // An empty allowed set lets every key through; the refused set applies to typed characters only.
  KeySet allowed;
  KeySet refused;
  int messageColumn = 0, messageRow = 0;
  std::string message;  // empty: no help message

  int positions() const { return static_cast<int>(inputs.size()); }
  int length() const { return static_cast<int>(edit.size()); }
  // After the last character, not beyond the last input position.
  int cursorAfterText() const { return edit.empty() ? 1 : std::min(length() + 1, std::max(positions(), 1)); }
};

// One form: its fields, its look and rules, and the state of the current run. The run state has to
// survive between runs, because the last current field may still stand highlighted with its help
// message.
struct FormEngine::Form {
  std::vector<Field> fields;
  std::uint8_t currentAttr = colourPair(15, 1);
  std::uint8_t otherAttr = colourPair(1, 7);
  std::uint8_t messageAttr = colourPair(14, 4);
  bool escAllowed = true;
  int messageRow = 24;
  int defaultRules = DefaultRules;
  bool insert = true;
  // Shown in input positions that have no character yet; it never enters the edit text.
  std::uint8_t fill = 250;
  int endKey = platform::key::F10;
  KeyHook hook;
  int current = 1;
  // Set once the fields have been read and drawn, so that a later run keeps the edit texts instead
  // of reading the variables again.
  bool shown = false;

  // Run state.
  bool currentDrawn = false;  // the current field stands in current colours
  // What the help message covered; it has a value only while a message is on display.
  std::optional<platform::SavedRect> underHelp;
  bool ended = false;
  EndReason reason = EndReason::None;
  int lastKey = 0;
  int keysInField = 0;  // keys handled since the field became current
  long moves = 0;       // counts fields made current, to tell whether a key moved

  // Needs at least one field, so callers make sure of that first.
  Field& cur() { return fields[static_cast<std::size_t>(current - 1)]; }
  int count() const { return static_cast<int>(fields.size()); }
};

FormEngine::FormEngine(platform::Console& console) : console_(console) {}
FormEngine::~FormEngine() = default;

// ---------------------------------------------------------------- errors

void FormEngine::fatal(const std::string& message) {
  // The key wait keeps the message readable before the exception leaves. Control never comes back
  // to the caller, so code after a failed test may rely on that test having passed.
  console_.screen().write(1, 12, message, colourPair(0, 7));
  console_.screen().setCursor(1, 12);
  console_.readKey();
  throw platform::ProgramExit{10};
}

void FormEngine::stop(FormError error, const std::string& text) {
  // Error 1 has always been spelt without the space before its colon.
  const char* const separator = error == FormError::FieldCount ? ": " : " : ";
  fatal("Error " + std::to_string(static_cast<int>(error)) + separator + text);
}

FormEngine::Form& FormEngine::form() {
  // An active number of 0 means that no form has been created; otherwise it is one more than the
  // index.
  if (active_ == 0) stop(FormError::NoTables, "call Create_Tables or Create_Fields first");
  return *forms_[static_cast<std::size_t>(active_ - 1)];
}

const FormEngine::Form* FormEngine::formOrNull() const {
  return active_ == 0 ? nullptr : forms_[static_cast<std::size_t>(active_ - 1)].get();
}

FormEngine::Field& FormEngine::field(int number, FormError outOfRange) {
  // Tested before form() is called, which would otherwise stop with its own error when there are
  // no forms at all.
  if (active_ == 0 || form().fields.empty())
    stop(FormError::NoFields, "Field operation not allowed before before Create_Fields");
  Form& f = form();
  if (number < 1 || number > f.count()) {
    if (outOfRange == FormError::MessageFieldOutOfRange)
      stop(outOfRange, "Cannot Add_Message, invalid Field ID: " + std::to_string(number));
    stop(FormError::FieldOutOfRange, "Field ID: " + std::to_string(number) + " out of range");
  }
  return f.fields[static_cast<std::size_t>(number - 1)];
}

// ---------------------------------------------------------------- forms

void FormEngine::Create_Tables(int count) {
  if (count != 1 && count != 2) return;  // nothing created, nothing lost
  // The new forms are complete before they replace the old ones, which are destroyed with their
  // fields and settings.
  std::vector<std::unique_ptr<Form>> fresh;
  for (int i = 0; i < count; ++i) fresh.push_back(std::make_unique<Form>());
  forms_ = std::move(fresh);
  active_ = 1;
}

void FormEngine::Activate_Table(int number) {
  if (forms_.empty()) stop(FormError::ActivateBeforeTables, "Use Create_Tables before Activate_Table");
  if (number < 1 || number > static_cast<int>(forms_.size()))
    stop(FormError::TableOutOfRange, "Cannot Activate_Table - Table outside range");
  active_ = number;
}

void FormEngine::Set_Colors(int currentFg, int currentBg, int otherFg, int otherBg, int messageFg,
                            int messageBg) {
  Form& f = form();
  f.currentAttr = colourPair(currentFg, currentBg);
  f.otherAttr = colourPair(otherFg, otherBg);
  f.messageAttr = colourPair(messageFg, messageBg);
}

void FormEngine::Allow_Escape(bool allowed) { form().escAllowed = allowed; }
void FormEngine::Set_Message_Row(int row) { form().messageRow = row; }
// Reaches only fields created or bound afterwards; existing fields keep the rules they have.
void FormEngine::Set_Default_Rules(int rules) { form().defaultRules = rules; }
void FormEngine::Set_Key_Hook(KeyHook hook) { form().hook = std::move(hook); }
void FormEngine::setFillCharacter(std::uint8_t ch) { form().fill = ch; }
void FormEngine::setEndKey(int key) { form().endKey = key; }

// ---------------------------------------------------------------- fields

void FormEngine::Create_Fields(int count) {
  if (count < 1 || count > MaxInputFields)
    stop(FormError::FieldCount, "Invalid value of " + std::to_string(count) +
                                    " in Create_Fields with a MaxInputFields of " + std::to_string(MaxInputFields));
  if (forms_.empty()) Create_Tables(1);
  Form& f = form();
  // Replaces every field of the active form, and the run state with them, while colours, hook, end
  // key and default rules stay as set.
  f.fields.assign(static_cast<std::size_t>(count), Field{});
  for (Field& fld : f.fields) fld.rules = f.defaultRules;
  f.current = 1;
  f.shown = false;
  f.currentDrawn = false;
  f.underHelp.reset();
  f.ended = false;
  f.reason = EndReason::None;
}

void FormEngine::Add_Field(int number, int up, int down, int left, int right, int column, int row) {
  Field& f = field(number);
  if (column < 1 || column > platform::kColumns || row < 1 || row > platform::kRows)
    stop(FormError::FieldPosition, "Invalid X or Y value defined in Add_Field ID: " + std::to_string(number));
  const int count = form().count();
  // Values below 0 or above the field count leave the slot as it was. 0 is stored: moving there
  // ends input. With 3 fields, 0 to 3 are taken and 4 is ignored.
  auto set = [count](int& slot, int value) {
    if (value >= 0 && value <= count) slot = value;
  };
  set(f.up, up);
  set(f.down, down);
  set(f.left, left);
  set(f.right, right);
  f.column = column;
  f.row = row;
}

namespace {
// Cuts the template to its limit and lists where characters can be typed: "(###) ###" gives the
// indexes 1, 2, 3, 6, 7 and 8.
void setTemplate(std::string& templ, std::vector<int>& inputs, std::string_view given) {
  templ.assign(given.substr(0, std::min(given.size(), kMaxTemplate)));
  inputs.clear();
  for (std::size_t i = 0; i < templ.size(); ++i)
    if (FormEngine::isInputChar(templ[i])) inputs.push_back(static_cast<int>(i));
}
}  // namespace

void FormEngine::Text_Field(int number, std::string* variable, std::string_view templ, int maxLength) {
  Field& f = field(number);
  if (variable == nullptr) fatal("Error : Text_Field ID: " + std::to_string(number) + " has no variable");
  f.kind = FieldKind::Text;
  f.text = variable;
  f.narrow = nullptr;
  f.wide = nullptr;
  setTemplate(f.templ, f.inputs, templ);
  // A limit of 0 or less means as many characters as the template has input positions.
  f.maxLength = maxLength > 0 ? static_cast<std::size_t>(maxLength) : f.inputs.size();
  // Binding puts the default rules back, so Set_Field_Rules has to come after it. The allowed and
  // refused sets are left alone.
  f.rules = form().defaultRules;
  readField(f);
}

void FormEngine::Integer_Field(int number, int* variable, std::string_view templ, int low, int high) {
  bindInteger(number, nullptr, variable, templ, low, high);
}

void FormEngine::Integer_Field(int number, std::int16_t* variable, std::string_view templ, int low, int high) {
  bindInteger(number, variable, nullptr, templ, low, high);
}

void FormEngine::bindInteger(int number, std::int16_t* narrow, int* wide, std::string_view templ, int low,
                             int high) {
  Field& f = field(number);
  if (narrow == nullptr && wide == nullptr)
    fatal("Error : Integer_Field ID: " + std::to_string(number) + " has no variable");
  f.kind = FieldKind::Integer;
  f.narrow = narrow;
  f.wide = wide;
  f.text = nullptr;
  setTemplate(f.templ, f.inputs, templ.empty() ? std::string_view("######") : templ);
  // The field holds 16-bit values: limits beyond them could never be stored.
  low = std::clamp(low, kLowest, kHighest);
  high = std::clamp(high, kLowest, kHighest);
  // A high limit of 0, or one below the low limit, means no upper limit; both at 0 means the whole
  // 16-bit range. So (0, 0) gives -32768 to 32767, (1, 0) gives 1 to 32767, (0, 10) stays as it is
  // and (-5, 0) gives -5 to 32767.
  const int h = (high != 0 && high >= low) ? high : kHighest;
  const int l = ((low == 0 && high == 0) || (low >= 0 && low > h)) ? kLowest : low;
  f.low = l;
  f.high = h;
  f.rules = form().defaultRules;
  readField(f);
}

void FormEngine::Set_Field_Rules(int number, int rules, const KeySet& allowedKeys, const KeySet& refusedChars) {
  Field& f = field(number);
  // Replaces all three together: an empty set passed here clears the one set before.
  f.rules = rules;
  f.allowed = allowedKeys;
  f.refused = refusedChars;
}

void FormEngine::Add_Message(int number, int column, int row, std::string_view text) {
  // Comes before field() so that a missing form or field list is reported as a message error of
  // its own.
  if (active_ == 0 || form().fields.empty())
    stop(FormError::MessageBeforeFields, "Cannot Add_message before calling Add_Field");
  Field& f = field(number, FormError::MessageFieldOutOfRange);
  // Only a column past the right edge is fatal here; a column before the
  // left edge is written clipped.
  if (column > platform::kColumns || row < 1 || row > platform::kRows)
    stop(FormError::MessagePosition, "Invalid X or Y coordinate defined in Add_Message ID: " + std::to_string(number));
  f.messageColumn = column;
  f.messageRow = row;
  // An empty text takes the help message away, since makeCurrent shows only messages that are not
  // empty.
  f.message.assign(text.substr(0, std::min(text.size(), kMaxMessage)));
}

void FormEngine::Dispose_fields() {
  if (active_ == 0 || form().fields.empty())
    stop(FormError::DisposeWithoutFields, "Cannot Dispose_fields, no fields exist");
  // The form object stays in place and active, but everything in it returns to its defaults:
  // colours, hook, end key and default rules as well as the fields.
  form() = Form{};
}

// ---------------------------------------------------------------- reading

int FormEngine::tableCount() const { return static_cast<int>(forms_.size()); }
int FormEngine::activeTable() const { return active_; }
int FormEngine::fieldCount() const {
  const Form* f = formOrNull();
  return f ? f->count() : 0;
}
int FormEngine::currentField() const {
  const Form* f = formOrNull();
  return f ? f->current : 0;
}
bool FormEngine::insertMode() const {
  const Form* f = formOrNull();
  return f ? f->insert : true;
}
// Gives the text as it is being edited, which may differ from the variable until the field is
// stored. An unknown field gives an empty text.
std::string FormEngine::editText(int number) const {
  const Form* f = formOrNull();
  if (!f || number < 1 || number > f->count()) return {};
  return f->fields[static_cast<std::size_t>(number - 1)].edit;
}
int FormEngine::cursorPosition(int number) const {
  const Form* f = formOrNull();
  // 0 is never a real position, as cursors start at 1.
  if (!f || number < 1 || number > f->count()) return 0;
  return f->fields[static_cast<std::size_t>(number - 1)].cursor;
}
EndReason FormEngine::endReason() const {
  const Form* f = formOrNull();
  return f ? f->reason : EndReason::None;
}
int FormEngine::lastKey() const {
  const Form* f = formOrNull();
  return f ? f->lastKey : 0;
}

// ---------------------------------------------------------------- templates

bool FormEngine::isInputChar(char c) { return c == '#' || c == '@' || c == '*' || c == '!'; }

bool FormEngine::accepts(char templateChar, int ch) {
  switch (templateChar) {
    // Wider than what an integer field can hold: "1.5" can be typed, but parseWhole refuses it
    // when the field is checked.
    case '#':
      return (ch >= '0' && ch <= '9') || ch == '-' || ch == '.' || ch == 'E' || ch == 'e';
    case '@':
      return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == ' ' || ch == ',' || ch == '.' ||
             ch == ':' || ch == ';';
    case '*':
    // Both take any printable ASCII character; the upper-casing that sets "!" apart is done in
    // typeChar before this test.
    case '!':
      return ch >= ' ' && ch <= '~';
    default:
      return false;
  }
}

// ---------------------------------------------------------------- messages

void FormEngine::beep() { console_.tone(kBeepHz, kBeepMs); }

// Shows a text on the message row until a key is pressed and returns that key: checkField looks
// for Esc in it, eraseAll for Y. The row's former content and the cursor position are put back.
int FormEngine::showMessage(std::string_view text) {
  static const Form defaults;  // the message row and colours before any form exists
  const Form& f = formOrNull() ? *formOrNull() : defaults;
  const int row = f.messageRow;
  const std::uint8_t colours = f.messageAttr;
  beep();
  platform::Screen& s = console_.screen();
  const platform::Rect line{1, row, platform::kColumns, row};
  const platform::SavedRect saved = s.save(line);
  const std::string_view t = text.substr(0, std::min(text.size(), static_cast<std::size_t>(platform::kColumns)));
  s.clear(line, colours);
  const int col = std::max(1, platform::Screen::centredColumn(t));
  s.write(col, row, t, colours);
  // The cursor waits on the message's first letter, then goes back.
  const int savedCol = s.cursorColumn(), savedRow = s.cursorRow();
  const std::size_t letter = t.find_first_not_of(' ');
  s.setCursor(col + static_cast<int>(letter == std::string_view::npos ? 0 : letter), row);
  const int key = console_.readKey();
  s.setCursor(savedCol, savedRow);
  s.restore(saved);
  // Keys typed ahead are dropped so that they don't act on the field behind the message.
  console_.flushKeys();
  return key;
}

// ---------------------------------------------------------------- fields on screen

namespace {

// Exactly one pointer must be set. A wide variable is brought into the 16-bit range first, so
// 40000 is shown as 32767.
int integerValue(const std::int16_t* narrow, const int* wide) {
  return narrow != nullptr ? *narrow : std::clamp(*wide, kLowest, kHighest);
}

}  // namespace

void FormEngine::readField(Field& f) {
  switch (f.kind) {
    case FieldKind::Text:
      // Cut to the input positions, because typeChar and moveOnDue take a length equal to their
      // number to mean a full field.
      f.edit = f.text->substr(0, std::min(f.text->size(), f.inputs.size()));
      break;
    case FieldKind::Integer: {
      const int value = integerValue(f.narrow, f.wide);
      // With this rule a zero reads as an empty field; storing an empty integer field writes 0, so
      // the two directions match.
      if (value == 0 && (f.rules & ZeroAsEmpty))
        f.edit.clear();
      else
        f.edit = std::to_string(value).substr(0, f.inputs.size());
      break;
    }
    case FieldKind::Unbound:
      f.edit.clear();
      break;
  }
  // Reading drops whatever was typed but not stored, so the cursor is placed afresh too.
  f.cursor = f.cursorAfterText();
}

void FormEngine::storeField(Field& f) {
  // Doesn't judge the text: callers that need a valid value run the check first, while erasing and
  // withCurrentEditStored store without one.
  switch (f.kind) {
    case FieldKind::Text:
      *f.text = f.edit.substr(0, std::min(f.edit.size(), f.maxLength));
      break;
    case FieldKind::Integer: {
      long v = 0;
      if (!f.edit.empty() && !parseWhole(f.edit, v)) break;  // not a number: the variable keeps its value
      // Matters for callers that skip the check: a typed "99999" is stored as 32767. An empty text
      // leaves v at 0.
      const int value = static_cast<int>(std::clamp(v, static_cast<long>(kLowest), static_cast<long>(kHighest)));
      if (f.narrow != nullptr)
        *f.narrow = static_cast<std::int16_t>(value);
      else
        *f.wide = value;
      break;
    }
    case FieldKind::Unbound:
      break;
  }
}

void FormEngine::drawField(const Field& f, bool current) {
  // Needs an active form. Typed characters and then the fill character go into the input
  // positions, the fixed ones stay: "##:##" with the text "12" shows "12:" and two fill
  // characters.
  const Form& fm = *formOrNull();
  std::string shown = f.templ;
  std::size_t next = 0;
  for (int idx : f.inputs) {
    shown[static_cast<std::size_t>(idx)] = next < f.edit.size() ? f.edit[next] : static_cast<char>(fm.fill);
    ++next;
  }
  console_.screen().write(f.column, f.row, shown, current ? fm.currentAttr : fm.otherAttr);
}

void FormEngine::placeCursor(const Field& f) {
  int col = f.column;
  if (!f.inputs.empty()) {
    // Turns the input position into a column. In "##:##" position 3 is template index 3, past the
    // colon, so the cursor stands 3 columns right of the field's start. A field without input
    // positions has the cursor at its start.
    const int pos = std::clamp(f.cursor, 1, f.positions());
    col += f.inputs[static_cast<std::size_t>(pos - 1)];
  }
  console_.screen().setCursor(col, f.row);
  // The cursor's shape tells the user which mode is on.
  console_.screen().setCursorShape(formOrNull()->insert ? platform::CursorShape::Underline
                                                        : platform::CursorShape::FullBlock);
}

void FormEngine::redrawCurrent() {
  Field& f = form().cur();
  drawField(f, true);
  placeCursor(f);
}

void FormEngine::makeCurrent(int number) {
  // Puts a field on display as current. The previous one must have been taken down with
  // leaveCurrentDisplay, because the saved area under its help message is overwritten here.
  Form& fm = form();
  fm.current = number;
  Field& f = fm.cur();
  drawField(f, true);
  if (!f.message.empty()) {
    platform::Screen& s = console_.screen();
    const int right = std::min(platform::kColumns, f.messageColumn + static_cast<int>(f.message.size()) - 1);
    // Saved before the message is written over it, and only up to the right edge of the screen.
    fm.underHelp = s.save(platform::Rect{f.messageColumn, f.messageRow, right, f.messageRow});
    s.write(f.messageColumn, f.messageRow, f.message, fm.messageAttr);
  }
  placeCursor(f);
  fm.currentDrawn = true;
  fm.keysInField = 0;
  // Counts even when the same field is made current again, so handleKey sees that a move took
  // place.
  ++fm.moves;
}

void FormEngine::leaveCurrentDisplay() {
  // Undoes the highlighting and the help message of the field that is still current, so it has to
  // run before the number changes. It stores nothing.
  Form& fm = form();
  drawField(fm.cur(), false);
  if (fm.underHelp) console_.screen().restore(*fm.underHelp);
  fm.underHelp.reset();
  fm.currentDrawn = false;
}

void FormEngine::readAndDrawAll() {
  Form& fm = form();
  for (int i = 1; i <= fm.count(); ++i) {
    Field& f = fm.fields[static_cast<std::size_t>(i - 1)];
    // The variables win: text typed in any field but not yet stored is lost.
    readField(f);
    drawField(f, i == fm.current && fm.currentDrawn);
  }
  if (fm.currentDrawn) placeCursor(fm.cur());
}

// ---------------------------------------------------------------- checking and moving

// The check without its beep and messages.
bool FormEngine::passesCheck(const Field& f) const {
  // Whether an empty field passes depends on the rule alone; the range is not looked at.
  if (f.edit.empty()) return (f.rules & EmptyAccepted) != 0;
  if (f.kind != FieldKind::Integer) return true;
  long v = 0;
  return parseWhole(f.edit, v) && v >= f.low && v <= f.high;
}

bool FormEngine::checkField(Field& f) {
  if (passesCheck(f)) return true;
  if (f.kind != FieldKind::Integer) {
    beep();  // an empty text without the empty-accepted rule
    return false;
  }
  // Parses again only to choose the message. An empty integer field without the empty-accepted
  // rule gets the one for an invalid number.
  long v = 0;
  const int answer = !parseWhole(f.edit, v)
                         ? showMessage(kInvalidNumber)
                         : showMessage("Error value must be in the range " + std::to_string(f.low) + " to " +
                                       std::to_string(f.high) + " - press any key & correct");
  // Esc gives up the typed text and brings back the variable's value, but the check has still
  // failed, so the user stays in the field.
  if (answer == platform::key::Esc) readField(f);
  return false;
}

void FormEngine::moveTo(int target) {
  Form& fm = form();
  Field& f = fm.cur();
  if (!checkField(f)) {
    // Esc at the check's message may have read the field again: show what
    // it holds now, with the cursor where it now stands.
    redrawCurrent();
    return;
  }
  // The order matters: store while the field is current, take down its display, and only then end
  // or make the target current.
  storeField(f);
  leaveCurrentDisplay();
  if (target == 0) {
    endInput(EndReason::Neighbour, fm.lastKey);  // the caller records the key
    return;
  }
  makeCurrent(target);
}

void FormEngine::endInput(EndReason reason, int key) {
  // Only marks the form as ended; the loop in Process_Input stops when it next looks. The current
  // field keeps its highlighting unless the caller took it down.
  Form& fm = form();
  fm.ended = true;
  fm.reason = reason;
  fm.lastKey = key;
}

// ---------------------------------------------------------------- typing

bool FormEngine::typeChar(Field& f, int ch) {
  const int n = f.positions();
  if (n == 0) {
    beep();
    return false;
  }
  // The template character under the cursor decides what may be typed there.
  const char tc = f.templ[static_cast<std::size_t>(f.inputs[static_cast<std::size_t>(std::clamp(f.cursor, 1, n) - 1)])];
  if (tc == '!') ch = std::toupper(ch);
  // Refused without a beep. The test follows the upper-casing, so for a "!" position the set has
  // to hold capital letters.
  if (f.refused.count(ch)) return false;
  if (!accepts(tc, ch)) {
    beep();
    return false;
  }
  // From the 1-based cursor to an index, at most at the end of the text. With 3 positions, "ab"
  // and the cursor at 2, inserting X gives index 1, the text "aXb" and the cursor at 3.
  const int pos = std::clamp(f.cursor - 1, 0, f.length());
  const char c = static_cast<char>(ch);
  if (form().insert) {
    if (f.length() < n) {
      f.edit.insert(f.edit.begin() + pos, c);
      f.cursor = std::min(pos + 2, n);
    } else if (n == 1) {
      // A field of one position takes the new character in place of the old one even in insert
      // mode; longer full fields beep.
      f.edit.assign(1, c);
      f.cursor = 1;
    } else {
      beep();
      return false;
    }
  } else {
    if (pos < f.length())
      f.edit[static_cast<std::size_t>(pos)] = c;
    else
      f.edit.push_back(c);
    f.cursor = std::min(pos + 2, n);
  }
  return true;
}

void FormEngine::eraseAll() {
  const int answer = showMessage(kEraseQuestion);
  if (answer != 'Y' && answer != 'y') return;
  Form& fm = form();
  leaveCurrentDisplay();
  for (Field& f : fm.fields) {
    f.edit.clear();
    // Storing and reading again settles what an erased field shows: an integer becomes 0 and then
    // appears as "0" or empty, depending on its rules.
    storeField(f);
    readField(f);
    drawField(f, false);
  }
  makeCurrent(1);
}

// ---------------------------------------------------------------- the key loop

EndReason FormEngine::Process_Input(int startField) {
  Form& fm = form();
  if (fm.fields.empty()) stop(FormError::NoTables, "call Create_Tables or Create_Fields first");
  if (startField < 1 || startField > fm.count()) startField = 1;
  fm.ended = false;
  fm.reason = EndReason::None;
  fm.lastKey = 0;
  // Only the first run after Create_Fields reads the variables here; later runs go on with the
  // edit texts as they were left.
  if (!fm.shown) {
    readAndDrawAll();  // no field stands as current yet
    fm.shown = true;
  } else if (fm.currentDrawn) {
    leaveCurrentDisplay();  // left standing by the previous run
  }
  makeCurrent(startField);
  // Clears the flag on every way out, including an exception such as the ProgramExit thrown by
  // fatal().
  struct Running {
    bool& flag;
    ~Running() { flag = false; }
  } running{inputRunning_};
  inputRunning_ = true;
  while (!fm.ended) handleKey(console_.readKey());
  return fm.reason;
}

// Runs the callback with the current field's unfinished text already in its variable, then puts
// the old value back. It has this effect only while input is running, as when called from a key
// hook; otherwise the callback runs on the variables as they are.
void FormEngine::withCurrentEditStored(const std::function<void()>& use) {
  Form* fm = active_ == 0 ? nullptr : forms_[static_cast<std::size_t>(active_ - 1)].get();
  if (!inputRunning_ || fm == nullptr || fm->ended || fm->current < 1 || fm->current > fm->count()) {
    use();
    return;
  }
  Field& f = fm->cur();
  const std::string text = f.text ? *f.text : std::string();
  const std::int16_t narrow = f.narrow ? *f.narrow : 0;
  const int wide = f.wide ? *f.wide : 0;
  const auto putBack = [&] {
    if (f.text) *f.text = text;
    if (f.narrow) *f.narrow = narrow;
    if (f.wide) *f.wide = wide;
  };
  // Stored without a check: text that is no number leaves the variable alone, and one out of the
  // 16-bit range is clamped.
  storeField(f);
  try {
    use();
  } catch (...) {
    // The old value returns on failure as well, so an exception can't leave unconfirmed text in
    // the variable.
    putBack();
    throw;
  }
  putBack();
}

namespace {
bool isTyped(int key) { return key >= ' ' && key <= '~'; }
}  // namespace

// The hook first, then the end key, the field's allowed keys, the key's own
// action, and last the move-on rule.
void FormEngine::handleKey(int key) {
  if (!runHook(key)) return;
  Form& fm = form();
  // Taken after the hook, so a move made by the hook doesn't count as one made by the key. The
  // first-key state is noted now because a move resets the counter.
  const long movesBefore = fm.moves;
  const bool firstKey = fm.keysInField == 0;
  bool typed = false;
  switch (endKey(key)) {
    case EndKeyStep::Ended:
      return;
    case EndKeyStep::Refused:
      beep();
      break;
    case EndKeyStep::NotTheEndKey:
      if (!keyAllowed(fm.cur(), key)) {
        beep();
        countKey(movesBefore);
        return;
      }
      // A hook can swallow a key by setting it to None: nothing is done and no beep sounds.
      if (key != platform::key::None) typed = actOnKey(key);
      break;
  }
  if (fm.ended) {
    // moveTo recorded the key from before this one, so the right one is set here.
    fm.lastKey = key;
    return;
  }
  // The actions mostly change just the edit text, cursor or mode; this one redraw makes the result
  // visible.
  redrawCurrent();
  if (moveOnDue(key, movesBefore, firstKey, typed)) {
    moveTo(fm.cur().right);
    if (fm.ended) {
      fm.lastKey = key;
      return;
    }
  }
  countKey(movesBefore);
}

// The hook sees the key first. It may change the key, ask for a refresh and
// move to another field; a hook that switched or rebuilt the form leaves
// nothing to edit here, and input ends.
bool FormEngine::runHook(int& key) {
  Form* const running = &form();
  if (!running->hook) return true;
  const std::size_t fieldsBefore = running->fields.size();
  int fieldNo = running->current;
  int refresh = RefreshNone;
  const KeyHook hook = running->hook;  // a copy: a hook that resets the form must not destroy itself
  hook(key, fieldNo, refresh);
  if (active_ == 0 || &form() != running || running->fields.size() != fieldsBefore || fieldsBefore == 0) {
    running->ended = true;
    running->reason = EndReason::Escape;
    running->lastKey = key;
    return false;
  }
  Form& fm = *running;
  if (refresh == RefreshField) {
    readField(fm.cur());
    redrawCurrent();
  } else if (refresh == RefreshAll || refresh == RefreshAllAndEnd) {
    readAndDrawAll();
  }
  if (refresh == RefreshAllAndEnd) {
    // The variables have just been read again, so input ends without a check and without storing
    // what was typed.
    endInput(EndReason::Refresh, key);
    return false;
  }
  if (fieldNo != fm.current && fieldNo >= 0 && fieldNo <= fm.count()) {
    // The usual check applies, so a bad value keeps the user in place. Field 0 ends input; numbers
    // out of range are ignored. Unless the hook set the key to None, it goes on to act on
    // whichever field is now current.
    moveTo(fieldNo);
    if (fm.ended) {
      fm.lastKey = key;
      return false;
    }
  }
  return true;
}

// The end key ends input when the current field passes its check; refused,
// it goes on only to sound the beep.
FormEngine::EndKeyStep FormEngine::endKey(int key) {
  Form& fm = form();
  // None never matches, so a form whose end key is None has no end key.
  if (key == platform::key::None || key != fm.endKey) return EndKeyStep::NotTheEndKey;
  Field& f = fm.cur();
  if (!checkField(f)) return EndKeyStep::Refused;
  storeField(f);
  endInput(EndReason::EndKey, key);
  return EndKeyStep::Ended;
}

bool FormEngine::keyAllowed(const Field& f, int key) const {
  return key == platform::key::None || f.allowed.empty() || f.allowed.count(key) != 0 ||
         keysPassingEverySet().count(key) != 0;
}

bool FormEngine::actOnKey(int key) {
  // True is returned only for a character that really entered the text; moveOnDue relies on that.
  if (moveKey(key) || editKey(key)) return false;
  if (key == platform::key::Esc || key == platform::key::MouseRightButton) {
    escape(key);
    return false;
  }
  if (isTyped(key)) return typeChar(form().cur(), key);
  beep();
  return false;
}

// The keys that move to a neighbour. A neighbour never stored only beeps.
bool FormEngine::moveKey(int key) {
  using namespace platform::key;
  const Field& f = form().cur();
  int neighbour = kNoNeighbour;
  switch (key) {
    case Tab:
    case Enter:
    case CtrlRight:
    case MouseRight:
    case MouseLeftButton:
      neighbour = f.right;
      break;
    case ShiftTab:
    case CtrlLeft:
    case MouseLeft:
      neighbour = f.left;
      break;
    case Up:
    case MouseUp:
      neighbour = f.up;
      break;
    case Down:
    case MouseDown:
      neighbour = f.down;
      break;
    default:
      return false;
  }
  // Tells a missing neighbour from 0, which goes to moveTo and ends input.
  if (neighbour == kNoNeighbour)
    beep();
  else
    moveTo(neighbour);
  return true;
}

// The cursor and editing keys within the current field.
bool FormEngine::editKey(int key) {
  using namespace platform::key;
  Form& fm = form();
  Field& f = fm.cur();
  switch (key) {
    case Left:
      f.cursor = std::max(1, f.cursor - 1);
      return true;
    case Right:
      // Stops one past the text or on the last position, whichever comes first: with 5 positions
      // and "ab" the furthest is 3. The outer limit keeps the cursor at 1 in a field without
      // positions.
      f.cursor = std::max(1, std::min({f.cursor + 1, f.length() + 1, f.positions()}));
      return true;
    case Home:
      f.cursor = 1;
      return true;
    case End:
      f.cursor = f.cursorAfterText();
      return true;
    case Backspace:
      // Erases the character before the cursor: "abc" with the cursor at 3 becomes "ac" with the
      // cursor at 2, on the "c".
      if (f.cursor > 1) {
        --f.cursor;
        if (f.cursor - 1 < f.length()) f.edit.erase(static_cast<std::size_t>(f.cursor - 1), 1);
      }
      return true;
    case Del:
      if (f.cursor >= 1 && f.cursor - 1 < f.length()) f.edit.erase(static_cast<std::size_t>(f.cursor - 1), 1);
      return true;
    case Ins:
      // The mode belongs to the form, so it carries over to the other fields.
      fm.insert = !fm.insert;
      return true;
    case AltD:
      // Unlike typing, this reaches the variable at once and without a check, so a later Esc
      // doesn't bring the old value back.
      f.edit.clear();
      storeField(f);
      f.cursor = 1;
      return true;
    case AltE:
      eraseAll();
      return true;
    default:
      return false;
  }
}

// Esc (or the right mouse button) ends input where the form allows it. What
// was typed into the current field is kept when it passes the check; a field
// that does not keeps its earlier value. Either way without a beep or a
// message: the examiner is leaving, not correcting.
void FormEngine::escape(int key) {
  Form& fm = form();
  if (!fm.escAllowed) {
    beep();
    return;
  }
  Field& f = fm.cur();
  if (passesCheck(f)) storeField(f);
  endInput(EndReason::Escape, key);
}

// After a typed key: move on when the field has the rule, insert mode is on,
// the text fills every position with the cursor on the last, and the key was
// typed into the field or was not the first since the field became current.
bool FormEngine::moveOnDue(int key, long movesBefore, bool firstKey, bool typed) {
  Form& fm = form();
  const Field& f = fm.cur();
  // Take 2 positions: typing "1" and "2" into an empty field moves on at the "2". In a field that
  // already holds "12", a first "3" only beeps, as the field is full, and the user stays; a second
  // one moves on.
  return isTyped(key) && fm.moves == movesBefore && (f.rules & MoveOn) && fm.insert && f.positions() > 0 &&
         f.length() == f.positions() && f.cursor == f.positions() && (typed || !firstKey) && f.right != kNoNeighbour;
}

void FormEngine::countKey(long movesBefore) {
  Form& fm = form();
  // A key that moved isn't counted, since makeCurrent has just set the new field's counter to 0
  // and its next key must count as the first.
  if (fm.moves == movesBefore) ++fm.keysInField;
}

}  // namespace textkit
