// The keys that discard, replace or remove a subject keep what they would
// lose in kept/, both files of the pair together and byte for byte, with
// the screens as they were; a kept pair loads back through the picker.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "tolvane/core/datafiles.h"
#include "walk.h"

namespace tolvane::testing {
namespace {

namespace fs = std::filesystem;

TestData subject(const std::string& name, const std::string& note) {
  TestData d;
  d.subject.sex = "F";
  d.subject.age = 41;
  d.subject.name = name;
  d.subject.notes1 = note;
  d.stories[0].charCount = "1";
  d.stories[0].hero = 1;
  d.stories[0].outcome = 2;
  d.stories[0].ratings1.fill(3);
  return d;
}

// A walk with kept copies on, and the recovery copy that keeps what a clear,
// a load or a quit discards unsaved.
struct KeptWalk : Walk {
  KeptWalk() {
    state.io.kept = kit::KeptCopies(dir.str());
    state.recovery = kit::Recovery("tolvane", dir.str());
    state.recovery.start(console, recoveryHooks(state));
  }
  // As the program ends after the main loop.
  void runAndQuit() {
    run();
    state.recovery.discard();
  }
  // Every kept file as "FOLDER/NAME", with its bytes; folders numbered in
  // the order they were made.
  std::map<std::string, std::string> kept() const {
    std::map<std::string, std::string> files;
    std::vector<fs::path> folders;
    std::error_code ec;
    for (auto it = fs::directory_iterator(dir.path() / "kept", ec); !ec && it != fs::directory_iterator(); ++it)
      folders.push_back(it->path());
    std::sort(folders.begin(), folders.end());
    for (std::size_t n = 0; n < folders.size(); ++n)
      for (const auto& f : fs::directory_iterator(folders[n]))
        files[std::to_string(n + 1) + "/" + f.path().filename().string()] =
            dir.read(fs::relative(f.path(), dir.path()).string());
    return files;
  }
};

std::string subjectBytes(const TestData& d) { return encodeSubject(d.subject); }

// Saves `d` into the walk's folder as the program does; the two files' bytes.
std::pair<std::string, std::string> saveInto(const Walk& w, TestData d) {
  EXPECT_TRUE(saveData(d, w.dir.slashed()).ok());
  const std::string name = d.subject.name;
  return {w.dir.read(name + ".TLV"), w.dir.read(name + ".TL2")};
}

TEST(Kept, ASaveOverAnotherSubjectOfTheSameNameKeepsItsPair) {
  KeptWalk w;
  const auto [theirsTlv, theirsTl2] = saveInto(w, subject("JONES", "theirs"));
  w.state.data = subject("JONES", "mine");
  w.state.data.stories[1].charCount = "2";
  w.press({key::Esc, key::F3});
  const std::size_t shown = w.press({'x'});
  w.press({key::F10});
  w.runAndQuit();
  EXPECT_EQ(w.textAt(shown, 26, 13, 24), "Data Saved:  Press a Key");
  EXPECT_EQ(w.kept(), (std::map<std::string, std::string>{{"1/JONES.TLV", theirsTlv}, {"1/JONES.TL2", theirsTl2}}));
  EXPECT_EQ(w.dir.read("JONES.TLV"), subjectBytes(w.state.data));
}

// The same subject saved again with another story coded: only the story
// file's bytes differ, and still the pair is kept, so that F4 loads the
// earlier stories back from kept/.
TEST(Kept, ASaveThatChangesOnlyTheStoriesKeepsThePairThatLoadsBack) {
  KeptWalk w;
  const auto [tlv, tl2] = saveInto(w, subject("JONES", "same"));
  w.state.data = subject("JONES", "same");
  w.state.data.stories[1].charCount = "2";
  w.press({key::Esc, key::F3, 'x'});
  // .., kept, JONES.TLV; .., the dated folder; .., JONES.TLV
  w.press({key::F4, key::Down, key::Enter, key::Down, key::Enter, key::Down, key::Enter});
  w.press({key::F10});
  w.runAndQuit();
  EXPECT_EQ(w.kept(), (std::map<std::string, std::string>{{"1/JONES.TLV", tlv}, {"1/JONES.TL2", tl2}}));
  EXPECT_EQ(encodeStories(w.state.data.stories), tl2);
}

// Removed, the pair goes into kept/; from there F4 loads it back, its
// stories taken from beside it.
TEST(Kept, ARemovedPairLoadsBackThroughThePicker) {
  KeptWalk w;
  const auto [tlv, tl2] = saveInto(w, subject("JONES", "removed"));
  w.press({key::Esc, key::F5, key::Down, key::Enter});  // .., JONES.TLV
  // .., kept; .., the dated folder; .., JONES.TLV
  w.press({key::F4, key::Down, key::Enter, key::Down, key::Enter, key::Down, key::Enter});
  w.press({key::F10});
  w.runAndQuit();
  EXPECT_FALSE(w.dir.exists("JONES.TLV"));
  EXPECT_FALSE(w.dir.exists("JONES.TL2"));
  EXPECT_EQ(w.kept(), (std::map<std::string, std::string>{{"1/JONES.TLV", tlv}, {"1/JONES.TL2", tl2}}));
  EXPECT_EQ(subjectBytes(w.state.data), tlv);
  EXPECT_EQ(encodeStories(w.state.data.stories), tl2);
}

// Unsaved data let go by a clear, a load or the quit are kept as F3 would
// have saved them: the empty sex and a name's absence as "M" and NONAME.
TEST(Kept, AClearALoadAndTheQuitKeepUnsavedData) {
  struct Case {
    const char* what;
    std::vector<int> keys;
  };
  for (const Case& c : {Case{"clear", {key::Esc, key::F9, key::F10}},
                        Case{"load", {key::Esc, key::F4, key::Down, key::Enter, key::F10}},
                        Case{"quit", {key::Esc, key::F10}}}) {
    SCOPED_TRACE(c.what);
    KeptWalk w;
    saveInto(w, subject("OTHER", "on disk"));
    TestData typed = subject("", "typed, never saved");
    typed.subject.sex = "";
    w.state.data = typed;  // as if typed: the recovery copy started before
    w.console.keys(c.keys);
    w.runAndQuit();
    // What F3 would have written of them, in a folder of its own.
    TempDir other;
    ASSERT_TRUE(saveData(typed, other.slashed()).ok());
    EXPECT_EQ(w.kept(), (std::map<std::string, std::string>{{"1/NONAME.TLV", other.read("NONAME.TLV")},
                                                             {"1/NONAME.TL2", other.read("NONAME.TL2")}}));
  }
}

TEST(Kept, DataAsSavedOrLoadedAreNotKeptAgain) {
  KeptWalk w;
  w.state.data = subject("JONES", "saved");
  w.press({key::Esc, key::F3, 'x', key::F9, key::F4, key::Down, key::Enter, key::F10});
  w.runAndQuit();
  EXPECT_TRUE(w.kept().empty());
}

}  // namespace
}  // namespace tolvane::testing
