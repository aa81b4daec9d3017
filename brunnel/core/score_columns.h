#pragma once
// brunnel's row of the `--scores` table: the particulars as stored, each
// measure's raw score, missing-data mark and T score as the report prints
// them, the cutoff list and the dual-diagnosis decision.
#include "brunnel/core/report_command.h"
#include "kit/core/scores_command.h"

namespace brunnel {

kit::ScoresRow scoresRow(const ScoredFile& scored);

// Columns and rows for the kit's --scores, files read and scored as
// --report does it.
kit::ScoresTable scoresTable();

}  // namespace brunnel
