// The recovery copy with each real program in a pseudo-terminal: part of a
// subject typed, the program hung up or killed, started again in the same
// directory; two instances side by side; a damaged copy found at start.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "common/atomic_file.h"
#include "kit/core/recovery.h"
#include "platform/keys.h"
#include "tests/harness/pty_harness.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
namespace key = platform::key;
using harness::PtySession;
using Step = std::function<bool(PtySession&)>;

// How to walk one program: each step returns false when the screen it
// waits for did not come.
struct Program {
  const char* name;
  Step title;       // the title screen(s) dismissed
  Step atEntry;     // the screen where the subject's particulars are typed
  Step typeFirst;   // part of the subject, entered
  Step typeName;    // the name "SMITH", the last thing typed
  Step seeRestored; // after the offer: the restored data on screen
  Step saveAndQuit; // from there: F3, then the program's quit
  Step quitFromEntry;  // after typeFirst: the way out
  std::vector<std::pair<std::string, std::string>> saved;  // file, bytes it starts with
  std::string lastTyped = "SMITH";  // in the copy's first part once typeName is in it
};

// Test names and failure lines name the program, not its bytes.
void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

Program named(const char* name) {
  Program p;
  p.name = name;
  return p;
}

bool keyThen(PtySession& s, int k, const std::string& text) {
  s.sendKey(k);
  return s.waitForText(text);
}

// A title whose last screen waits with "Press a Key" on the bottom row.
bool dismissTitle(PtySession& s) {
  if (!s.waitUntil([](const PtySession& t) { return t.rowHas(24, " Press a Key "); })) return false;
  s.send(" ");
  return true;
}

// F3, its notice (on `row`) dismissed, then F10.
bool saveThenQuit(PtySession& s, const std::string& notice, int row) {
  if (!keyThen(s, key::F3, notice)) return false;
  s.send(" ");
  if (!s.waitUntil([row](const PtySession& t) { return !t.rowHas(row, "Data Saved"); })) return false;
  s.sendKey(key::F10);
  return true;
}

// The rating shell's programs differ here only in field 1's value and the
// data file's extension.
Program ratingProgram(const char* name, const char* field1, const char* extension) {
  Program p = named(name);
  p.title = dismissTitle;
  p.atEntry = [](PtySession& s) { return s.waitForText("[ Startup  Data ]"); };
  p.typeFirst = [field1](PtySession& s) {
    s.send(std::string(field1) + "12");
    return s.waitForText("Enter a Name or ID Code");
  };
  p.typeName = [](PtySession& s) {
    s.send("SMITH");
    return s.waitUntil([](const PtySession& t) { return t.rowHas(8, "[SMITH"); });
  };
  p.seeRestored = [](PtySession& s) {
    return s.waitUntil([](const PtySession& t) { return t.rowHas(8, "[SMITH") && t.rowHas(7, "[12"); });
  };
  p.saveAndQuit = [](PtySession& s) {
    if (!keyThen(s, key::F3, "Data Saved:  Press a Key")) return false;
    s.send(" ");
    if (!s.waitUntil([](const PtySession& t) { return !t.dump().empty() && t.dump().find("Data Saved") == std::string::npos; }))
      return false;
    s.sendKey(key::F10);
    return true;
  };
  p.quitFromEntry = [](PtySession& s) {
    s.sendKey(key::F10);
    return true;
  };
  p.saved = {{std::string("SMITH") + extension, std::string(field1) + "\r\n12\r\nSMITH\r\n"}};
  return p;
}

