#pragma once
// quillam's row of the `--scores` table: the particulars as stored, each
// factor's raw and T score and the TOTAL's as the report prints them (the
// Self form's five factors and the Teacher form's two each have their own
// columns, empty on the other form) and the number of items the report
// notes as filled.
#include "kit/core/scores_command.h"
#include "quillam/core/report_command.h"

namespace quillam {

kit::ScoresRow scoresRow(const ScoredFile& scored);

// Columns and rows for the kit's --scores, files read and scored as
// --report does it.
kit::ScoresTable scoresTable();

}  // namespace quillam
