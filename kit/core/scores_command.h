#pragma once
// `PROGRAM --scores FILE...`: one CSV table on standard output, a header
// row and then a row per FILE in the order given (a FILE may be a folder or
// "-", see file_list.h), and `--scores --columns`, the table's headers one
// per line. `--scores --anonymise FILE...` gives the same table without
// what identifies a subject. A program supplies what its columns are
// and how one saved file becomes a row; the table, the messages and the
// exit codes are the same for every program.
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/command_line.h"

namespace kit {

enum class RowStatus { Ok, Unscoreable, Damaged };

// One saved file as a row. A damaged (or missing) file has only its reason;
// the particulars and the scores then stay empty. An unscoreable test has
// its particulars and empty scores.
struct ScoresRow {
  RowStatus status = RowStatus::Ok;
  std::string reason;                    // Damaged: why, one line ("A.TLV: file is 12 bytes, not 158")
  std::vector<std::string> particulars;  // as stored, one per particulars header
  std::vector<std::string> scores;       // as the report prints them; "" where it shows a missing mark
};

struct ScoresTable {
  std::string extension;                 // the program's data files, with the dot (".TLV"): a folder's files
  std::vector<std::string> particulars;  // headers of the subject's particulars ("name", "sex", ...)
  std::vector<std::string> scores;       // headers of the scores, in the report's order ("hostility_raw", ...)
  std::function<ScoresRow(const std::string& path)> row;
};

// A stable header made from a printed name: letters lower-cased, digits
// kept, every other run of characters one "_", none at either end
// ("Anger/Self-Control" -> "anger_self_control").
std::string headerKey(std::string_view name);

// A particular that would tell who the subject is: the name, the test
// date, the examiner, the facility, the race, the comments, the notes and
// the referral reason.
// An anonymised table leaves these columns out.
bool identifiesSubject(std::string_view particularHeader);

// "file", the particulars, "status", the scores. Anonymised: "seq" in place
// of "file", and no particular that identifies the subject.
std::vector<std::string> scoresHeader(const ScoresTable& table, bool anonymise = false);

// The cells of one row: the file as given, the particulars, the status
// ("ok", "unscoreable", "damaged: <reason>"), the scores; short lists are
// padded with empty cells so that every row has the header's width. The
// file and the particulars are text cells that a spreadsheet takes as text
// (csvText). Anonymised: `seq` in place of the file, the identifying
// particulars left out, and a damaged row's status "damaged" alone (the
// reason names the file).
std::vector<std::string> scoresCells(const ScoresTable& table, const std::string& file, const ScoresRow& row);
std::vector<std::string> anonymousCells(const ScoresTable& table, std::size_t seq, const ScoresRow& row);

// Writes the table for `files`, anonymised or not. A damaged file's row is
// written like any other and its reason goes to `err` as "program: reason";
// after all rows the result is kExitFileFailed when any file was damaged or
// the output failed (the files after a failed write are not read), else
// kExitDone (unscoreable rows included). Sequence numbers count the rows
// from 1 in the order of `files`.
int runScores(const std::string& program, const ScoresTable& table, const std::vector<std::string>& files,
              std::ostream& out, std::ostream& err, bool anonymise = false);

// The `--scores` switch for a program's command line. Its operands are the
// files (expanded by expandFileOperands, "-" reading `in`), or "--columns"
// alone, either after an optional "--anonymise"; any other operand starting
// with "--" is a bad argument.
Command scoresCommand(const std::string& program, ScoresTable table);
Command scoresCommand(const std::string& program, ScoresTable table, std::istream& in);

}  // namespace kit
