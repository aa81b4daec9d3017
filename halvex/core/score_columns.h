#pragma once
// halvex's row of the `--scores` table: the client's name, the total the
// report prints and the band the report's ruler marks.
#include "halvex/core/datafile.h"
#include "kit/core/scores_command.h"

namespace halvex {

// The ruler's label of a band: "Average", "Above", "High", "Very High".
std::string bandLabel(Band band);

// The cells of a loaded file, one per header of scoresTable().
kit::ScoresRow scoresRow(const DataFile& data);

// Columns and rows for the kit's --scores, files read as --report reads them.
kit::ScoresTable scoresTable();

}  // namespace halvex
