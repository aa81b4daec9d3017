#include "tolvane/core/texts.h"

#include <charconv>
#include <cstddef>
#include <system_error>

#include "common/atomic_file.h"

namespace tolvane {
namespace {

constexpr std::size_t kMaxValueLength = 79;

bool hasControlCharacter(std::string_view s) {
  for (unsigned char c : s)
    if (c < 32 || c == 127) return true;
  return false;
}

}  // namespace

InstrumentTexts defaultTexts() {
  InstrumentTexts t;
  t.reportCredits1 = "[Acknowledgement line placeholder - set credits1 in TOLVANE.TXT]";
  t.reportCredits2 = "[Publisher line placeholder - set credits2 in TOLVANE.TXT]";
  t.reportCredits3 = "[Publisher line placeholder - set credits3 in TOLVANE.TXT]";
  t.screenCredits = "Tolvane scoring program - credits line placeholder";
  t.acknowledgements.assign(kAcknowledgementLines, std::string());
  t.acknowledgements[0] = "Acknowledgements";
  t.acknowledgements[2] = "Placeholder text: the publisher's";
  t.acknowledgements[3] = "acknowledgements go here.";
  t.acknowledgements[5] = "Supply them in TOLVANE.TXT";
  t.acknowledgements[6] = "as lines ack1= to ack12=.";
  return t;
}

InstrumentTexts applyTextFile(InstrumentTexts base, std::string_view content) {
  base.acknowledgements.resize(kAcknowledgementLines);
  std::size_t pos = 0;
  while (pos < content.size()) {
    std::size_t end = content.find('\n', pos);
    if (end == std::string_view::npos) end = content.size();
    std::string_view line = content.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    std::string_view key = line.substr(0, eq);
    std::string_view value = line.substr(eq + 1);
    if (hasControlCharacter(value)) continue;
    std::string text(value.substr(0, kMaxValueLength));
    if (key == "credits1") {
      base.reportCredits1 = text;
    } else if (key == "credits2") {
      base.reportCredits2 = text;
    } else if (key == "credits3") {
      base.reportCredits3 = text;
    } else if (key == "screencredits") {
      base.screenCredits = text;
    } else if (key.substr(0, 3) == "ack") {
      const std::string_view digits = key.substr(3);
      int n = 0;
      const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
      if (ec == std::errc() && end == digits.data() + digits.size() && n >= 1 && n <= kAcknowledgementLines)
        base.acknowledgements[n - 1] = text;
    }
  }
  return base;
}

InstrumentTexts loadInstrumentTexts(const std::string& path) {
  std::string error;
  auto content = common::readWholeFile(path, common::kTextFileCap, error);
  if (!content) return defaultTexts();
  return applyTextFile(defaultTexts(), *content);
}

}  // namespace tolvane
