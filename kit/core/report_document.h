#pragma once
// A report as one document: the printed lines, exactly as the printer gets
// them, and a profile of the measures for charts. A program's core builds it
// from the values it computes for the report and --scores; the printer
// stream, --report, the PDF and the on-screen viewer all read this one
// document, so none of them computes a score of its own.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {
struct SubjectRecord;
}

namespace kit {

// The line that holds only a form feed: it ends a printed page.
inline const std::string kPageBreak = "\f";

enum class MeasureKind { T, Raw };

// One row of the profile.
struct ProfileMeasure {
  std::string label;                 // as the report names it ("Hostility")
  std::string group;                 // as the report groups it ("Scales"); rows of one group stay together
  std::optional<double> value;       // nullopt: missing
  std::string text;                  // the value as the report prints it ("57", "0.13")
  MeasureKind kind = MeasureKind::T;
  std::string missingMark = "--";    // what the report prints when the value is missing
  std::optional<double> low, high;   // the range of a raw value (0 and the number of items)
  std::optional<double> cutoff;      // where the program has one, in the units of `value` (a T for a T measure)
  bool atCutoff = false;             // the value reaches the cut-off
  std::string band;                  // where the program names one ("High")
};

// A named stretch of a ruler (halvex's bands of the total).
struct ProfileBand {
  std::string name;
  double from = 0, to = 0;           // from <= value < to
};

struct Profile {
  std::vector<ProfileMeasure> measures;
  std::vector<ProfileBand> bands;    // empty but for a ruler
  std::vector<std::string> notes;    // one-line findings beside the chart ("Dual diagnosis: positive")
};

struct ReportDocument {
  std::string program;                   // "tolvane"
  std::string version;                   // the program's version constant
  std::string title;                     // for a PDF's metadata and the viewer's header ("SMITH")
  std::vector<std::string> particulars;  // the subject's particulars, one short line each, for a chart's head
  std::vector<std::string> lines;        // the printed lines without line ends; a page ends with a kPageBreak line
  Profile profile;
  bool unscoreable = false;              // then `lines` is empty and `reason` says why
  std::string reason;
};

// The printer stream: every line followed by CR LF, form feeds as they stand.
std::string printerBytes(const ReportDocument& document);

// The printed pages: the lines split after each kPageBreak line (the page
// break itself left out); a stretch without one is cut into pages of
// `linesPerPage` lines. An empty last page is dropped.
std::vector<std::vector<std::string>> reportPages(const ReportDocument& document, std::size_t linesPerPage = 66);

// The particulars of the two form programs' subject record for a chart's
// head, labelled as their reports label them; the free texts only when
// entered.
std::vector<std::string> subjectParticulars(const common::SubjectRecord& subject);

// A label as a report prints it, without the spaces that pad it to its
// column ("  TOTAL      " -> "TOTAL").
std::string trimmedLabel(std::string_view label);

// A saved file made into its document, as the load command reads it. No
// document when the file is missing or damaged: then `error` says why, one
// line naming the file. `warnings` are lines that do not stop the report
// (an instrument-text file not used).
struct FileDocument {
  std::optional<ReportDocument> document;
  std::string error;
  std::vector<std::string> warnings;
};

// A program's core: the document of the saved file at a path.
using DocumentOfFile = std::function<FileDocument(const std::string& path)>;

// --report of one file: the warnings on `err`, then the printer stream on
// `out` (kExitDone, or kExitFileFailed when the output fails); for no
// document its error (kExitFileFailed), for an unscoreable test
// "PATH: reason" with nothing on `out` (kExitUnscoreable). Every line on
// `err` starts "program: ".
int writeReportOf(std::string_view program, const std::string& path, const FileDocument& file, std::ostream& out,
                  std::ostream& err);

}  // namespace kit
