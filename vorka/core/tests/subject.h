#pragma once
// A hand-worked Self-Report subject with every kind of fill, shared by the
// report and --report tests.
//
// Factor 1: item 6 empty, 8 11 31 "Y", 35 38 56 "N": mean 3/6, fill 1, raw 4.
// Factor 2: item 15 "0", 21 25 "Y", the rest "N": mean 2/6, fill 0, raw 2.
// Factor 3: item 10 empty, the rest "N": no item keyed, no fill, "--".
// Factor 4: all "Y": 7.   Factor 5: 3 5 26 "Y": 3.   Factor 6: all "N": "--".
// Factor 7: item 4 "Y", 12 empty, 13 "0": mean 1/5, fill 0, raw 1.
// Factor 8 (keyed "N"): 1 2 9 "N", 36 44 49 "Y", 52 "0": mean 3/6, fill 1, raw 4.
// Six items unanswered, so scored; TOTAL 4+2+7+3+1+4 = 21.
#include <string>
#include <vector>

#include "ratingshell/core/datafile.h"

namespace vorka::test_subject {

// The file as the save command writes it: 15 fields, then 56 responses,
// every line ended by CR LF.
inline std::string fileBytes(const ratingshell::StartupFields& fields, const ratingshell::Responses& responses) {
  std::string bytes;
  for (const std::string& f : fields) bytes += f + "\r\n";
  for (const std::string& r : responses) bytes += r + "\r\n";
  return bytes;
}

inline ratingshell::StartupFields fields() {
  return {"S", "41", "JDOE", "F", "RACE", "Y", "DATE", "FACILITY", "LEVEL", "", "", "", "", "", ""};
}

inline ratingshell::Responses responses() {
  ratingshell::Responses r(56, "N");
  for (int item : {8, 11, 31, 21, 25, 16, 19, 32, 39, 41, 45, 48, 3, 5, 26, 4, 36, 44, 49}) r[item - 1] = "Y";
  for (int item : {6, 10, 12}) r[item - 1] = "";
  for (int item : {15, 13, 52}) r[item - 1] = "0";
  return r;
}

inline std::string padded(std::string s, std::size_t width) {
  s.resize(width, ' ');
  return s;
}

// The report as the rules lay it out, for item wordings `items` (item 1
// first), report-header credits `headerCredits` and credits line `credits`.
inline std::vector<std::string> expectedReport(const std::vector<std::string>& items, const std::string& headerCredits,
                                               const std::string& credits) {
  auto item = [&](int n, const std::string& answer) { return padded(items[n - 1], 69) + " " + answer; };
  auto score = [](const std::string& name, const std::string& raw) {
    return padded(name, 42) + std::string(3 - raw.size(), ' ') + raw;
  };
  const std::string dashes(42, '-');
  return {
      "VORKA  Version  2.0                            " + headerCredits,
      std::string(80, '_'),
      " ",
      "Self /  Other    :   S",
      "Age              :   41",
      "Name or ID Code  :   JDOE",
      "Sex              :   F",
      "Race             :   RACE",
      "Test Date        :   DATE",
      "Facility/Comments:   FACILITY",
      "Retardation Level:   LEVEL",
      " ",
      " ",
      " ",
      "Factors                                   Raw             ",
      "---------------                          ------           ",
      score("Schizophrenia", "4"),
      score("Affective Disorder", "2"),
      score("Psychosexual Disorder", "--"),
      score("Adjustment Disorder", "7"),
      score("Anxiety Disorder", "3"),
      score("Somatoform Disorder", "--"),
      score("Personality Disorder", "1"),
      score("Inappropriate Adjustment", "4"),
      score("TOTAL SCORE", "21"),
      "",
      "",
      "Schizophrenia",
      dashes,
      item(6, "") + " * 1 used",
      item(8, "Y"),
      item(11, "Y"),
      item(31, "Y"),
      item(35, "N"),
      item(38, "N"),
      item(56, "N"),
      "",
      "Affective Disorder",
      dashes,
      item(15, "0") + " * 0 used",
      item(21, "Y"),
      item(25, "Y"),
      item(30, "N"),
      item(47, "N"),
      item(50, "N"),
      item(54, "N"),
      "",
      "Psychosexual Disorder",
      dashes,
      item(10, "") + " * 0 used",
      item(14, "N"),
      item(17, "N"),
      item(27, "N"),
      item(29, "N"),
      item(34, "N"),
      item(43, "N"),
      "",
      "Adjustment Disorder",
      dashes,
      item(16, "Y"),
      item(19, "Y"),
      item(32, "Y"),
      item(39, "Y"),
      item(41, "Y"),
      item(45, "Y"),
      item(48, "Y"),
      "",
      "Anxiety Disorder",
      dashes,
      item(3, "Y"),
      item(5, "Y"),
      item(26, "Y"),
      item(37, "N"),
      item(40, "N"),
      item(53, "N"),
      item(55, "N"),
      "",
      "Somatoform Disorder",
      dashes,
      item(7, "N"),
      item(20, "N"),
      item(22, "N"),
      item(24, "N"),
      item(33, "N"),
      item(46, "N"),
      item(51, "N"),
      "",
      "Personality Disorder",
      dashes,
      item(4, "Y"),
      item(12, "") + " * 0 used",
      item(13, "0") + " * 0 used",
      item(18, "N"),
      item(23, "N"),
      item(28, "N"),
      item(42, "N"),
      "",
      "Inappropriate Adjustment",
      dashes,
      item(1, "N"),
      item(2, "N"),
      item(9, "N"),
      item(36, "Y"),
      item(44, "Y"),
      item(49, "Y"),
      item(52, "0") + " * 1 used",
      "",
      "",
      "CAUTION:",
      "Consult the VORKA Manual to interpret the significance of these results.",
      "Additional evaluation may be necessary to determine if these results are valid.",
      "",
      "",
      credits,
      std::string(78, '_'),
      "\f",
  };
}

}  // namespace vorka::test_subject
