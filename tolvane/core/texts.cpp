/*
 * Builds the replaceable texts in two layers: placeholders first, then a text file's values
 * written over them through pointers into the same struct. Both loading functions use one key
 * list, so content in memory and a file on disk accept the same keys.
 */
#include "tolvane/core/texts.h"

#include "kit/core/text_file.h"

namespace tolvane {
namespace {

// The keys point into `t`, so it must outlive them, and its acknowledgements must already have
// kAcknowledgementLines elements and not be resized meanwhile.
std::vector<kit::TextKey> keysOf(InstrumentTexts& t) {
  std::vector<kit::TextKey> keys = {
      {"credits1", &t.reportCredits1, kReportCreditsWidth, "", true},
      {"credits2", &t.reportCredits2, kReportCreditsWidth, "", true},
      {"credits3", &t.reportCredits3, kReportCreditsWidth, "", true},
      {"screencredits", &t.screenCredits, kScreenCreditsWidth, ""},
  };
  // Keys count from 1, elements from 0: ack1 fills element 0, ack12 element 11.
  for (int n = 1; n <= kAcknowledgementLines; ++n)
    keys.push_back({"ack" + std::to_string(n), &t.acknowledgements[n - 1], kAcknowledgementWidth, "", true});
  return keys;
}

}  // namespace

InstrumentTexts defaultTexts() {
  InstrumentTexts t;
  t.reportCredits1 = "[Acknowledgement line placeholder - set credits1 in TOLVANE.TXT]";
  t.reportCredits2 = "[Publisher line placeholder - set credits2 in TOLVANE.TXT]";
  t.reportCredits3 = "[Publisher line placeholder - set credits3 in TOLVANE.TXT]";
  t.screenCredits = "Tolvane scoring program - credits line placeholder";
  // Gives keysOf its elements to point at; those not set below stay blank lines.
  t.acknowledgements.assign(kAcknowledgementLines, std::string());
  t.acknowledgements[0] = "Acknowledgements";
  t.acknowledgements[2] = "Placeholder text: the publisher's";
  t.acknowledgements[3] = "acknowledgements go here.";
  t.acknowledgements[5] = "Supply them in TOLVANE.TXT";
  t.acknowledgements[6] = "as lines ack1= to ack12=.";
  return t;
}

InstrumentTexts applyTextFile(std::string_view content, std::string& error) {
  InstrumentTexts texts = defaultTexts();
  error = kit::applyTextFile(kTextFileName, content, keysOf(texts));
  return texts;
}

InstrumentTexts loadInstrumentTexts(const std::string& path, std::string& error) {
  InstrumentTexts texts = defaultTexts();
  error = kit::loadTextFile(path, kTextFileName, keysOf(texts));
  return texts;
}

}  // namespace tolvane
