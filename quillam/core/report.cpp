/*
 * Lays out the page of a scored test as plain lines. The particulars come from the start-up fields
 * and the results from the finished Score, so no score is worked out again here. The score lines
 * come first, then each factor with its items, then the miscellaneous items. The note on an item
 * and the count of such notes both rest on whether the answer as scored is empty or "0".
 */
#include "quillam/core/report.h"

#include "common/lines.h"
#include "kit/core/report_document.h"

namespace quillam {

namespace {

// Whether an answer as scored shows its fill, for the items that show one.
bool unanswered(const std::string& answer) { return answer.empty() || answer == "0"; }

}  // namespace

// factorOf gives 0 for no set, else a 1-based number with the miscellaneous set highest. Teacher
// has three sets, so items of sets 1 and 2 can be noted and those of set 3 cannot.
bool reportsFill(const Score& score, int item) {
  const std::span<const FactorSet> sets = factorSets(score.subject.form);
  const int set = factorOf(score.subject.form, item);
  return set >= 1 && set < static_cast<int>(sets.size()) && unanswered(score.scored[item - 1]);
}

int reportedFillCount(const Score& score) {
  int count = 0;
  for (int item = 1; item <= itemCount(score.subject.form); ++item) count += reportsFill(score, item) ? 1 : 0;
  return count;
}

std::string itemReportLine(const Score& score, const InstrumentTexts& texts, int item) {
  const std::string& answer = score.scored[item - 1];
  std::string line = itemLine(texts, score.subject.form, item) + answer;
  // A "0" stays in front of the note, giving "0* 3 used", while an empty answer gives "* 3 used".
  // fill is indexed by the item number itself, scored by one less.
  if (unanswered(answer)) line += "* " + std::to_string(score.fill[item]) + " used";
  return line;
}

std::vector<std::string> reportLines(const ratingshell::StartupFields& fields, const Score& score,
                                     const InstrumentTexts& texts) {
  std::vector<std::string> out;
  auto add = [&out](std::string s) { out.push_back(std::move(s)); };
  auto field = [&fields](int n) { return fields[n - 1]; };
  const std::string space = " ";
  const std::string dashes(42, '-');

  add(kHeaderStart + std::string(28, ' ') + texts.reportHeaderCredits);
  add(std::string(80, '_'));
  add(space);
  add("Self /  Teacher  :   " + field(kFormField));
  add("Age              :   " + field(kAgeField));
  add("Name or ID Code  :   " + field(kNameField));
  add("Sex              :   " + field(kSexField));
  add("Referral Reason  :   " + field(kReferralField));
  add("Test Date        :   " + field(kDateField));
  add("Comments         :   " + field(kComments1Field));
  add("   \"             :   " + field(kComments2Field));
  for (int i = 0; i < 3; ++i) add(space);
  // The heading follows the widths scoreLine pads to: the name takes 42 columns, so Raw stands
  // over the three columns of the raw text.
  add("Factors                                   Raw     T Score ");
  add("---------------                          ------  ---------");
  for (const FactorScore& f : score.factors) add(f.line);
  add("");
  add("");

  const std::span<const FactorSet> sets = factorSets(score.subject.form);
  for (std::size_t k = 0; k + 1 < sets.size(); ++k) {
    add(std::string(sets[k].title));
    add(dashes);
    for (int item : sets[k].items) add(itemReportLine(score, texts, item));
    add("");
  }
  // The miscellaneous items show their answers only.
  const FactorSet& misc = sets.back();
  add(std::string(misc.title));
  add(dashes);
  for (int item : misc.items) add(itemLine(texts, score.subject.form, item) + score.scored[item - 1]);

  add("");
  add("CAUTION:");
  add("Consult the QUILLAM Manual to interpret the significance of these results.");
  add("Additional evaluation may be necessary to determine if these results are valid.");
  add("");
  add("");
  add(texts.reportCredits);
  add(std::string(78, '_'));
  add(kit::kPageBreak);
  return out;
}


}  // namespace quillam
