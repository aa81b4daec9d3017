#pragma once
// brunnel as the rating shell runs it.
#include <string>

#include "brunnel/core/texts.h"
#include "ratingshell/app/description.h"

namespace brunnel {

// The shell's description of brunnel, with `texts` (the built-in
// placeholders or those a text file gave).
ratingshell::InstrumentDescription description(const InstrumentTexts& texts);

// The built-in texts with BRUNNEL.TXT in the current directory applied when
// it is there; `error` tells why a file that is there was not used.
InstrumentTexts loadInstrumentTexts(std::string& error);

}  // namespace brunnel
