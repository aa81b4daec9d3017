/*
 * Decides what vorka accepts and stores: the form letter, the response codes, the start-up fields,
 * and the meaning and tone of each grid key. The functions keep no changing state. The
 * missing-item check reads through responseOf, so short response sets are handled in one place.
 * The codes cellCode returns must stay within those isValidResponse accepts, or the program would
 * refuse its own files.
 */
#include "vorka/core/instrument.h"

#include "kit/core/messages.h"

namespace vorka {

// The match is exact: a lower-case "s" or an empty field gives no form.
std::optional<Form> formOf(std::string_view field1) {
  if (field1 == "S") return Form::Self;
  if (field1 == "O") return Form::Others;
  return std::nullopt;
}

bool isUnanswered(std::string_view response) { return response.empty() || response == "0"; }

// Item 1 is index 0. Item 0 would become a huge unsigned index and so read as empty too. The view
// points into `responses` and is valid only while that set is unchanged.
std::string_view responseOf(const ratingshell::Responses& responses, int item) {
  const std::size_t i = static_cast<std::size_t>(item - 1);
  return i < responses.size() ? std::string_view(responses[i]) : std::string_view();
}

// Counts to kItemCount, not to the size of the set: with 55 answers stored, item 56 reads as empty
// and the result is true.
bool anyItemMissing(const ratingshell::Responses& responses) {
  for (int item = 1; item <= kItemCount; ++item)
    if (isUnanswered(responseOf(responses, item))) return true;
  return false;
}

bool isValidResponse(std::string_view response) {
  return response.empty() || response == "0" || response == "Y" || response == "N";
}

std::optional<int> firstInvalidResponse(const ratingshell::Responses& responses) {
  return ratingshell::firstResponseNot(responses, isValidResponse);
}

// Checks run in the order form, name, age, sex, and the first failure is the one reported. An
// empty age passes because the loop has nothing to look at; "3a" fails at the a, while "999"
// passes, as no range is checked.
common::Result<void> checkStartup(const ratingshell::StartupFields& fields) {
  using common::failure;
  if (!formOf(field(fields, Field::Form)))
    return failure("the form (first line) is \"" + kit::printable(field(fields, Field::Form)) + "\", not O or S");
  if (field(fields, Field::Name).empty()) return failure("Name or ID Code needed");
  for (char c : field(fields, Field::Age))
    if (c < '0' || c > '9') return failure("the age must be given in digits");
  const std::string& sex = field(fields, Field::Sex);
  if (!sex.empty() && sex != "M" && sex != "F") return failure("the sex must be M or F");
  return common::success();
}

// Digits and letters lead to the same stored code, so a file holds "Y" whether 1, y or Y was
// pressed.
std::optional<std::string> cellCode(int key) {
  switch (key) {
    case '0':
      return "0";
    case '1':
    case 'Y':
    case 'y':
      return "Y";
    case '2':
    case 'N':
    case 'n':
      return "N";
    default:
      return std::nullopt;
  }
}

int cellToneHz(std::string_view value) {
  if (value.empty()) return 0;
  if (value == "Y") return 70;
  if (value == "N") return 150;
  // Reached by "0", the blank mark, which thus sounds different from a cell never filled.
  return 50;
}

// Only the title line depends on the form. The "Press a Key" line is not included; the caller adds
// it.
std::vector<PlacedText> gridHelpLines(Form form) {
  using kit::colour::kWhiteOnRed;
  const char* title = form == Form::Self ? "Self-Report  Data Entry Help:      Esc to Return to Startup Data."
                                         : "Ratings-by-Others Data Entry Help: Esc to Return to Startup Data.";
  return {
      {7, 11, title, kWhiteOnRed},
      {9, 13, "Enter:   Y or 1 for YES,   N or 2 for NO,  (or 0 for blanks).", kWhiteOnRed},
      {9, 14, "Use Del or Spacebar to Erase items or type over the entry.", kWhiteOnRed},
      {9, 15, "Home moves to upper left corner    End to lower right corner", kWhiteOnRed},
      {7, 17, "Items unanswered will be scored at their factor mean.", kWhiteOnRed},
      {7, 19, "Note: leaving blanks may distort factor and TOTAL scores.", kWhiteOnRed},
  };
}

// The list is built on the first call and kept until the program ends, so the returned reference
// stays valid. Rows 10 to 12 are left free for the instruction.
const std::vector<HelpLine>& onlineHelpLines() {
  static const std::vector<HelpLine> lines = {
      {8, "Data Entry Help:                Esc to Return to Startup Data."},
      {14, "Enter:   Y or 1 for YES,   N or 2 for NO,   (or 0 for a blank)."},
      {16, "Y or 1 = YES          N or 2 = NO          0 = NOT ANSWERED"},
      {18, "Use Del or Spacebar to Erase items or type over the entry."},
      {19, "Use Up or Down Arrow keys at the bottom or top of the screen to move"},
      {20, "between the three screens.  You will automatically advance to the next"},
      {21, "question as you enter an answer or press the Enter key."},
  };
  return lines;
}

}  // namespace vorka
