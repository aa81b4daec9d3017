#pragma once
// tolvane's row of the `--scores` table: the particulars as stored, then the
// scores the three report pages print, taken from the values the report is
// laid out from.
#include "kit/core/scores_command.h"
#include "tolvane/core/records.h"

namespace tolvane {

// The cells of loaded data, one per header of scoresTable(): the 23
// measures (raw and T, measure 23 raw only), the impulsivity line of page
// 1, the 21 entries of the symptom review, the 11 x 13 interpersonal
// profile and the items left blank.
kit::ScoresRow scoresRow(const TestData& data);

// Columns and rows for the kit's --scores; each file is loaded as --report
// loads it (the story file named inside, in the current directory).
kit::ScoresTable scoresTable();

}  // namespace tolvane
