#include "pellivar/app/text_file.h"

#include "kit/core/text_file.h"

namespace pellivar {
namespace {

// Placeholders that name their key in PELLIVAR.TXT: once a file is used they
// go blank unless it gives them, so no placeholder stands beside a licensed
// text. The questions, captions and the screens' credits keep theirs, which
// the screens need to read sensibly.
bool pointsToFile(std::string_view key) {
  return key == "credits.title1" || key == "credits.title2" || key.substr(0, 14) == "credits.report";
}

std::vector<kit::TextKey> keysOf(InstrumentTexts& texts) {
  std::vector<kit::TextKey> keys;
  for (const TextKey& k : textKeys())
    keys.push_back({k.key, textFor(texts, k.key), k.maxLength, "", pointsToFile(k.key)});
  return keys;
}

}  // namespace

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

}  // namespace pellivar
