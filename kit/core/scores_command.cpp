/*
 * Runs the --scores switch: checks the operands, then writes a header and one CSV record per file,
 * each file read through the program's own row function. The header and the cells are laid out by
 * separate functions in the same column order, so a column added to one must be added to the
 * other. A damaged file does not stop the loop; it is remembered for the exit code.
 */
#include "kit/core/scores_command.h"

#include <ostream>

#include "kit/core/command_output.h"
#include "kit/core/csv.h"
#include "kit/core/messages.h"

namespace kit {
namespace {

std::string statusCell(const ScoresRow& row) {
  switch (row.status) {
    case RowStatus::Ok: return "ok";
    case RowStatus::Unscoreable: return "unscoreable";
    case RowStatus::Damaged: break;
  }
  // Made printable so that a line break in the reason cannot spread the cell over several lines.
  return "damaged: " + printable(row.reason);
}

// Adds exactly width cells: missing values become empty and surplus ones are dropped, so the
// columns after them stay in place.
void appendPadded(std::vector<std::string>& cells, const std::vector<std::string>& values, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) cells.push_back(i < values.size() ? values[i] : std::string());
}

}  // namespace

std::string headerKey(std::string_view name) {
  std::string key;
  bool gap = false;
  for (const char c : name) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit) {
      gap = true;
      continue;
    }
    // The "_" waits for the next letter or digit, so a gap at the end adds none, and the test for
    // an empty key drops one at the start: "(A) -- b" gives "a_b".
    if (gap && !key.empty()) key += '_';
    gap = false;
    // Capitals come before small letters in ASCII, so a letter up to 'Z' is a capital.
    key += letter && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return key;
}

std::vector<std::string> scoresHeader(const ScoresTable& table) {
  std::vector<std::string> header{"file"};
  header.insert(header.end(), table.particulars.begin(), table.particulars.end());
  header.push_back("status");
  header.insert(header.end(), table.scores.begin(), table.scores.end());
  return header;
}

std::vector<std::string> scoresCells(const ScoresTable& table, const std::string& file, const ScoresRow& row) {
  std::vector<std::string> cells{file};
  const bool damaged = row.status == RowStatus::Damaged;
  const bool scored = row.status == RowStatus::Ok;
  appendPadded(cells, damaged ? std::vector<std::string>{} : row.particulars, table.particulars.size());
  cells.push_back(statusCell(row));
  appendPadded(cells, scored ? row.scores : std::vector<std::string>{}, table.scores.size());
  return cells;
}

int runScores(const std::string& program, const ScoresTable& table, const std::vector<std::string>& files,
              std::ostream& out, std::ostream& err) {
  bool failed = false;
  out << csvRecord(scoresHeader(table));
  for (const std::string& file : files) {
    if (!out) break;  // a closed pipe or a full disk: no use reading on
    const ScoresRow row = table.row(file);
    if (row.status == RowStatus::Damaged) {
      failed = true;
      commandFailure(err, program, row.reason);
    }
    out << csvRecord(scoresCells(table, file, row));
  }
  // Buffered rows may fail only when they are flushed, so the stream is tested after this.
  out.flush();
  if (!out) {
    commandFailure(err, program, "cannot write the table to standard output");
    return kExitFileFailed;
  }
  return failed ? kExitFileFailed : kExitDone;
}

Command scoresCommand(const std::string& program, ScoresTable table) {
  return Command{
      "--scores",
      {"FILE..."},
      {"write one CSV table of the saved files' scores,", "a row per FILE, to standard output",
       "(" + program + " --scores --columns lists its columns)"},
      [program, table = std::move(table)](const std::vector<std::string>& operands, std::ostream& out,
                                          std::ostream& err) {
        if (operands.size() == 1 && operands[0] == "--columns") {
          for (const std::string& name : scoresHeader(table)) out << name << '\n';
          return out.flush() ? kExitDone : kExitFileFailed;
        }
        // All operands are checked before anything is written, so a bad one leaves standard output
        // empty. "--columns" beside a file is refused here too.
        for (const std::string& o : operands) {
          // A search backwards from position 0 can match only there, which makes this a test for
          // the prefix.
          if (o.rfind("--", 0) != 0) continue;
          commandFailure(err, program,
                         "--scores takes FILE... or --columns alone, not \"" + o + "\"; try " + program + " --help");
          return kExitBadArguments;
        }
        return runScores(program, table, operands, out, err);
      }};
}

}  // namespace kit
