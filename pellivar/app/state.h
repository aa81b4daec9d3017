#pragma once
// Everything the running program holds, in one place, passed explicitly: the
// form shell's state with the subject, both drawings' answers and the texts.
#include "formshell/app/program.h"
#include "pellivar/core/records.h"
#include "pellivar/core/texts.h"

namespace pellivar {

struct Program : formshell::Program {
  TestData data;  // the subject and both drawings' answers, bound to the forms
  InstrumentTexts texts = defaultTexts();
};

}  // namespace pellivar
