#pragma once
// Response sets the tests build again and again.
#include <initializer_list>
#include <string>

#include "quillam/core/instrument.h"
#include "ratingshell/core/datafile.h"

namespace quillam::test_answers {

// Every item of the form answered `value`; the cells past the form empty.
inline ratingshell::Responses everyAnswer(Form form, const std::string& value) {
  ratingshell::Responses r(kGridItems);
  for (int i = 0; i < itemCount(form); ++i) r[i] = value;
  return r;
}

// `items` set to `value` (1-based item numbers).
inline void setItems(ratingshell::Responses& r, std::initializer_list<int> items, const std::string& value) {
  for (int item : items) r[item - 1] = value;
}

inline Subject self(int age, bool male = true) { return Subject{Form::Self, age, male}; }
inline Subject teacher(int age, bool male = true) { return Subject{Form::Teacher, age, male}; }

}  // namespace quillam::test_answers
