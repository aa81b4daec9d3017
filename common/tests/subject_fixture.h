#pragma once
// A subject with every particular filled in and its 158-byte image written
// out by offset, for the tests of the programs that keep the shared subject
// file.
#include <string>

#include "common/subject.h"
#include "tests/support/byte_image.h"

namespace test_support {

// `name`, female, 34, of race `race`, with both notes and the other texts set.
inline common::SubjectRecord filledSubject(const std::string& name, const std::string& race) {
  common::SubjectRecord s;
  s.sex = "F";
  s.age = 34;
  s.name = name;
  s.race = race;
  s.testDate = "12 March 1991";
  s.examiner = "A. Examiner";
  s.notes1 = "First note";
  s.notes2 = "Second note of exactly forty characters.";
  return s;
}

inline std::string filledSubjectImage(const std::string& name, const std::string& race) {
  std::string image(158, '\0');
  putText(image, 0, "F");
  putWord(image, 2, 34, 0);
  putText(image, 4, name);
  putText(image, 13, race);
  putText(image, 34, "12 March 1991");
  putText(image, 55, "A. Examiner");
  putText(image, 76, "First note");
  putText(image, 117, "Second note of exactly forty characters.");
  return image;
}

}  // namespace test_support
