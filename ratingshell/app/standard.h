#pragma once
// The parts of a description that the rating programs share, so that each
// program's own description only says where it differs.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "kit/screen_layout.h"
#include "ratingshell/app/description.h"

namespace ratingshell {

// A description with every text and setting the programs have in common
// filled in, and, where two of them agree and the third differs, the two's
// choice: the labels, context lines and help of the adult and child rating
// forms (rows 12 to 14, "child" in the help's sex line), the look of the
// programs with a 72-column inner frame (yellow on red headers, messages on
// row 25, the framed picker screen, spaces for empty cells, "0" as a
// blank). The program's screen header, data file extension (".VRK") and
// layout are its own; the texts naming the file take the extension in lower
// case.
InstrumentDescription standardDescription(std::string header, std::string_view extension, const FileLayout& layout);

// The picker stands on a framed full screen with its prompts in yellow on
// red (quillam and vorka) ...
kit::PickerWindow framedPickerScreen(std::string_view purpose);
// ... or in a shadowed window with its prompts in yellow on blue (brunnel).
kit::PickerWindow shadowedPickerWindow(std::string_view purpose);

// The cell tone's pitch for a value: 70 Hz for `low`, 150 Hz for `high`, 50
// Hz for any other value, none for an empty cell.
int cellToneFor(std::string_view value, std::string_view low, std::string_view high);

// The title sequence's window, panel, colours, version line and the two
// credits lines (12,12 and 12,18); the program adds its title and any line
// of its own.
kit::TitleSequence standardTitle(std::string_view version, const std::string& credits1, const std::string& credits2);

// A scored test from a program's scores (anything with `unscoreable`): its
// result screens drawn by `show(console, scores)` and its report's document
// made by `report(scores)`, each holding its own copy of the scores.
template <class Scores, class Show, class Report>
ScoredTest scoredTest(const Scores& scores, Show show, Report report) {
  ScoredTest test;
  test.unscoreable = scores.unscoreable;
  test.showResults = [scores, show](platform::Console& console) { show(console, scores); };
  test.reportDocument = [scores, report] { return report(scores); };
  return test;
}

// A result screen drawn over what stands, kept until a key; the cursor
// waits at its top left so that reading starts there.
void showResultLayout(platform::Console& console, const kit::ScreenLayout& layout);

// A description's checkLoad for a program with one response set: the
// first response `firstInvalid` finds told as "item N holds "X", not
// <allowed>", since the grid could not have stored it.
std::function<common::Result<void>(const RatingFile&)> invalidResponseCheck(
    std::optional<int> (*firstInvalid)(const Responses&), std::string allowed);

}  // namespace ratingshell
