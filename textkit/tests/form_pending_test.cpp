// Reading the data with what is typed in the current field, without leaving
// it: the variable holds the typing only while the read runs.
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "platform/keys.h"

namespace {

namespace key = platform::key;

TEST(FormPending, TheCurrentFieldsTypingIsSeenAndPutBack) {
  platform::ScriptedConsole con;
  con.keys({'4', '2', key::Tab, 'a', 'b'}).pause(10).keys({key::F10});
  textkit::FormEngine eng(con);
  std::int16_t n = 0;
  std::string text;
  form_fixture::integerAndTextField(eng, n, text, 0, 99);
  std::vector<std::pair<int, std::string>> seen;
  con.setWaitHook([&](bool) {
    eng.withCurrentEditStored([&] { seen.emplace_back(n, text); });
    return -1;
  });
  std::string outsideAtF10 = "(not seen)";
  con.onKey([&](const platform::Screen&, int k) {
    if (k == key::F10) outsideAtF10 = text;
  });
  eng.Process_Input(1);
  EXPECT_EQ(outsideAtF10, "");  // put back after each read
  // Each key's typing seen at once, in field 1 before Tab stores it as in
  // field 2; F10 stores "ab" for good.
  const std::vector<std::pair<int, std::string>> expected = {{0, ""}, {4, ""}, {42, ""}, {42, ""}, {42, "a"}, {42, "ab"}};
  ASSERT_GE(seen.size(), expected.size());
  for (const auto& e : expected) EXPECT_NE(std::find(seen.begin(), seen.end(), e), seen.end()) << e.first << " " << e.second;
  EXPECT_EQ(n, 42);
  EXPECT_EQ(text, "ab");

  // Outside Process_Input the read just runs.
  text = "kept";
  eng.withCurrentEditStored([&] { seen.emplace_back(n, text); });
  EXPECT_EQ(seen.back(), (std::pair<int, std::string>{42, "kept"}));
}

}  // namespace