std::vector<Program> programs() {
  Program halvex = named("halvex");
  halvex.title = dismissTitle;
  halvex.atEntry = [](PtySession& s) { return s.waitForText("Please type your LAST NAME, and press enter"); };
  // halvex keeps the name once Enter takes it: the name comes first, then
  // the first answer.
  halvex.typeFirst = [](PtySession& s) {
    s.send("SMITH");
    return keyThen(s, key::Enter, "[  Page 1 of 4  ]");
  };
  // The first answer: the box moved onto "A little", chosen, gone on to
  // the next item.
  halvex.typeName = [](PtySession& s) {
    s.sendKey(key::Right);
    if (!s.waitUntil([](const PtySession& t) { return t.rowHas(7, "│  A little  │"); })) return false;
    s.sendKey(key::Enter);
    return s.waitUntil([](const PtySession& t) { return !t.rowHas(7, "│  A little  │") && t.rowHas(7, "  A Little "); });
  };
  halvex.seeRestored = [](PtySession& s) {
    return s.waitForText("Please type your LAST NAME, and press enter") && s.waitForText("SMITH");
  };
  halvex.saveAndQuit = [](PtySession& s) {
    if (!keyThen(s, key::Enter, "[  Page 1 of 4  ]")) return false;
    if (!keyThen(s, key::End, "Thank you.   You are now finished with the HALVEX")) return false;
    s.sendKey(key::F7);
    if (!s.waitUntil([](const PtySession& t) { return t.rowHas(23, "F10-Quit"); })) return false;
    return saveThenQuit(s, "Data Saved:   Press a Key", 17);
  };
  halvex.quitFromEntry = [](PtySession& s) {
    if (!keyThen(s, key::End, "Thank you.   You are now finished with the HALVEX")) return false;
    s.sendKey(key::F7);
    if (!s.waitUntil([](const PtySession& t) { return t.rowHas(23, "F10-Quit"); })) return false;
    s.sendKey(key::F10);
    return true;
  };
  std::string hvx = "SMITH\r\n1\r\n";
  for (int i = 0; i < 15; ++i) hvx += "0\r\n";
  halvex.saved = {{"SMITH.HVX", hvx}};
  halvex.lastTyped = "SMITH\r\n1\r\n";

  Program tolvane = named("tolvane");
  tolvane.title = [](PtySession& s) {
    if (!s.waitUntil([](const PtySession& t) { return t.rowHas(8, " Tolvane ") && t.rowHas(24, "Press a Key"); }))
      return false;
    s.send(" ");
    if (!s.waitUntil([](const PtySession& t) { return t.rowHas(6, "┌") && t.rowHas(24, "Press a Key"); })) return false;
    s.send(" ");
    return true;
  };
  tolvane.atEntry = [](PtySession& s) { return s.waitForText("Startup Data") && s.waitForText("Enter Sex"); };
  tolvane.typeFirst = [](PtySession& s) {
    s.send("M30");
    return keyThen(s, key::Enter, "Enter Name or ID code");
  };
  // Typed into the name field and not yet left.
  tolvane.typeName = [](PtySession& s) {
    s.send("SMITH");
    return s.waitForText("SMITH···");
  };
  tolvane.seeRestored = [](PtySession& s) {
    return s.waitUntil([](const PtySession& t) { return t.rowHas(5, "SMITH") && t.rowHas(4, "30"); });
  };
  tolvane.saveAndQuit = [](PtySession& s) {
    return keyThen(s, key::Esc, "CHARACTER 1") && saveThenQuit(s, "Data Saved:  Press a Key", 13);
  };
  tolvane.quitFromEntry = [](PtySession& s) {
    if (!keyThen(s, key::Esc, "CHARACTER 1")) return false;
    s.sendKey(key::F10);
    return true;
  };
  tolvane.saved = {{"SMITH.TLV", std::string("\x01M\x1e\x00\x05SMITH", 10)}, {"SMITH.TL2", ""}};

  // pellivar's start-up form is tolvane's in another frame.
  Program pellivar = tolvane;
  pellivar.name = "pellivar";
  pellivar.title = [](PtySession& s) {
    if (!s.waitUntil([](const PtySession& t) { return t.rowHas(8, "Pellivar") && t.rowHas(24, "Press a Key"); }))
      return false;
    s.send(" ");
    return true;
  };
  pellivar.typeFirst = [](PtySession& s) {
    s.send("M30");
    return keyThen(s, key::Tab, "Enter Name or ID code");
  };
  pellivar.saveAndQuit = [](PtySession& s) {
    return keyThen(s, key::Esc, "5 = very much   4 = much") && saveThenQuit(s, "***  Data Saved:  Press a Key  ***", 13);
  };
  pellivar.quitFromEntry = [](PtySession& s) {
    if (!keyThen(s, key::Esc, "5 = very much   4 = much")) return false;
    s.sendKey(key::F10);
    return true;
  };
  pellivar.saved = {{"SMITH.PLV", std::string("\x01M\x1e\x00\x05SMITH", 10)}, {"SMITH.PL2", ""}};

  return {halvex, tolvane, pellivar, ratingProgram("brunnel", "1", ".BRN"), ratingProgram("quillam", "S", ".QLM"),
          ratingProgram("vorka", "S", ".VRK")};
}

