#pragma once
// Test support: a PDF read back with the command-line tools a reader of it
// would use (qpdf, pdffonts, pdftotext), and report text compared with the
// PDF's text as a reader sees it, runs of spaces squeezed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace pdf_tools {

// Standard output of a shell command, and its exit status.
struct ToolRun {
  int status = -1;
  std::string out;
};

inline ToolRun run(const std::string& command) {
  ToolRun r;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
  r.status = ::pclose(pipe);
  return r;
}

inline std::string quoted(const std::string& path) { return "'" + path + "'"; }

// pdftotext -layout of pages `first` to `last` (0: to the end).
inline std::string pageText(const std::string& path, int first, int last = 0) {
  std::string cmd = "pdftotext -layout -f " + std::to_string(first);
  if (last > 0) cmd += " -l " + std::to_string(last);
  return run(cmd + " " + quoted(path) + " -").out;
}

// One field of pdfinfo's answer ("Pages", "Title"), without the padding; the
// dates in UTC.
inline std::string info(const std::string& path, const std::string& field) {
  std::istringstream lines(run("TZ=UTC pdfinfo " + quoted(path)).out);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(field + ":", 0) == 0) {
      const std::size_t at = line.find_first_not_of(' ', field.size() + 1);
      return at == std::string::npos ? "" : line.substr(at);
    }
  return "";
}

// The lines of `text` with every run of spaces made one and none at either
// end; CR, form feeds and lines left empty dropped, and so are the page
// numbers of the PDF's margin.
inline std::vector<std::string> squeezed(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  auto finish = [&] {
    std::string s;
    for (const char c : line) {
      if (c == ' ' && (s.empty() || s.back() == ' ')) continue;
      s += c;
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    const bool pageNumber = s.rfind("page ", 0) == 0 && s.find(" of ") != std::string::npos &&
                            s.find_first_not_of("0123456789", 5) == s.find(" of ");
    if (!s.empty() && !pageNumber) lines.push_back(s);
    line.clear();
  };
  for (const char c : text) {
    if (c == '\n' || c == '\f') finish();
    else if (c != '\r') line += c == '\t' ? ' ' : c;
  }
  finish();
  return lines;
}

// A program's --pdf of one saved file checked against its --report and
// --scores, run as the real programs in `dir`.

// One CSV record of plain or quoted fields (no line breaks inside).
inline std::vector<std::string> csvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quotedField = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quotedField) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') fields.back() += '"', ++i;
      else if (c == '"') quotedField = false;
      else fields.back() += c;
    } else if (c == '"') {
      quotedField = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else if (c != '\r' && c != '\n') {
      fields.back() += c;
    }
  }
  return fields;
}

// The words of squeezed text.
inline std::vector<std::string> words(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
  }
  return out;
}

// `program --pdf file` in `dir`: a sound PDF with the monospaced font
// embedded, its pages after the chart reading as --report's text, and its
// chart holding every score --scores gives in a column `charted` picks.
inline void expectPdfOfFile(const test_support::TempDir& dir, const std::string& program, const std::string& file,
                            const std::function<bool(const std::string& header)>& charted) {
  SCOPED_TRACE(program + " --pdf " + file);
  const test_support::ProgramRun report = test_support::runProgram(dir, program, "--report " + file);
  ASSERT_EQ(report.status, 0) << report.err;
  const test_support::ProgramRun made = test_support::runProgram(dir, program, "--pdf " + file);
  ASSERT_EQ(made.status, 0) << made.err;
  const std::string pdf = (dir.path() / (file + ".pdf")).string();

  const ToolRun check = run("qpdf --check " + quoted(pdf));
  EXPECT_EQ(check.status, 0) << check.out;
  const ToolRun fonts = run("pdffonts " + quoted(pdf));
  bool embedded = false;
  std::istringstream rows(fonts.out);
  for (std::string row; std::getline(rows, row);)
    if (row.find("DejaVuSansMono") != std::string::npos) {
      std::istringstream cells(row.substr(row.find(' ')));
      std::vector<std::string> c;
      for (std::string w; cells >> w;) c.push_back(w);
      // name, type words..., encoding, emb, sub, uni, object, ID: "emb" is the fifth from the end.
      embedded = c.size() >= 5 && c[c.size() - 5] == "yes";
      if (!embedded) break;
    }
  EXPECT_TRUE(embedded) << fonts.out;

  EXPECT_EQ(squeezed(pageText(pdf, 2)), squeezed(report.out));

  const test_support::ProgramRun scores = test_support::runProgram(dir, program, "--scores " + file);
  ASSERT_EQ(scores.status, 0) << scores.err;
  const std::size_t end = scores.out.find('\n');
  const std::vector<std::string> headers = csvFields(scores.out.substr(0, end));
  const std::vector<std::string> cells = csvFields(scores.out.substr(end + 1));
  ASSERT_EQ(headers.size(), cells.size());
  const std::vector<std::string> chart = words(squeezed(pageText(pdf, 1, 1)));
  int checked = 0;
  for (std::size_t i = 0; i < headers.size(); ++i) {
    if (!charted(headers[i]) || cells[i].empty()) continue;
    ++checked;
    // A value stands as a word of its own on the chart (a band may be two).
    std::istringstream value(cells[i]);
    for (std::string w; value >> w;)
      EXPECT_NE(std::find(chart.begin(), chart.end(), w), chart.end()) << headers[i] << " = " << cells[i];
  }
  EXPECT_GT(checked, 0) << "no charted column in " << scores.out;
}

}  // namespace pdf_tools
