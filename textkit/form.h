#pragma once
// Form-entry engine: one or two forms of input fields that the engine draws,
// edits, checks and copies into the program's own variables. The program owns
// the variables; the engine owns the edit texts and reads a variable when it
// shows a field and writes it when the examiner leaves the field.
//
// Operation names keep the underscore spelling that the engine's own error
// messages use (Create_Fields, Add_Message, ...).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace textkit {

inline constexpr int MaxInputFields = 216;

// Field rules, as bits. Other bits are accepted and have no effect.
inline constexpr int EmptyAccepted = 1;  // an empty field passes the check
inline constexpr int ZeroAsEmpty = 2;    // an integer 0 is shown as an empty field
inline constexpr int MoveOn = 16;        // the cursor moves on when the field is full
inline constexpr int DefaultRules = EmptyAccepted + ZeroAsEmpty;

// Allowed keys (key codes; empty = every key) and refused characters
// (character codes; empty = none).
using KeySet = std::set<int>;
// The character codes of a text, e.g. charsOf("MFmf").
KeySet charsOf(std::string_view chars);

// Keys that pass every field's allowed-key set: Backspace, Tab, Enter, Esc,
// Shift+Tab, Alt+E, Alt+D, Up, Left, Right, Down, Ins, Del, Ctrl+Left,
// Ctrl+Right.
const KeySet& keysPassingEverySet();

// Refresh codes a key hook may set. Any other value does nothing.
enum Refresh : int {
  RefreshNone = 0,        // what the hook is called with
  RefreshField = 1,       // redraw the current field from its variable
  RefreshAll = 2,         // redraw every field from its variable
  RefreshAllAndEnd = 99,  // redraw every field, then end input
};

// Called for every key before the engine acts on it. key: change it, or set
// it to platform::key::None to swallow it. field: the current field; change
// it to move there (the field being left is checked first; 0 ends input like
// a neighbour 0). refresh: RefreshNone on the call, or one of the codes
// above. Applied in that order: refresh, field change, key.
using KeyHook = std::function<void(int& key, int& field, int& refresh)>;

// The engine's stops for a programming error: the number its message starts
// with. (2, memory shortage, is not raised: allocation failures here end the
// program as they do anywhere else. 5 and 11 were never used.)
enum class FormError : int {
  FieldCount = 1,              // Create_Fields count outside 1..MaxInputFields
  NoFields = 3,                // a field operation before Create_Fields
  FieldOutOfRange = 4,         // a field number 0 or above the count
  FieldPosition = 6,           // Add_Field column or row off the screen
  MessageBeforeFields = 7,     // Add_Message before Create_Fields
  MessageFieldOutOfRange = 8,  // Add_Message with a field number out of range
  MessagePosition = 9,         // Add_Message column or row off the screen
  DisposeWithoutFields = 10,   // Dispose_fields with no fields
  ActivateBeforeTables = 12,   // Activate_Table before Create_Tables
  TableOutOfRange = 13,        // Activate_Table above the form count
  NoTables = 14,               // any other operation before Create_Tables
};

// How the last Process_Input ended.
enum class EndReason {
  None,       // input has not ended (or not run yet)
  EndKey,     // F10: the current field was checked and stored
  Escape,     // Esc or the right mouse button: the current field stored only when it passes
              // its check, silently (no beep, no message)
  Neighbour,  // a move to neighbour 0 (the field was checked and stored)
  Refresh,    // refresh code 99 from the hook: every field redrawn from its variable
};

enum class FieldKind { Unbound, Text, Integer };

class FormEngine {
 public:
  explicit FormEngine(platform::Console& console);
  ~FormEngine();
  FormEngine(const FormEngine&) = delete;
  FormEngine& operator=(const FormEngine&) = delete;

  // --- Forms and their settings (all act on the current form) ---
  // Creates `count` (1 or 2) empty forms with default settings, replacing any
  // earlier ones; form 1 becomes current. Another count creates nothing.
  void Create_Tables(int count);
  void Activate_Table(int form);
  void Set_Colors(int currentFg, int currentBg, int otherFg, int otherBg, int messageFg,
                  int messageBg);
  void Allow_Escape(bool allowed);
  void Set_Message_Row(int row);
  void Set_Default_Rules(int rules);

