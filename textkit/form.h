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

// Called for every key before the engine acts on it. key: change it, or set
// it to 0 to swallow it. field: the current field; change it to move there
// (the field being left is checked first; 0 ends input like a neighbour 0).
// refresh: 0 on the call; 1 redraws the current field from its variable,
// 2 every field, 99 every field and ends input. Applied in that order:
// refresh, field change, key.
using KeyHook = std::function<void(int& key, int& field, int& refresh)>;

// Refresh codes a hook may set.
inline constexpr int RefreshNone = 0;
inline constexpr int RefreshField = 1;
inline constexpr int RefreshAll = 2;
inline constexpr int RefreshAllAndEnd = 99;

// How the last Process_Input ended.
enum class EndReason {
  None,       // input has not ended (or not run yet)
  EndKey,     // F10: the current field was checked and stored
  Escape,     // Esc or the right mouse button: current field neither checked nor stored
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
  // Binds an integer field (template "######" when empty) with its limits,
  // normalised: high := high when not 0 and not below low, else 32767;
  // low := -32768 when both are 0 or when low >= 0 and above that high.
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

  Form& form();
  const Form* formOrNull() const;
  Field& field(int number, int errorIfOutOfRange);
  [[noreturn]] void fatal(const std::string& message);

  void readField(Field& f);
  void storeField(Field& f);
  void drawField(const Field& f, bool current);
  void placeCursor(const Field& f);
  void makeCurrent(int number);
  void leaveCurrentDisplay();
  bool checkField(Field& f);
  void moveTo(int target);
  bool typeChar(Field& f, int ch);  // true when the character was taken
  void eraseAll();
  void readAndDrawAll();
  void handleKey(int key);

  platform::Console& console_;
  std::vector<std::unique_ptr<Form>> forms_;
  int active_ = 0;  // 1-based; 0 = none
};

}  // namespace textkit