class RecoveryWalk : public ::testing::TestWithParam<Program> {
 protected:
  test_support::TempDir tmp_{"recovery-e2e"};
  const Program& p_ = GetParam();

  std::unique_ptr<PtySession> start() {
    return std::make_unique<PtySession>(harness::binaryPath(p_.name), std::vector<std::string>{}, tmp_.str(),
                                        std::vector<std::pair<std::string, std::string>>{{"LPT1", tmp_.file("printer.out")}});
  }
  // The copies in the directory, by file name.
  std::vector<std::string> copies() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(tmp_.path()))
      if (kit::recovery::instanceOfCopy(p_.name, e.path().filename().string())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> hiddenFiles() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(tmp_.path()))
      if (e.path().filename().string().front() == '.') names.push_back(e.path().filename().string());
    return names;
  }
  // The first part of a copy, or "" when it cannot be read as one.
  std::string firstPart(const std::string& name) const {
    std::string error;
    const common::Result<std::string> bytes = common::readWholeFile(tmp_.file(name), kit::recovery::kCopyCap);
    if (!bytes.ok()) return "";
    const std::optional<kit::recovery::Copy> copy = kit::recovery::decodeCopy(p_.name, *bytes, error);
    return copy ? copy->parts.at(0) : "";
  }
  // Waits until exactly `count` copies stand and `done` holds for them: the
  // program writes them at quiet moments, at most once a second.
  bool waitForCopies(std::size_t count, const std::function<bool(const std::vector<std::string>&)>& done = {}) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(harness::kWaitMs);
    for (;;) {
      const std::vector<std::string> c = copies();
      if (c.size() == count && (!done || done(c))) return true;
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  bool holdsName(const std::string& copy) const { return firstPart(copy).find(p_.lastTyped) != std::string::npos; }

  // Part of the subject typed, the copy written, the name typed within the
  // second after it, where only the signal can bring it into the copy.
  void endBySignal(int sig) {
    {
      std::unique_ptr<PtySession> first = start();
      PtySession& s = *first;
      typeSubject(s);
      if (HasFatalFailure()) return;
      ASSERT_TRUE(waitForCopies(1)) << s.dump();
      ASSERT_TRUE(p_.typeName(s)) << s.dump();
      s.signal(sig);
      EXPECT_EQ(s.waitForExit(), 128 + sig);
    }
    ASSERT_EQ(copies().size(), 1u);
    EXPECT_TRUE(holdsName(copies()[0]));
  }

  void typeSubject(PtySession& s) {
    ASSERT_TRUE(p_.title(s)) << s.dump();
    ASSERT_TRUE(p_.atEntry(s)) << s.dump();
    ASSERT_TRUE(p_.typeFirst(s)) << s.dump();
  }
  // Started again: the offer names the subject, the data are back, F3
  // saves them and the quit leaves nothing behind.
  void restartAndSave() {
    std::unique_ptr<PtySession> again = start();
    PtySession& s = *again;
    ASSERT_TRUE(p_.title(s)) << s.dump();
    ASSERT_TRUE(s.waitForText("Unsaved data of SMITH from ")) << s.dump();
    // One prompt waits: the notice's own, the title's taken away.
    EXPECT_TRUE(s.waitForText(" restored: ")) << s.dump();
    EXPECT_TRUE(s.waitUntil([](const PtySession& t) { return !t.rowHas(24, " Press a Key "); })) << s.dump();
    s.send(" ");
    ASSERT_TRUE(p_.seeRestored(s)) << s.dump();
    ASSERT_TRUE(p_.saveAndQuit(s)) << s.dump();
    EXPECT_EQ(s.waitForExit(), 0) << s.dump();
    for (const auto& [file, start] : p_.saved) EXPECT_EQ(tmp_.read(file).substr(0, start.size()), start) << file;
    EXPECT_TRUE(hiddenFiles().empty());
  }
};

