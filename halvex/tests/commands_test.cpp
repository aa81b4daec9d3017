// The function-key bar's commands, and what happens when a file or the
// printer fails.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "halvex/core/report.h"
#include "walk.h"

namespace halvex::testing {
namespace {

using platform::attr;
using platform::Screen;

using Tone = platform::ScriptedConsole::Tone;

// Keys from the title to the function-key bar, every answer `value`.
void toTheBar(Walk& w, const std::string& name, int value) {
  // The calls here queue keys; the program takes them only when the test calls run(). A test can
  // therefore still replace the printer or the picker in w.program after this.
  w.startWithName(name);
  w.answerAll(everyAnswer(value));
  w.press({key::F7});
}

// The tones after the 32 of the title screen.
std::vector<Tone> tonesAfterTitle(const Walk& w) {
  const auto& t = w.console.tones();
  // With 32 tones or fewer the result is empty; begin() + 32 could otherwise lie past the end.
  return t.size() <= 32 ? std::vector<Tone>{} : std::vector<Tone>(t.begin() + 32, t.end());
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A command on the bar that ends in a one-line message: the shots of the bar
// before it, of the message, and of the keys after the one that closes it.
struct MessageRun {
  std::size_t bar, message, after;
};
MessageRun commandWithMessage(Walk& w, int command, std::initializer_list<int> then) {
  // press() gives the number of the shot taken when its first key is awaited. So the shot of the
  // command key shows the bar, that of k shows the message, and that of the first key in `then`
  // shows what closing the message left.
  MessageRun r{};
  r.bar = w.press({command});
  r.message = w.press({'k'});
  r.after = w.press(then);
  return r;
}

// The message on row 17 says `says` and "Press a Key", and closing it put
// the bar back as it was.
void expectMessage(const Walk& w, const MessageRun& r, const std::string& says) {
  SCOPED_TRACE(says);
  const std::string row = w.at(r.message).text(17);
  EXPECT_TRUE(contains(row, says)) << row;
  EXPECT_TRUE(contains(row, "Press a Key")) << row;
  EXPECT_EQ(w.at(r.after), w.at(r.bar));
}

// The letter, Esc, F9 and Enter have no command on the bar. If one of them did something, the shot
// at k would not be the help window opened by F1.
TEST(Bar, HelpWindowAndIgnoredKeys) {
  Walk w;
  toTheBar(w, "Help", 1);
  const std::size_t bar = w.press({'a', key::Esc, key::F9, key::Enter, key::F1});
  const std::size_t help = w.press({'k'});
  const std::size_t after = w.press({key::F10});
  ASSERT_EQ(w.run(), 0);
  const Screen& h = w.at(help);
  EXPECT_TRUE(shadowedWindowAt(h, platform::Rect{12, 6, 68, 17}));
  EXPECT_EQ(h.text(6, 37, 6), " Help ");
  EXPECT_EQ(h.text(8, 14, 22), "F1   This Help screen.");
  EXPECT_EQ(h.text(10, 14, 53), "F3   Save current data to disk under client name.hvx ");
  EXPECT_EQ(h.text(15, 14, 32), "F10  Quit to System (DOS) Level.");
  EXPECT_EQ(h.text(17, 34, 13), " Press a Key ");
  // at() takes the column first and text() the row first: this cell is the first letter of the
  // line read by text(8, 14, 22).
  EXPECT_EQ(h.at(14, 8).attr, attr(15, 4));
  EXPECT_EQ(w.at(after), w.at(bar));
}

TEST(Bar, PrintShowsItsWindowWhileTheReportIsWritten) {
  Walk w;
  toTheBar(w, "Pat", 2);
  const std::size_t bar = w.press({key::F2});
  const std::size_t after = w.press({key::F10});
  Screen during;
  // The replacement printer copies the screen while it is being called, as the window is gone
  // again by the next key and no shot of a key would show it.
  w.program.io.print = [&](std::string_view bytes) -> common::Result<void> {
    during = w.console.screen();
    w.printed += bytes;
    return common::success();
  };
  ASSERT_EQ(w.run(), 0);
  EXPECT_EQ(during.text(17, 28, 19), "       Printing....");
  EXPECT_TRUE(shadowedWindowAt(during, platform::Rect{26, 16, 54, 18}));
  EXPECT_EQ(during.at(28, 17).attr, attr(15, 4));
  EXPECT_EQ(w.at(after), w.at(bar));
  EXPECT_TRUE(contains(w.printed, "\r\n    Score: 32\r\n"));
}

TEST(Bar, F8ShowsTheReportOnScreenPrintsItWithF2AndEscComesBack) {
  Walk w;
  toTheBar(w, "Lee", 2);
  const std::size_t onBar = w.press({key::F8});
  const std::size_t viewer = w.press({key::End});
  const std::size_t end = w.press({key::F2});
  const std::size_t printed = w.press({key::Esc});
  const std::size_t after = w.press({key::F2, key::F10});
  ASSERT_EQ(w.run(), 0);
  // Sixteen answers of 2 make 32, high: the ruler's bar from 0 to 32 is 33
  // cells; the printed lines follow the profile.
  const Screen& v = w.at(viewer);
  EXPECT_EQ(v.text(1, 1, 11), " halvex   L");
  EXPECT_EQ(v.text(4, 2, 15), "Score  32  High");
  int bar = 0;
  for (int c = 1; c <= 80; ++c) bar += v.at(c, 7).ch == 219;
  EXPECT_EQ(bar, 33);
  EXPECT_EQ(v.text(11, 1, 18), "HALVEX Version 1.0");
  EXPECT_TRUE(contains(w.at(end).text(24), " end of page 1 of 1 "));
  EXPECT_EQ(w.at(printed), w.at(end));
  EXPECT_EQ(w.at(after), w.at(onBar));
  // Viewing printed nothing; F2 in the viewer and on the bar the same bytes.
  const std::string one = reportBytes(scoredInput(ReportDate{2026, 12, 22}, "Lee", everyAnswer(2)), defaultTexts());
  EXPECT_EQ(w.printed, one + one);
}

TEST(Bar, PrintGoesToTheLpt1Destination) {
  Walk w;
  const std::string dest = (w.dir.path() / "printer.out").string();
  ::setenv("LPT1", dest.c_str(), 1);
  // LPT1 needs to be set only while the services are made: it is unset before the run and the
  // print still reaches the file. Unsetting it also keeps later tests in the same process from
  // printing there.
  w.program.io = kit::defaultServices();
  ::unsetenv("LPT1");
  toTheBar(w, "Lee", 3);
  w.press({key::F2, key::F2, key::F10});
  ASSERT_EQ(w.run(), 0);
  const std::string one = reportBytes(scoredInput(ReportDate{2026, 12, 22}, "Lee", everyAnswer(3)), defaultTexts());
  EXPECT_EQ(w.dir.read("printer.out"), one + one);  // appended, byte for byte
}

TEST(Bar, AnUnreachableLpt1DestinationIsAMessage) {
  Walk w;
  const std::string dest = (w.dir.path() / "no-such-directory" / "lpt.out").string();
  ::setenv("LPT1", dest.c_str(), 1);
  w.program.io = kit::defaultServices();
  ::unsetenv("LPT1");
  toTheBar(w, "Lee", 3);
  const MessageRun m = commandWithMessage(w, key::F2, {key::F10});
  ASSERT_EQ(w.run(), 0);
  expectMessage(w, m, "Cannot open ");
  expectMessage(w, m, "/lpt.out: no such file");
}

TEST(Bar, PrinterFailureIsAMessageAndTheProgramGoesOn) {
  Walk w;
  w.printFailure = "Cannot open /nowhere/lpt: no such file";
  toTheBar(w, "Kim", 1);
  // After the failed print the same administration is saved, which shows that the answers and the
  // bar survived the failure. The k closes the message that follows the save.
  const MessageRun m = commandWithMessage(w, key::F2, {key::F3, 'k', key::F10});
  ASSERT_EQ(w.run(), 0);
  expectMessage(w, m, "Cannot open /nowhere/lpt: no such file  Press a Key");
  EXPECT_EQ(w.dir.read("Kim.HVX"), dataFileBytes("Kim", everyAnswer(1)));
}

TEST(Save, FileNameRuleAndReplacingTheEarlierFile) {
  Walk w;
  toTheBar(w, "O'Brien-Smith", 2);
  w.press({key::F3, 'k', key::F5});
  w.type("O'Brien-Smithers");
  w.press({key::Enter});
  const Answers a = everyAnswer(4);
  w.answerAll(a);
  w.press({key::F7, key::F3, 'k', key::F10});
  ASSERT_EQ(w.run(), 0);
  // Both names give the same eight letters: the later save replaced the first.
  EXPECT_EQ(w.dir.read("OBrienSm.HVX"), dataFileBytes("O'Brien-Smithers", a));
  // One entry in the directory means the second save left nothing beside the first file, neither a
  // copy under another name nor a work file.
  EXPECT_EQ(std::distance(fs::directory_iterator(w.dir.path()), fs::directory_iterator{}), 1);
}

TEST(Save, AFileThatCannotBeWrittenIsAMessage) {
  Walk w;
  fs::create_directory(w.dir.path() / "Kept.HVX");  // not even root can write a file over it
  toTheBar(w, "Kept", 2);
  const MessageRun m = commandWithMessage(w, key::F3, {key::F2, key::F10});
  ASSERT_EQ(w.run(), 0);
  expectMessage(w, m, "Cannot write Kept.HVX");
  EXPECT_TRUE(tonesAfterTitle(w).empty());  // no "saved" signal
  EXPECT_EQ(w.program.lastName, "Kept");
  EXPECT_TRUE(contains(w.printed, "\r\n    Score: 32\r\n"));
}

TEST(Save, AFullDiskLeavesTheEarlierFileWhole) {
  Walk w;
  const std::string earlier = dataFileBytes("Kept", Answers{1, 2, 3});
  w.dir.write("Kept.HVX", earlier);
  toTheBar(w, "Kept", 4);
  const MessageRun m = commandWithMessage(w, key::F3, {key::F10});
  // A file-size limit stands for the full disk, and binds root too.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default, passing the limit raises SIGXFSZ and ends the process; with the signal ignored the
  // write fails with an error instead, as it would on a full disk.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tight = saved;
  // The new file needs 6 bytes for the name line and 48 for the answers, 54 in all, so it cannot
  // fit into 20. Only the soft limit is lowered, which lets the test raise it again without
  // privileges.
  tight.rlim_cur = 20;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
  const int status = w.run();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  // The status is checked only after the limit and the handler are restored: ASSERT_EQ leaves the
  // test on failure, and a limit left behind would hit the tests that follow.
  ASSERT_EQ(status, 0);
  const std::string row = w.at(m.message).text(17);
  EXPECT_TRUE(contains(row, "Cannot write Kept.HVX")) << row;
  EXPECT_EQ(w.at(m.after), w.at(m.bar));
  EXPECT_EQ(w.dir.read("Kept.HVX"), earlier);
  EXPECT_EQ(std::distance(fs::directory_iterator(w.dir.path()), fs::directory_iterator{}), 1);
}

TEST(Load, EscInThePickerSoundsTheSignalAndKeepsTheBar) {
  Walk w;
  toTheBar(w, "Stay", 1);
  const std::size_t bar = w.press({key::F4});
  const std::size_t after = w.press({key::F10});
  ASSERT_EQ(w.run(), 0);
  // The two tones belong to leaving the load picker; the remove picker, left the same way, must
  // stay silent.
  EXPECT_EQ(tonesAfterTitle(w), (std::vector<Tone>{{800, 150, 0}, {600, 100, 0}}));
  EXPECT_EQ(w.at(after), w.at(bar));
  EXPECT_EQ(w.program.lastName, "Stay");
}

TEST(Load, DigitsFiveToNineRefuseTheFileAndKeepTheData) {
  Walk w;
  const std::string bad = "Other\r\n1\r\n1\r\n7\r\n1\r\n";  // item 3 holds 7
  w.dir.write("Other.HVX", bad);
  w.pickResult = {(w.dir.path() / "Other.HVX").string(), textkit::PickChosen};
  toTheBar(w, "Keep", 2);
  // F3 after the message writes out what is in memory, so a load that had changed the name or some
  // answers before meeting the 7 would show in the saved file.
  const MessageRun m = commandWithMessage(w, key::F4, {key::F3, 'k', key::F10});
  ASSERT_EQ(w.run(), 0);
  expectMessage(w, m, "Other.HVX: item 3 holds 7");
  // The data in memory are the subject's own, as the save shows.
  EXPECT_EQ(w.dir.read("Keep.HVX"), dataFileBytes("Keep", everyAnswer(2)));
  EXPECT_EQ(w.dir.read("Other.HVX"), bad);
}

TEST(Load, ShortAndDamagedFilesGiveZeroWhereTheyLack) {
  Walk w;
  // Line by line this gives 4, 0 for x, 0 for the empty line and 3 without a line end; the twelve
  // items without a line are 0, and the total is 7.
  w.dir.write("Short.HVX", "Short\r\n4\r\nx\r\n\r\n3");
  w.pickResult = {"Short.HVX", textkit::PickChosen};
  toTheBar(w, "Before", 2);
  w.press({key::F4, key::Enter});
  const std::size_t page1 = w.press({key::End, key::F7});
  const std::size_t results = w.press({key::F10});
  ASSERT_EQ(w.run(), 0);
  EXPECT_EQ(w.program.answers, (Answers{4, 0, 0, 3}));
  EXPECT_EQ(w.at(page1).text(7, 61, 11), "  Very Much");
  EXPECT_EQ(w.at(page1).text(13, 9, 11), "Very Little");
  // An answer read as 0 is marked as given: the cell has the attribute that the rows of a cleared
  // administration must not have.
  EXPECT_EQ(w.at(page1).at(9, 13).attr, attr(1, 7));
  EXPECT_EQ(w.at(results).text(7, 36, 8), "Score: 7");
}

TEST(Remove, DeletesTheChosenFileOrIsSilentWithoutOne) {
  Walk w;
  w.dir.write("Gone.HVX", dataFileBytes("Gone", Answers{}));
  toTheBar(w, "Rem", 0);
  const std::size_t bar = w.press({key::F6});  // picker left with Esc
  const std::size_t escaped = w.press({key::F6});
  const std::size_t erased = w.press({'k'});
  const std::size_t after = w.press({key::F10});
  int picks = 0;
  w.program.io.pick = [&](platform::Console& con, std::string_view mask) {
    w.masks.emplace_back(mask);
    w.pickShots.push_back(con.screen());
    // The first call plays Esc and the second a choice, so one run covers both ways out of the
    // picker.
    if (++picks == 1) return textkit::PickResult{{}, textkit::PickEscaped};
    return textkit::PickResult{(w.dir.path() / "Gone.HVX").string(), textkit::PickChosen};
  };
  ASSERT_EQ(w.run(), 0);
  EXPECT_TRUE(tonesAfterTitle(w).empty());
  EXPECT_EQ(w.at(escaped), w.at(bar));
  EXPECT_EQ(w.pickShots.at(0).text(16, 15, 47), "  Position Cursor and Select:  FILE TO REMOVE  ");
  EXPECT_EQ(w.masks, (std::vector<std::string>{"*.HVX", "*.HVX"}));
  EXPECT_FALSE(w.dir.exists("Gone.HVX"));
  const Screen& e = w.at(erased);
  EXPECT_EQ(e.text(17, 28, 25), "File Erased:  Press a Key");
  EXPECT_EQ(e.at(20, 16), w.at(bar).at(20, 16));  // the picker's window is closed first
  EXPECT_EQ(e.at(4, 10), w.at(bar).at(4, 10));
  EXPECT_EQ(w.at(after), w.at(bar));
}

TEST(Remove, AFileThatCannotBeDeletedIsAMessage) {
  Walk w;
  w.pickResult = {(w.dir.path() / "Absent.HVX").string(), textkit::PickChosen};
  toTheBar(w, "Rem", 0);
  const MessageRun m = commandWithMessage(w, key::F6, {key::F10});
  ASSERT_EQ(w.run(), 0);
  expectMessage(w, m, "Cannot remove Absent.HVX");
  const std::string row = w.at(m.message).text(17);
  // The message names the bare file; the directory of the chosen path must not reach the row.
  EXPECT_FALSE(contains(row, w.dir.path().string())) << row;
}

TEST(Clear, StartsANewAdministrationWithNothingKept) {
  Walk w;
  toTheBar(w, "Old", 3);
  w.press({key::F5});
  // The shot is taken before the N is typed, so the fill characters at the prompt show that the
  // old name is not offered. After a load the same place holds the loaded name.
  const std::size_t prompt = w.type("New");
  w.press({key::Enter});
  const std::size_t page1 = w.press({key::End, key::F7});
  const std::size_t results = w.press({key::F10});
  ASSERT_EQ(w.run(), 0);
  EXPECT_EQ(w.at(prompt).text(20, 50, 3), "\xFA\xFA\xFA");
  // A score of 0 is also what sixteen answers of Very Little give, so the missing marks are what
  // shows that no answer was kept.
  for (int row : {7, 13, 17, 22}) EXPECT_NE(w.at(page1).at(10, row).attr, attr(1, 7)) << row;
  EXPECT_EQ(w.at(results).text(7, 36, 8), "Score: 0");
  EXPECT_EQ(w.program.lastName, "New");
}

TEST(Texts, AMalformedTextFileIsReportedAndThePlaceholdersUsed) {
  Walk w;
  std::string error;
  w.program.texts = applyTextFile("item1=no number here\n", error);
  w.program.textsError = error;
  // Each key has its own shot, so + 1 means the one for k: x leaves the title, and the message
  // about the text file is then waiting.
  const std::size_t message = w.press({'x', 'k'}) + 1;
  w.press({key::Esc});
  ASSERT_EQ(w.run(), 0);
  EXPECT_TRUE(contains(w.at(message).text(17), "HALVEX.TXT not used: line 1")) << w.at(message).text(17);
}

TEST(Load, ThroughTheFilePicker) {
  Walk w;
  // Only the picker is the real one here; the other services stay those of the walk. Down moves
  // from the parent entry to Picked.HVX, the one file the test wrote.
  w.program.io.pick = kit::defaultServices().pick;
  w.dir.write("Picked.HVX", dataFileBytes("Picked", Answers{0, 4}));
  toTheBar(w, "Here", 1);
  w.press({key::F4, key::Down, key::Enter});  // the list starts with ".."
  const std::size_t prompt = w.press({key::Esc});
  ASSERT_EQ(w.run(), 0);
  EXPECT_EQ(w.at(prompt).text(20, 50, 6), "Picked");
  EXPECT_EQ(w.program.answers, (Answers{0, 4}));
}

}  // namespace
}  // namespace halvex::testing
