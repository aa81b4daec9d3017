#pragma once
// Everything the running program holds, in one place, passed explicitly: the
// form shell's state with the subject, the stories and the texts.
#include "formshell/app/program.h"
#include "tolvane/core/records.h"
#include "tolvane/core/texts.h"

namespace tolvane {

struct Program : formshell::Program {
  TestData data;  // the subject and the eight stories the forms are bound to
  InstrumentTexts texts = defaultTexts();
};

}  // namespace tolvane
