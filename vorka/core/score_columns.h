#pragma once
// vorka's row of the `--scores` table: the particulars as stored, the eight
// factors' and the TOTAL's raw scores as the report prints them, and the
// number of items the report notes as filled.
#include "kit/core/scores_command.h"
#include "vorka/core/report_command.h"

namespace vorka {

kit::ScoresRow scoresRow(const ScoredFile& scored);

// Columns and rows for the kit's --scores, files read and scored as
// --report does it.
kit::ScoresTable scoresTable();

}  // namespace vorka
