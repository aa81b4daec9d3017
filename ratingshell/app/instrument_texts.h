#pragma once
// A rating program's instrument texts: its built-in placeholders with its
// text file read over them, the same way in each program.
#include <string>
#include <vector>

#include "kit/core/text_file.h"

namespace ratingshell {

// `defaults()` with the file `fileName` in the current directory applied
// through `keys`; `error` says why the file was not used, "" when it was
// or when there is none.
template <class Texts>
Texts loadInstrumentTexts(const char* fileName, Texts (*defaults)(), std::vector<kit::TextKey> (*keys)(Texts&),
                          std::string& error) {
  Texts texts = defaults();
  error = kit::loadTextFile(fileName, fileName, keys(texts));
  return texts;
}

}  // namespace ratingshell
