#pragma once
// vorka as the rating shell runs it.
#include "ratingshell/app/description.h"
#include "vorka/core/texts.h"

namespace vorka {

// The shell's description of vorka, with `texts` (the built-in placeholders
// or those a text file gave).
ratingshell::InstrumentDescription description(const InstrumentTexts& texts);

// The built-in texts with VORKA.TXT in the current directory applied when it
// is there; `error` tells why a file that is there was not used.
InstrumentTexts loadInstrumentTexts(std::string& error);

}  // namespace vorka
