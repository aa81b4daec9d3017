/*
 * Runs the three 1-based edit helpers through one table, each case on a fresh copy of the same
 * six-letter string, and compares the whole result. The positions lie inside the string, at its
 * ends and well outside, so the clamp in insertAt and the early return in deleteAt both come into
 * play, directly and through overwriteAt.
 */
#include "common/text_edit.h"

#include <gtest/gtest.h>

#include <string>

namespace common {
namespace {

struct EditCase {
  const char* what;
  void (*edit)(std::string&);
  const char* expected;
};

// Each starts from "abcdef"; positions count from 1.
const EditCase kCases[] = {
    {"delete inside", [](std::string& s) { deleteAt(s, 2, 3); }, "aef"},
    {"delete running past the end", [](std::string& s) { deleteAt(s, 5, 9); }, "abcd"},
    {"delete after the end", [](std::string& s) { deleteAt(s, 7, 1); }, "abcdef"},
    {"delete before the start", [](std::string& s) { deleteAt(s, 0, 2); }, "abcdef"},
    {"delete nothing", [](std::string& s) { deleteAt(s, 2, 0); }, "abcdef"},
    {"insert at the start", [](std::string& s) { insertAt(s, 1, "XY"); }, "XYabcdef"},
    {"insert before the start", [](std::string& s) { insertAt(s, -3, "X"); }, "Xabcdef"},
    {"insert right after the end", [](std::string& s) { insertAt(s, 7, "X"); }, "abcdefX"},
    {"insert far past the end", [](std::string& s) { insertAt(s, 40, "X"); }, "abcdefX"},
    {"overwrite inside", [](std::string& s) { overwriteAt(s, 3, "XY"); }, "abXYef"},
    {"overwrite running past the end", [](std::string& s) { overwriteAt(s, 5, "XYZ"); }, "abcdXYZ"},
    {"overwrite far past the end", [](std::string& s) { overwriteAt(s, 20, "XY"); }, "abcdefXY"},
};

TEST(TextEdit, PositionsCountFromOneAndPastTheEndAppends) {
  for (const EditCase& c : kCases) {
    std::string s = "abcdef";
    c.edit(s);
    // EXPECT_EQ carries on after a mismatch, so one run reports every failing case, and the
    // streamed text tells which.
    EXPECT_EQ(s, c.expected) << c.what;
  }
}

}  // namespace
}  // namespace common
