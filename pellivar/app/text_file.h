#pragma once
// PELLIVAR.TXT: the instrument texts a licensed user supplies, read over the
// built-in placeholders through the kit's text-file loader.
#include <string>
#include <string_view>

#include "pellivar/core/texts.h"

namespace pellivar {

// The placeholders with `content` applied. A malformed file gives the
// placeholders unchanged and `error` names the line; "" when it was used.
InstrumentTexts applyTextFile(std::string_view content, std::string& error);

// The placeholders with the file at `path` applied when there is one;
// `error` is set when a file was there but not used.
InstrumentTexts loadInstrumentTexts(const std::string& path, std::string& error);

}  // namespace pellivar
