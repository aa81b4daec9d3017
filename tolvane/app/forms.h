#pragma once
// The two forms on the form-entry engine, bound to the program state.
#include "textkit/form.h"
#include "tolvane/app/state.h"

namespace tolvane {

// Form 1: the start-up data (eight fields). Leaves form 1 current.
void defineStartupForm(textkit::FormEngine& engine, Program& state);
// Form 2: the story grid (216 fields). Leaves form 2 current; no hook yet.
void defineStoryForm(textkit::FormEngine& engine, Program& state);

}  // namespace tolvane
