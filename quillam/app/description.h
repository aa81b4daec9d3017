#pragma once
// quillam as the rating shell runs it.
#include <string>

#include "quillam/core/texts.h"
#include "ratingshell/app/description.h"

namespace quillam {

// The shell's description of quillam, with `texts` (the built-in
// placeholders or those a text file gave).
ratingshell::InstrumentDescription description(const InstrumentTexts& texts);

// The built-in texts with QUILLAM.TXT in the current directory applied when
// it is there; `error` tells why a file that is there was not used.
InstrumentTexts loadInstrumentTexts(std::string& error);

}  // namespace quillam