TEST_P(RecoveryWalk, AHangUpBringsTheCopyUpToDateAndTheNextStartTakesItUp) {
  endBySignal(SIGHUP);
  if (HasFatalFailure()) return;
  restartAndSave();
}

TEST_P(RecoveryWalk, ATerminationDoesTheSame) {
  endBySignal(SIGTERM);
  if (HasFatalFailure()) return;
  restartAndSave();
}

TEST_P(RecoveryWalk, AfterAKillTheCopyOfTheLastQuietMomentStands) {
  {
    std::unique_ptr<PtySession> first = start();
    PtySession& s = *first;
    typeSubject(s);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(p_.typeName(s)) << s.dump();
    ASSERT_TRUE(waitForCopies(1, [&](const std::vector<std::string>& c) { return holdsName(c[0]); })) << s.dump();
    s.signal(SIGKILL);
    EXPECT_EQ(s.waitForExit(), 128 + SIGKILL);
  }
  restartAndSave();
}

TEST_P(RecoveryWalk, TwoInstancesInOneDirectoryKeepTheirCopiesApart) {
  std::unique_ptr<PtySession> first = start();
  PtySession& a = *first;
  typeSubject(a);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(p_.typeName(a)) << a.dump();
  ASSERT_TRUE(waitForCopies(1, [&](const std::vector<std::string>& c) { return holdsName(c[0]); })) << a.dump();
  const std::string aCopy = copies()[0];
  const std::string aBytes = tmp_.read(aCopy);
  {
    // The second is not offered the first's copy, and keeps its own.
    std::unique_ptr<PtySession> second = start();
    PtySession& b = *second;
    ASSERT_TRUE(p_.title(b)) << b.dump();
    ASSERT_TRUE(p_.atEntry(b)) << b.dump();
    EXPECT_EQ(b.dump().find("Unsaved data"), std::string::npos) << b.dump();
    ASSERT_TRUE(p_.typeFirst(b)) << b.dump();
    ASSERT_TRUE(waitForCopies(2)) << b.dump();
    ASSERT_TRUE(p_.quitFromEntry(b)) << b.dump();
    EXPECT_EQ(b.waitForExit(), 0) << b.dump();
  }
  EXPECT_EQ(copies(), std::vector<std::string>{aCopy});
  EXPECT_EQ(tmp_.read(aCopy), aBytes);
}

TEST_P(RecoveryWalk, ADamagedCopyIsReportedAndKeptAside) {
  const std::string copy = kit::recovery::copyName(p_.name, "999999");
  const std::string kept = kit::recovery::damagedName(p_.name, "999999");
  tmp_.write(copy, "half a copy");
  std::unique_ptr<PtySession> session = start();
  PtySession& s = *session;
  ASSERT_TRUE(p_.title(s)) << s.dump();
  // The cause and the name kept, whole, in every program's message row.
  ASSERT_TRUE(s.waitForText("Recovery copy (not " + std::string(p_.name) + "'s) kept as " + kept)) << s.dump();
  s.send(" ");
  ASSERT_TRUE(p_.atEntry(s)) << s.dump();
  EXPECT_FALSE(tmp_.exists(copy));
  EXPECT_EQ(tmp_.read(kept), "half a copy");
}

TEST_P(RecoveryWalk, TheCommandLineLeavesCopiesAlone) {
  const std::string copy = kit::recovery::copyName(p_.name, "999999");
  tmp_.write(copy, "not even a copy");
  PtySession s(harness::binaryPath(p_.name), {"--report", "MISSING.DAT"}, tmp_.str());
  EXPECT_EQ(s.waitForExit(), 1) << s.dump();
  EXPECT_EQ(hiddenFiles(), std::vector<std::string>{copy});
  EXPECT_EQ(tmp_.read(copy), "not even a copy");
}

INSTANTIATE_TEST_SUITE_P(EachProgram, RecoveryWalk, ::testing::ValuesIn(programs()),
                         [](const ::testing::TestParamInfo<Program>& info) { return std::string(info.param.name); });

}  // namespace
