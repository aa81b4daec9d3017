/*
 * Tests the start-up checks, the answers a grid cell may hold, and the layout of the placeholder
 * texts. The start-up tests turn four strings into fields and pass them to checkStartup, which
 * yields the first problem in its order of precedence, or to subjectOf, which yields a subject
 * when the fields pass. The text test walks slots that point into one set of default texts and
 * checks each against its own width and prefix.
 */
#include "quillam/core/instrument.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "quillam/core/texts.h"

namespace quillam {
namespace {

ratingshell::StartupFields fields(const char* form, const char* age, const char* name, const char* sex) {
  ratingshell::StartupFields f;
  f[0] = form;
  f[1] = age;
  f[2] = name;
  f[3] = sex;
  return f;
}

TEST(Startup, ChecksInTheirOrderOfPrecedence) {
  struct Case {
    const char *form, *age, *name, *sex;
    int row;  // 0: passes
    const char* message;
  } cases[] = {
      {"", "", "", "", 6, "<< Error:  a T or S is needed to continue.    "},
      {"", "10", "A", "M", 6, "<< Error:  a T or S is needed to continue.    "},
      {"X", "10", "A", "M", 6, "<< Error:  a T or S is needed to continue.    "},
      {"S", "", "", "", 7, "<< Error:  Student Age is needed to continue. "},
      {"T", "3", "", "M", 8, "<< Error:  Name or ID Code needed to continue."},
      {"T", "3", "A", "", 9, "<< Error:  an M or F is needed to continue.   "},
      {"T", "3", "A", "X", 9, "<< Error:  an M or F is needed to continue.   "},  // only a file holds it
      {"T", "3", "A", "M", 7, "<< Error:  Age must be in range 4 through 18. "},
      {"S", "19", "A", "F", 7, "<< Error:  Age must be in range 4 through 18. "},
      {"S", "1x", "A", "F", 7, "<< Error:  Age must be in range 4 through 18. "},
      {"S", "4", "A", "F", 0, ""},
      {"T", "18", "A", "M", 0, ""},
  };
  // The rows pin the precedence: a wrong form comes first, then an empty age, name and sex, and
  // the age range last. Age 3 without a name therefore reports row 8, and it reports row 7 once
  // name and sex are valid.
  for (const Case& c : cases) {
    const auto problem = checkStartup(fields(c.form, c.age, c.name, c.sex));
    if (c.row == 0) {
      EXPECT_FALSE(problem) << c.form << c.age;
      continue;
    }
    // ASSERT rather than EXPECT, because the lines below dereference the result.
    ASSERT_TRUE(problem) << c.form << c.age;
    EXPECT_EQ(problem->column, 34);
    EXPECT_EQ(problem->row, c.row);
    EXPECT_EQ(problem->message, c.message);
  }
  // reason() gives the message without its leading marker and its padding blanks.
  EXPECT_EQ(checkStartup(fields("S", "", "A", "M"))->reason(), "Student Age is needed to continue.");
}

TEST(Startup, SubjectOfTheFields) {
  // The leading zero must still read as decimal 9.
  const auto boy = subjectOf(fields("T", "09", "A", "M"));
  ASSERT_TRUE(boy);
  EXPECT_EQ(boy->form, Form::Teacher);
  EXPECT_EQ(boy->age, 9);
  EXPECT_TRUE(boy->male);
  EXPECT_FALSE(subjectOf(fields("S", "12", "A", "F"))->male);
  EXPECT_FALSE(subjectOf(fields("S", "12", "A", "X")));  // F2 refuses it, so it is never scored
  EXPECT_FALSE(subjectOf(fields("S", "20", "A", "M")));
}

TEST(Responses, WhatTheGridCanStore) {
  for (const char* ok : {"", "0", "1", "5"}) EXPECT_TRUE(isValidResponse(ok)) << ok;
  for (const char* bad : {"6", "x", " 3", "12", "-1"}) EXPECT_FALSE(isValidResponse(bad)) << bad;
  EXPECT_EQ(responseValue("4"), 4);
  EXPECT_EQ(responseValue("0"), 0);
  EXPECT_EQ(responseValue(""), 0);
  ratingshell::Responses r(kGridItems, "2");
  EXPECT_FALSE(firstInvalidResponse(r));
  r[63] = "9";  // a cell past the Self form still has to be one the grid can hold
  // The result is a 1-based item number, so index 63 is reported as 64.
  EXPECT_EQ(firstInvalidResponse(r), 64);
}

TEST(Texts, PlaceholdersKeepTheLayoutRules) {
  InstrumentTexts t = defaultTexts();
  EXPECT_EQ(itemPrefix(1), "1.  ");
  EXPECT_EQ(itemPrefix(12), "12. ");
  const std::vector<TextSlot> slots = textSlots(t);
  EXPECT_EQ(slots.size(), 62u + 64u + 6u + 5u);
  std::set<std::string> keys;
  for (const TextSlot& slot : slots) {
    // insert yields false for a key already in the set, so a duplicate key fails here.
    EXPECT_TRUE(keys.insert(slot.key).second) << slot.key;
    EXPECT_LE(slot.target->size(), slot.width) << slot.key;
    EXPECT_EQ(slot.target->substr(0, slot.prefix.size()), slot.prefix) << slot.key;
  }
  EXPECT_EQ(keys.count("self62") + keys.count("teacher64") + keys.count("instruction.teacher3"), 3u);
  // 71 is the width the report pads an item's text to before it prints the answer.
  EXPECT_EQ(itemLine(t, Form::Teacher, 64).size(), 71u);
  EXPECT_EQ(itemLine(t, Form::Self, 7).substr(0, 4), "7.  ");
  EXPECT_EQ(headerText(t).substr(0, 19), "QUILLAM Version 2.0");
  EXPECT_LE(headerText(t).size(), 56u);  // row 2 up to the screen's title at column 59
}

}  // namespace
}  // namespace quillam
