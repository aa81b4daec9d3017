#pragma once
// pellivar's row of the `--scores` table: the particulars as stored, then
// for each line of the report's score table in its order what the table
// prints: the female and male drawings' cells, the average and the T score.
#include "kit/core/scores_command.h"
#include "pellivar/core/records.h"

namespace pellivar {

kit::ScoresRow scoresRow(const TestData& data);

// Columns and rows for the kit's --scores; each file is loaded as --report
// loads it (the answer file named inside, in the current directory).
kit::ScoresTable scoresTable();

}  // namespace pellivar
