/*
 * Turns saved files into a CSV table, one row at a time. The switch's handler sorts its operands,
 * expands them into file names and passes these to runScores, which writes the header, asks the
 * table's `row` function about each file and writes the record before reading the next. Header,
 * cell lists and streamed records must skip the same identifying columns and fill the same width,
 * or values would stand under the wrong headers.
 */
#include "kit/core/scores_command.h"

#include <algorithm>
#include <iostream>
#include <ostream>

#include "kit/core/command_output.h"
#include "kit/core/csv.h"
#include "kit/core/file_list.h"
#include "kit/core/messages.h"

namespace kit {
namespace {

std::string statusCell(const ScoresRow& row) {
  switch (row.status) {
    case RowStatus::Ok: return "ok";
    case RowStatus::Unscoreable: return "unscoreable";
    case RowStatus::Damaged: break;
  }
  return "damaged: " + printable(row.reason);
}

// Cuts as well as pads: for a width of 3, two values gain one empty cell and five lose their last
// two.
void appendPadded(std::vector<std::string>& cells, const std::vector<std::string>& values, std::size_t width) {
  const std::size_t taken = std::min(values.size(), width);
  cells.insert(cells.end(), values.begin(), values.begin() + static_cast<std::ptrdiff_t>(taken));
  cells.resize(cells.size() + (width - taken));
}

// The particulars' cells, padded to the header's width; an anonymised row
// leaves out those that identify the subject.
void appendParticulars(std::vector<std::string>& cells, const ScoresTable& table, const ScoresRow& row,
                       bool anonymise) {
  const bool damaged = row.status == RowStatus::Damaged;
  for (std::size_t i = 0; i < table.particulars.size(); ++i) {
    // `i` counts the table's headers, hidden ones included, because a row's particulars hold a
    // value for each of them. Counting only the columns shown would shift the values after the
    // first hidden one.
    if (anonymise && identifiesSubject(table.particulars[i])) continue;
    cells.push_back(!damaged && i < row.particulars.size() ? csvText(row.particulars[i]) : std::string());
  }
}

void appendStatusAndScores(std::vector<std::string>& cells, const ScoresTable& table, const ScoresRow& row,
                           bool anonymise) {
  cells.push_back(anonymise && row.status == RowStatus::Damaged ? "damaged" : statusCell(row));
  appendPadded(cells, row.status == RowStatus::Ok ? row.scores : std::vector<std::string>{}, table.scores.size());
}

// The row's record added to `out` cell by cell, the same bytes as
// csvRecord of scoresCells or anonymousCells without a string per cell.
void appendRecord(std::string& out, const ScoresTable& table, const std::string& file, std::size_t seq,
                  const ScoresRow& row, bool anonymise) {
  if (anonymise)
    out += std::to_string(seq);
  else
    appendCsvTextField(out, file);
  const bool damaged = row.status == RowStatus::Damaged;
  for (std::size_t i = 0; i < table.particulars.size(); ++i) {
    if (anonymise && identifiesSubject(table.particulars[i])) continue;
    // The comma comes before the test, so a damaged row or a short list still gets its empty cell.
    out += ',';
    if (!damaged && i < row.particulars.size()) appendCsvTextField(out, row.particulars[i]);
  }
  out += ',';
  switch (row.status) {
    case RowStatus::Ok: out += "ok"; break;
    case RowStatus::Unscoreable: out += "unscoreable"; break;
    case RowStatus::Damaged: appendCsvField(out, anonymise ? std::string("damaged") : statusCell(row)); break;
  }
  // Scores count only for an Ok row. With five score columns, three scores give three fields and
  // then two bare commas; an unscoreable or damaged row gives five commas.
  const std::size_t given = row.status == RowStatus::Ok ? std::min(row.scores.size(), table.scores.size()) : 0;
  for (std::size_t i = 0; i < given; ++i) {
    out += ',';
    appendCsvField(out, row.scores[i]);
  }
  out.append(table.scores.size() - given, ',');
  out += kCsvLineEnd;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

std::string headerKey(std::string_view name) {
  std::string key;
  // A separator is held back until the next letter or digit: in "Anger/Self-Control" the slash
  // sets `gap`, and the underscore is written just before the "s". A run therefore gives one
  // underscore, and a run at the end gives none.
  bool gap = false;
  for (const char c : name) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit) {
      gap = true;
      continue;
    }
    if (gap && !key.empty()) key += '_';
    gap = false;
    // Lower-case letters lie above 'Z' in ASCII, so the one comparison picks out the capitals.
    key += letter && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return key;
}

// Names must match exactly and in lower case, but comments and notes match by their beginning, so
// "comments_2" is left out too. A new identifying column needs its name here, or an anonymised
// table shows it.
bool identifiesSubject(std::string_view header) {
  // The referral reason is free text like the comments and may say as much.
  for (const std::string_view name : {"name", "test_date", "examiner", "facility", "race", "referral"})
    if (header == name) return true;
  return startsWith(header, "comments") || startsWith(header, "notes");
}

std::vector<std::string> scoresHeader(const ScoresTable& table, bool anonymise) {
  std::vector<std::string> header{anonymise ? "seq" : "file"};
  for (const std::string& particular : table.particulars)
    if (!anonymise || !identifiesSubject(particular)) header.push_back(particular);
  header.push_back("status");
  header.insert(header.end(), table.scores.begin(), table.scores.end());
  return header;
}

std::vector<std::string> scoresCells(const ScoresTable& table, const std::string& file, const ScoresRow& row) {
  std::vector<std::string> cells;
  cells.reserve(2 + table.particulars.size() + table.scores.size());
  cells.push_back(csvText(file));
  appendParticulars(cells, table, row, false);
  appendStatusAndScores(cells, table, row, false);
  return cells;
}

std::vector<std::string> anonymousCells(const ScoresTable& table, std::size_t seq, const ScoresRow& row) {
  std::vector<std::string> cells{std::to_string(seq)};
  appendParticulars(cells, table, row, true);
  appendStatusAndScores(cells, table, row, true);
  return cells;
}

int runScores(const std::string& program, const ScoresTable& table, const std::vector<std::string>& files,
              std::ostream& out, std::ostream& err, bool anonymise) {
  bool failed = false;
  out << csvRecord(scoresHeader(table, anonymise));
  std::size_t seq = 0;
  std::string record;  // one buffer for every row, grown once
  for (const std::string& file : files) {
    if (!out) break;  // a closed pipe or a full disk: no use reading on
    const ScoresRow row = table.row(file);
    ++seq;
    if (row.status == RowStatus::Damaged) {
      failed = true;
      commandFailure(err, program, row.reason);
    }
    record.clear();
    appendRecord(record, table, file, seq, row, anonymise);
    out.write(record.data(), static_cast<std::streamsize>(record.size()));
  }
  // Flushed before the test, so that a failure that shows only when buffered bytes are written
  // still counts.
  out.flush();
  if (!out) {
    commandFailure(err, program, "cannot write the table to standard output");
    return kExitFileFailed;
  }
  return failed ? kExitFileFailed : kExitDone;
}

Command scoresCommand(const std::string& program, ScoresTable table) {
  return scoresCommand(program, std::move(table), std::cin);
}

// `in` is kept by reference in the returned command, so the stream must outlive it. `table` is
// moved into the handler, which is why the help's folder text is made first.
Command scoresCommand(const std::string& program, ScoresTable table, std::istream& in) {
  const std::string folderFiles = table.extension.empty() ? "files" : "*" + table.extension + " files";
  return Command{
      "--scores",
      {"FILE..."},
      {"write one CSV table of the saved files' scores,", "a row per FILE, to standard output; a FILE may",
       "be a folder (its " + folderFiles + ") or - (the names", "on standard input, one a line); --anonymise",
       "before the files leaves out who the subject is", "and numbers the rows in the files' place",
       "(" + program + " --scores --columns lists its columns)"},
      [program, table = std::move(table), &in](const std::vector<std::string>& operands, std::ostream& out,
                                               std::ostream& err) {
        // Only the first operand is taken as --anonymise; in a later place it meets the loop below
        // and is refused.
        const bool anonymise = !operands.empty() && operands[0] == "--anonymise";
        const std::vector<std::string> rest(operands.begin() + (anonymise ? 1 : 0), operands.end());
        if (rest.size() == 1 && rest[0] == "--columns") {
          for (const std::string& name : scoresHeader(table, anonymise)) out << name << '\n';
          return out.flush() ? kExitDone : kExitFileFailed;
        }
        const auto bad = [&](const std::string& what) {
          commandFailure(err, program,
                         "--scores takes [--anonymise] FILE... or --columns alone, not " + what + "; try " + program +
                             " --help");
          return kExitBadArguments;
        };
        if (rest.empty()) return bad("nothing after --anonymise");
        // --columns beside a file ends here too, since it is taken only when alone. A single "-"
        // passes and stands for standard input.
        for (const std::string& o : rest)
          if (o.rfind("--", 0) == 0) return bad("\"" + o + "\"");
        // Expanded before runScores writes its header, so a failure here leaves standard output
        // empty.
        const common::Result<std::vector<std::string>> files = expandFileOperands(rest, table.extension, in);
        if (!files.ok()) {
          commandFailure(err, program, files.error());
          return kExitFileFailed;
        }
        return runScores(program, table, *files, out, err, anonymise);
      }};
}

}  // namespace kit