  // --- Fields of the current form, numbered 1..count ---
  // Creates `count` (1..MaxInputFields) fields; creates one form first when
  // there is none. Fields the form had before are released.
  void Create_Fields(int count);
  // Neighbours up, down, left, right (0 = moving there ends input; a number
  // above the field count is not stored) and the position (column 1-80, row
  // 1-25) of the first template character. A moving key towards a neighbour
  // that was never stored only beeps; the move-on rule then stays put.
  void Add_Field(int field, int up, int down, int left, int right, int column, int row);
  // Binds a text field. The template's input characters are "#", "@", "*",
  // "!"; any other character is shown as it is. `maxLength` is the declared
  // length of the variable (0: the number of input positions); stored text is
  // cut to it. The field takes the default rules.
  void Text_Field(int field, std::string* variable, std::string_view templ, int maxLength = 0);
  // Binds an integer field (template "######" when empty) to the program's
  // own variable, with its limits normalised: high := high when not 0 and not
  // below low, else 32767; low := -32768 when both are 0 or when low >= 0 and
  // above that high. The field holds 16-bit values whatever the variable's
  // type: limits are clamped to -32768..32767, an int variable is read
  // clamped to that range, and what is stored always lies in it.
  void Integer_Field(int field, int* variable, std::string_view templ, int low, int high);
  void Integer_Field(int field, std::int16_t* variable, std::string_view templ, int low, int high);
  // Replaces the field's rules, allowed keys and refused characters.
  void Set_Field_Rules(int field, int rules, const KeySet& allowedKeys = {},
                       const KeySet& refusedChars = {});
  // The field's one-line help message (text up to 80 characters). A column
  // past 80 or a row outside 1-25 is a programming error; a column before 1
  // is accepted and the message written clipped.
  void Add_Message(int field, int column, int row, std::string_view text);
  void Set_Key_Hook(KeyHook hook);

  // Runs the current form from `startField` (outside 1..count: field 1) until
  // input ends; returns how it ended (also endReason()).
  EndReason Process_Input(int startField);

  // Releases the current form's fields and puts all its settings back to the
  // defaults (key hook included).
  void Dispose_fields();

  // --- Settings without an operation of their own (defaults 250 and F10) ---
  void setFillCharacter(std::uint8_t ch);
  void setEndKey(int key);

  // --- What the program may read, also from inside its key hook ---
  int tableCount() const;
  int activeTable() const;          // 0 when no form exists
  int fieldCount() const;           // of the current form
  int currentField() const;         // of the current form
  bool insertMode() const;          // of the current form
  std::string editText(int field) const;  // "" for a field number out of range
  int cursorPosition(int field) const;    // 1-based input position; 0 out of range
  EndReason endReason() const;      // of the last Process_Input on the current form
  int lastKey() const;              // the key (after the hook) that ended input

  // Runs `use` with the current field's variable holding what is typed in
  // the field, as leaving it would store it, and puts the variable back
  // afterwards: the data as the screen shows them, read without moving on
  // (a copy of unsaved data takes them so). Outside Process_Input, `use`
  // just runs.
  void withCurrentEditStored(const std::function<void()>& use);

  // The engine's own message: beep, the text centred in an 80-character line
  // on the current form's message row in message colours, wait for a key, put
  // the row back. Returns the key pressed. Usable from a key hook.
  int showMessage(std::string_view text);
  // The engine's error beep (750 Hz for 150 ms).
  void beep();

  // Input characters of a template and what each accepts.
  static bool isInputChar(char templateChar);
  static bool accepts(char templateChar, int ch);

 private:
  struct Field;
  struct Form;
  enum class EndKeyStep { NotTheEndKey, Ended, Refused };

  Form& form();
  const Form* formOrNull() const;
  Field& field(int number, FormError outOfRange = FormError::FieldOutOfRange);
  [[noreturn]] void fatal(const std::string& message);
  [[noreturn]] void stop(FormError error, const std::string& text);
  void bindInteger(int number, std::int16_t* narrow, int* wide, std::string_view templ, int low, int high);
  bool inputRunning_ = false;

  void readField(Field& f);
  void storeField(Field& f);
  void drawField(const Field& f, bool current);
  void placeCursor(const Field& f);
  void redrawCurrent();
  void makeCurrent(int number);
  void leaveCurrentDisplay();
  bool passesCheck(const Field& f) const;
  bool checkField(Field& f);
  void moveTo(int target);
  bool typeChar(Field& f, int ch);  // true when the character was taken
  void eraseAll();
  void readAndDrawAll();
  void endInput(EndReason reason, int key);

  // One key, in the order the engine takes it.
  void handleKey(int key);
  bool runHook(int& key);  // false when the hook's refresh or field change ended input
  EndKeyStep endKey(int key);
  bool keyAllowed(const Field& f, int key) const;
  bool actOnKey(int key);  // true when the key was typed into the field
  bool moveKey(int key);
  bool editKey(int key);
  void escape(int key);
  bool moveOnDue(int key, long movesBefore, bool firstKey, bool typed);
  void countKey(long movesBefore);

  platform::Console& console_;
  std::vector<std::unique_ptr<Form>> forms_;
  int active_ = 0;  // 1-based; 0 = none
};

}  // namespace textkit
