/*
 * Checks the file picker from the text of one entry up to whole sessions driven by keys. The
 * formatting and mask cases call the textkit functions directly on made-up values. The session
 * cases fill a temporary directory, script the keys on a ScriptedConsole, run PickFile and compare
 * the captured displays, then the returned status and path. A display is captured before each key
 * is taken, so shots[0] is the opening display and shots[i] the result of the first i keys.
 * Expected entry order comes from listedNames, so entry numbers follow the listing and not the
 * order in which files were created.
 */
#include "textkit/picker.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/directory.h"
#include "platform/keys.h"
#include "platform/scripted_console.h"
#include "tests/support/temp_dir.h"
#include "textkit/tests/picker_fixture.h"

namespace {

namespace fs = std::filesystem;
namespace key = platform::key;
using platform::attr;
using platform::Screen;
using platform::ScriptedConsole;
using textkit::PickEntry;
using textkit::PickFile;
using namespace picker_fixture;

// The fixture directory, with files of set sizes and modification times.
class TempDir : public test_support::TempDir {
 public:
  TempDir() : test_support::TempDir("pick") {}

  // The directory with a trailing "/", as the picker shows it.
  std::string dir() const { return slashed(); }

  // Creates the parents too, so a nested path such as "a/b" takes one call.
  void subdir(const std::string& rel) const { fs::create_directories(path() / rel); }

  // A file of `size` bytes, stamped with a local time when given.
  void file(const std::string& rel, std::size_t size = 0, std::optional<std::tm> when = std::nullopt) const {
    // Opening a stream does not create directories, so a file inside a subdirectory needs the
    // subdir() call first.
    const std::string p = (path() / rel).string();
    // The unnamed stream is destroyed at the end of this statement, which closes the file. The
    // stamp below therefore comes after the last write and is not overwritten by it. A size of 0
    // still creates the file.
    std::ofstream(p, std::ios::binary) << std::string(size, 'x');
    if (when) {
      std::tm tm = *when;
      // -1 lets mktime work out whether summer time applies on that date. With the 0 left by
      // localTime, a June stamp would come out an hour off wherever summer time is in force.
      tm.tm_isdst = -1;
      const std::time_t t = std::mktime(&tm);
      // Access time and modification time, in that order, both on a whole second.
      timeval tv[2] = {{t, 0}, {t, 0}};
      ::utimes(p.c_str(), tv);
    }
  }
};

// Takes the calendar year and a month from 1 to 12, while std::tm counts years from 1900 and
// months from 0: March 1990 is stored as tm_year 90 and tm_mon 2. Seconds stay 0 from the
// initialiser.
std::tm localTime(int year, int month, int day, int hour, int minute) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  return tm;
}

// A recognisable screen to draw over: every cell different from its
// neighbours in character or attribute.
void paintBackground(Screen& s) {
  // Columns and rows count from 1. A step to the right or down moves on one letter, with Z
  // followed by A, so cell (12, 5) holds 'A' + 17 = 'R'. Note the argument order used throughout:
  // put and at take the column first, text takes the row first.
  for (int r = 1; r <= platform::kRows; ++r)
    for (int c = 1; c <= platform::kColumns; ++c)
      s.put(c, r, static_cast<std::uint8_t>('A' + (c + r) % 26), static_cast<std::uint8_t>((c * 7 + r) % 128));
  // EveryReturnPutsTheScreenAndCursorBack compares against this very position and shape, so change
  // them together.
  s.setCursor(33, 21);
  s.setCursorShape(platform::CursorShape::HalfBlock);
}

// ---- entry texts ----------------------------------------------------------

PickEntry fileEntry(const std::string& name, const std::string& ext, unsigned long long size, int hour,
                    int minute) {
  // The date is fixed at 7 March 1990 and the attribute flags are left as PickEntry sets them; a
  // case turns on only the flags it is about.
  PickEntry e;
  e.name = name;
  e.extension = ext;
  e.size = size;
  e.year = 1990;
  e.month = 3;
  e.day = 7;
  e.hour = hour;
  e.minute = minute;
  return e;
}

// The line is made of fixed fields: name 12, size 8 right-aligned, 4 blanks, date 11, 4 blanks,
// time 6, 2 blanks, attributes 4, together 51. The fields thus start at offsets 0, 12, 24, 39 and
// 47, which the other cases use in their substr and text calls. The 5 blanks before "9:05a" are
// the gap of 4 and the padding of a one-digit hour.
TEST(PickerEntryText, WorkedExampleIsFiftyOneCharacters) {
  PickEntry e = fileEntry("SMITH", "HVX", 35, 9, 5);
  e.archive = true;
  const std::string expected = "SMITH.HVX" + std::string(9, ' ') + "35" + std::string(4, ' ') + "Mar 07,1990" +
                               std::string(5, ' ') + "9:05a" + std::string(5, ' ') + "A";
  EXPECT_EQ(textkit::pickDetailText(e), expected);
  EXPECT_EQ(expected.size(), 51u);
  EXPECT_EQ(textkit::pickNameText(e), "SMITH.HVX   ");
}

// Covers both sides of midnight and noon: hour 0 reads 12 with "a", hour 12 reads 12 with "p", and
// 13 becomes " 1" with "p". The hour is padded with a blank, the minute with a zero, so the field
// keeps its 6 places.
TEST(PickerEntryText, TwelveHourClock) {
  const struct {
    int hour, minute;
    const char* shown;
  } cases[] = {
      {0, 15, "12:15a"}, {1, 0, " 1:00a"}, {11, 59, "11:59a"},
      {12, 40, "12:40p"}, {13, 1, " 1:01p"}, {23, 5, "11:05p"},
  };
  for (const auto& c : cases) {
    const std::string t = textkit::pickDetailText(fileEntry("A", "", 1, c.hour, c.minute));
    EXPECT_EQ(t.substr(39, 6), c.shown) << c.hour << ":" << c.minute;
  }
}

// A directory shows "<DIR>" right-aligned in the 8 places of the size. The expected text is
// written as one literal per field; the compiler joins them.
TEST(PickerEntryText, DirectoryAttributesAndMonths) {
  PickEntry d = fileEntry("DATA", "", 0, 14, 30);
  d.directory = true;
  d.month = 12;
  d.day = 31;
  d.year = 2024;
  EXPECT_EQ(textkit::pickDetailText(d), "DATA        " "   <DIR>" "    " "Dec 31,2024" "    " " 2:30p" "  " "    ");

  // Each attribute letter has its own place in the order R, H, S, A. With hidden and archive
  // cleared, the S stays in the third place and does not move up, giving "R S ".
  PickEntry f = fileEntry("X", "", 123456, 8, 0);
  f.readOnly = f.hidden = f.system = f.archive = true;
  f.month = 1;
  EXPECT_EQ(textkit::pickDetailText(f).substr(12), "  123456    Jan 07,1990     8:00a  RHSA");
  f.hidden = f.archive = false;
  EXPECT_EQ(textkit::pickDetailText(f).substr(47), "R S ");

  const char* months[] = {"Jan ", "Feb ", "Mar ", "Apr ", "May ", "Jun ",
                          "Jul ", "Aug ", "Sep ", "Oct ", "Nov ", "Dec "};
  // The month name starts at offset 24, and the fourth character checked is the blank before the
  // day.
  for (int m = 1; m <= 12; ++m) {
    f.month = m;
    EXPECT_EQ(textkit::pickDetailText(f).substr(24, 4), months[m - 1]);
  }
}

// A name or extension longer than its places shows "~" in its last one.
TEST(PickerEntryText, LongNamesAreMarked) {
  // The 12 places are 8 for the name, a dot and 3 for the extension. A name of 9 or more
  // characters keeps 7 and "~"; an extension of 4 or more keeps 2 and "~". With no extension the
  // dot is left out too, as the ".." case shows.
  const struct {
    const char* name;
    const char* extension;
    const char* shown;
  } cases[] = {
      {"SMITH", "HVX", "SMITH.HVX   "},     // fits: as it is
      {"ABCDEFGH", "HVX", "ABCDEFGH.HVX"},  // exactly 8
      {"ABCDEFGHI", "HVX", "ABCDEFG~.HVX"},
      {"a_long_filename", "data", "a_long_~.da~"},
      {"smith.old", "HVX", "smith.o~.HVX"},
      {"..", "", "..          "},
  };
  for (const auto& c : cases) EXPECT_EQ(textkit::pickNameText(fileEntry(c.name, c.extension, 0, 0, 0)), c.shown);
}

// Marked names that would look alike show as much of their ends as it
// takes; names shown whole keep their text; failing all that, a number.
TEST(PickerEntryText, AlikeNamesAreToldApart) {
  // Tells the whole list apart first and reads the texts afterwards. The order matters: what one
  // entry shows depends on the others, so pickNameText gives the final text only once
  // tellNamesApart has seen them all.
  const auto shown = [](std::vector<std::pair<std::string, std::string>> names) {
    std::vector<PickEntry> entries;
    for (const auto& [name, extension] : names) entries.push_back(fileEntry(name, extension, 0, 0, 0));
    textkit::tellNamesApart(entries);
    std::vector<std::string> texts;
    for (const PickEntry& e : entries) texts.push_back(textkit::pickNameText(e));
    return texts;
  };
  using V = std::vector<std::string>;
  // On their own both names would read "Longfil~". One character from the end is enough here, so 6
  // leading characters, "~" and the last one fill the 8 places.
  EXPECT_EQ(shown({{"Longfilename", "HVX"}, {"Longfilename2", "HVX"}}), (V{"Longfi~e.HVX", "Longfi~2.HVX"}));
  // The last characters are both "2", so the end grows to two characters and the beginning shrinks
  // to 5 to make room.
  EXPECT_EQ(shown({{"Longfilename12", "HVX"}, {"Longfilename22", "HVX"}}), (V{"Longf~12.HVX", "Longf~22.HVX"}));
  // Alike only with each other's marked text: the whole name keeps its own.
  EXPECT_EQ(shown({{"Longfil~", "HVX"}, {"Longfilename", "HVX"}}), (V{"Longfil~.HVX", "Longfi~e.HVX"}));
  // Apart without help: nothing changes.
  EXPECT_EQ(shown({{"Longfilename", "HVX"}, {"Other_long_name", "HVX"}}), (V{"Longfil~.HVX", "Other_l~.HVX"}));
  // Different only in the middle: numbered in listing order.
  EXPECT_EQ(shown({{"abcdefgh1ijklmnop", "HVX"}, {"abcdefgh2ijklmnop", "HVX"}}), (V{"abcdef~1.HVX", "abcdef~2.HVX"}));
  // Different only in a long extension.
  EXPECT_EQ(shown({{"x", "backup1"}, {"x", "backup2"}}), (V{"x.b~1       ", "x.b~2       "}));
  // Alike on screen though whole: names with characters shown as "?".
  EXPECT_EQ(shown({{"bad?", "hvx"}, {"bad?", "hvx"}}), (V{"bad?.hvx    ", "bad?~1.hvx  "}));
}

// ---- mask ----------------------------------------------------------------

TEST(PickerMask, DirectoryAndPatternFromTheMask) {
  // The current directory is passed in as text, so none of these paths has to exist.
  const std::string cwd = "/home/exam";
  const struct {
    const char* mask;
    const char* directory;
    const char* pattern;
  } cases[] = {
      {"/srv/data/", "/srv/data/", "*.*"},            // ends with "/"
      {"/srv/data/*.TLV", "/srv/data/", "*.TLV"},     // holds a "/"
      {"sub/*.TLV", "/home/exam/sub/", "*.TLV"},      // relative to the current directory
      {"/srv/ABCDEFGHIJKLMNOP", "/srv/", "ABCDEFGHIJKL"},  // pattern at most 12
      {"*.HVX", "/home/exam/", "*.HVX"},              // otherwise
  };
  for (const auto& c : cases) {
    const textkit::MaskParts p = textkit::splitMask(c.mask, cwd);
    EXPECT_EQ(p.directory, c.directory) << c.mask;
    EXPECT_EQ(p.pattern, c.pattern) << c.mask;
  }
  // At the root the current directory already ends with "/", and a second one must not be added.
  EXPECT_EQ(textkit::splitMask("*.HVX", "/").directory, "/");
}

// The second argument is the distance between the box's side columns, 67 - 13 = 54 in the detailed
// layout and 75 - 4 = 71 in the wide one, and the path may fill 4 less. So 50 characters just fit
// in 54. The longer path has 1 + 50 + 5 = 56: at 54 it becomes character 17 and its last 49
// characters, while at 71 there is room for 67 and it stays whole.
TEST(PickerMask, PathLongerThanTheBoxRoomStartsWithCharacter17) {
  const std::string fits(50, 'p');
  EXPECT_EQ(textkit::shortenedPath(fits, 54), fits);
  const std::string longer = "/" + std::string(50, 'q') + "*.HVX";
  EXPECT_EQ(textkit::shortenedPath(longer, 54), "\x11" + longer.substr(longer.size() - 49));
  EXPECT_EQ(textkit::shortenedPath(longer, 71), longer);
}

// ---- the picker on a real directory ---------------------------------------

TEST(Picker, DetailedBoxLinesColoursAndEntries) {
  // Of these, OTHER.TLV fails the pattern and the two names beginning with a dot are left out as
  // hidden. jones.hvx stays in, because the mask matches in either case.
  TempDir t;
  t.subdir("CASES");
  t.subdir(".hidden");
  t.file("SMITH.HVX", 35, localTime(1990, 3, 7, 9, 5));
  t.file("jones.hvx", 120, localTime(2001, 11, 30, 0, 15));
  t.file("OTHER.TLV", 5);
  t.file(".secret.HVX", 5);
  ScriptedConsole con({key::Esc});
  // Painted before the picker starts, so that a cell drawn outside the box shows up as a changed
  // letter.
  paintBackground(con.screen());
  Shots shots(con);
  const textkit::PickResult r = PickFile(con, t.dir() + "*.HVX", true);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.path, "");

  const Screen& s = shots[0];
  // The numbers are the single-line box characters of code page 437: 218, 191, 192 and 217 are the
  // corners, 179 the side and 196 the horizontal line. The detailed box covers columns 13-67 and
  // rows 5-14.
  EXPECT_EQ(s.at(13, 5).ch, 218);
  EXPECT_EQ(s.at(67, 5).ch, 191);
  EXPECT_EQ(s.at(13, 14).ch, 192);
  EXPECT_EQ(s.at(67, 14).ch, 217);
  EXPECT_EQ(s.at(13, 9).ch, 179);
  EXPECT_EQ(s.at(40, 14).ch, 196);
  EXPECT_EQ(s.at(12, 5).ch, 'A' + (12 + 5) % 26);  // just outside: untouched
  EXPECT_EQ(s.at(68, 5).ch, 'A' + (68 + 5) % 26);
  EXPECT_EQ(s.at(13, 5).attr, attr(7, 1));
  EXPECT_EQ(s.at(67, 10).attr, attr(7, 1));
  const std::string shown = t.dir() + "*.HVX";
  // The length of the temporary path depends on the machine. Past 50 characters the path is
  // shortened, which LongPathShownWithCharacter17InBothLayouts covers.
  if (shown.size() <= 50) {
    EXPECT_EQ(s.text(5, 15, static_cast<int>(shown.size())), shown);
    EXPECT_EQ(s.at(15, 5).attr, attr(7, 1));
  }

  // "..", CASES, then the two matching files; no hidden entries.
  const std::vector<std::string> names = listedNames(t.dir(), "*.HVX");
  // Stops the test here if the count is wrong, since the lines below index into names.
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[0], "..");
  EXPECT_EQ(names[1], "CASES");
  // Compared as a set, because the order of the two files is left to the listing.
  EXPECT_EQ(std::set<std::string>(names.begin() + 2, names.end()), (std::set<std::string>{"SMITH.HVX", "jones.hvx"}));
  expectPage(s, kDetailed, names, 1, 1);

  for (int n = 1; n <= 4; ++n) {
    const int row = 5 + n;
    const std::string& name = names[static_cast<std::size_t>(n - 1)];
    SCOPED_TRACE(name);
    // The highlight wins over the kind of entry: ".." is a directory, yet shows black on cyan as
    // entry 1. CASES shows in the directory colour and the files in white.
    const std::uint8_t a = n == 1 ? attr(0, 3) : n == 2 ? attr(14, 0) : attr(15, 0);
    // The colour runs over the whole inside of the box, columns 14-66. The 51 characters of text
    // take 15-65, which leaves a blank at either end.
    for (int c = 14; c <= 66; ++c) ASSERT_EQ(s.at(c, row).attr, a) << c;
    EXPECT_EQ(s.at(14, row).ch, ' ');
    EXPECT_EQ(s.at(66, row).ch, ' ');
    if (n <= 2) {
      EXPECT_EQ(s.text(row, 27, 8), "   <DIR>");
    }
    if (name == "SMITH.HVX") {
      // The 6 blanks at the end are the gap of 2 and the four attribute places, empty for a file
      // that can be written.
      EXPECT_EQ(s.text(row, 15, 51), "SMITH.HVX" + std::string(9, ' ') + "35" + std::string(4, ' ') + "Mar 07,1990" +
                                         std::string(5, ' ') + "9:05a" + std::string(6, ' '));
    }
    if (name == "jones.hvx") {
      // 45 characters reach just to the end of the time, leaving the attributes out of the
      // comparison.
      EXPECT_EQ(s.text(row, 15, 45), "jones.hvx        120    Nov 30,2001    12:15a");
    }
  }
  // The rest of the list area is blank, white on black.
  EXPECT_EQ(s.text(10, 14, 53), std::string(53, ' '));
  EXPECT_EQ(s.at(30, 13).attr, attr(15, 0));
}

TEST(Picker, ClockCasesOnScreen) {
  TempDir t;
  t.file("A.HVX", 1, localTime(2020, 6, 1, 0, 15));
  t.file("B.HVX", 1, localTime(2020, 6, 1, 12, 40));
  t.file("C.HVX", 1, localTime(2020, 6, 1, 23, 5));
  ScriptedConsole con({key::Esc});
  Shots shots(con);
  PickFile(con, t.dir() + "*.HVX", true);
  const std::map<std::string, std::string> expected = {
      {"A.HVX", "12:15a"}, {"B.HVX", "12:40p"}, {"C.HVX", "11:05p"}};
  // Counts the files found, so the test cannot pass with the loop having skipped every row.
  int seen = 0;
  // Looks each row up by its name, since the listing decides which row a file gets. The row of
  // ".." and the empty rows are not in the map and are skipped.
  for (int row = 6; row <= 13; ++row) {
    const std::string name = shots[0].text(row, 15, 5);
    auto it = expected.find(name);
    if (it == expected.end()) continue;
    ++seen;
    // The text starts at column 15, so the time stands at 15 + 39 and the date at 15 + 24.
    EXPECT_EQ(shots[0].text(row, 15 + 39, 6), it->second) << name;
    EXPECT_EQ(shots[0].text(row, 15 + 24, 11), "Jun 01,2020") << name;
  }
  EXPECT_EQ(seen, 3);
}

TEST(Picker, WideLayoutGeometryAndMonochromeColours) {
  TempDir t;
  t.subdir("SUB");
  t.file("ONE.HVX", 1);
  ScriptedConsole con({' ', key::Esc});
  con.setColour(false);
  Shots shots(con);
  // A copy, not a reference: it has to keep the state from before the picker for the last
  // comparison.
  Screen before = con.screen();
  EXPECT_EQ(PickFile(con, t.dir() + "*.HVX").status, 1);

  const Screen& d = shots[0];
  // Without colour the kinds still differ: the highlight is inverse, directories are normal
  // intensity, and files and the box are bright.
  EXPECT_EQ(d.at(13, 5).attr, attr(15, 0));
  EXPECT_EQ(d.at(14, 6).attr, attr(0, 7));   // ".." highlighted
  EXPECT_EQ(d.at(14, 7).attr, attr(7, 0));   // SUB
  EXPECT_EQ(d.at(14, 8).attr, attr(15, 0));  // ONE.HVX

  const Screen& w = shots[1];
  // The wide box covers columns 4-75. Its inside, 5-74, is 70 columns, room for five entries of 14
  // each.
  EXPECT_EQ(w.at(4, 5).ch, 218);
  EXPECT_EQ(w.at(75, 5).ch, 191);
  EXPECT_EQ(w.at(4, 14).ch, 192);
  EXPECT_EQ(w.at(75, 14).ch, 217);
  // The detailed box is gone: where it stood outside the wide one, the
  // caller's screen shows again (the two share rows 5-14, so look inside).
  EXPECT_EQ(w.text(6, 5, 14), " ..           ");
  EXPECT_EQ(w.text(6, 19, 14), " SUB          ");
  EXPECT_EQ(w.text(6, 33, 14), " ONE.HVX      ");
  // Entries 4 and 5 of the row do not exist; their 2 x 14 columns must be blank.
  EXPECT_EQ(w.text(6, 47, 28), std::string(28, ' '));
  EXPECT_EQ(w.at(5, 6).attr, attr(0, 7));
  // Column 18 is the last cell of the first entry and 19 the first cell of the second, so these
  // two lines pin down where the highlight ends.
  EXPECT_EQ(w.at(18, 6).attr, attr(0, 7));
  EXPECT_EQ(w.at(19, 6).attr, attr(7, 0));
  EXPECT_EQ(w.at(33, 6).attr, attr(15, 0));
  EXPECT_EQ(w.at(4, 5).attr, attr(15, 0));
  EXPECT_EQ(con.screen(), before);
}

TEST(Picker, LongPathShownWithCharacter17InBothLayouts) {
  TempDir t;
  const std::string deep = "a_directory_with_a_long_name/and_another_one_below_it";
  t.subdir(deep);
  t.file(deep + "/X.HVX", 1);
  const std::string shown = t.dir() + deep + "/*.HVX";
  // 67 is the room in the wide layout. Only a longer path is shortened in both layouts, so the
  // checks below depend on this.
  ASSERT_GT(shown.size(), 67u);
  ScriptedConsole con({' ', key::Esc});
  Shots shots(con);
  PickFile(con, t.dir() + deep + "/*.HVX", true);
  EXPECT_EQ(shots[0].at(15, 5).ch, 17);
  // The marker and 49 characters fill the 50 places of columns 15-64. In the wide layout the
  // marker stands at column 6 and 66 characters follow it.
  EXPECT_EQ(shots[0].text(5, 16, 49), shown.substr(shown.size() - 49));
  EXPECT_EQ(shots[0].at(65, 5).ch, 196);  // the box line goes on after it
  EXPECT_EQ(shots[1].at(6, 5).ch, 17);
  EXPECT_EQ(shots[1].text(5, 7, 66), shown.substr(shown.size() - 66));
}

TEST(Picker, LongNameShownMarkedAndChosenWhole) {
  TempDir t;
  t.file("a_long_filename.data", 10);
  // The opening highlight is on "..", so one Down reaches the only file.
  ScriptedConsole con({key::Down, key::Enter});
  Shots shots(con);
  const textkit::PickResult r = PickFile(con, t.dir() + "*.*", true);
  EXPECT_EQ(shots[0].text(7, 15, 12), "a_long_~.da~");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.path, t.dir() + "a_long_filename.data");
}

TEST(Picker, ADotAtTheEndOfANameIsShown) {
  TempDir t;
  t.file("abc", 1);
  t.file("abc.", 1);
  ScriptedConsole con({key::Esc});
  Shots shots(con);
  PickFile(con, t.dir() + "abc*", true);
  // If the final dot were dropped, both rows would give the same text and the set would hold one
  // element instead of two. Row 6 is taken by "..".
  std::set<std::string> shown;
  for (int row = 7; row <= 8; ++row) shown.insert(shots[0].text(row, 15, 12));
  EXPECT_EQ(shown, (std::set<std::string>{pad12("abc"), pad12("abc.")}));
}

// Two long names alike in their first characters, and one with an extra dot,
// in one listing; each is chosen whole.
TEST(Picker, FilesThatWouldLookAlikeAreShownApart) {
  TempDir t;
  t.file("Longfilename.HVX", 1);
  t.file("Longfilename2.HVX", 1);
  t.file("smith.old.HVX", 1);
  t.file("smith.HVX", 1);
  const std::vector<std::string> names = listedNames(t.dir(), "*.HVX");
  ASSERT_EQ(names.size(), 5u);  // with ".."
  // With 5 entries, 4 times Down leads from ".." to the last one, so the path returned at the end
  // must be that of names.back().
  std::vector<int> keys(names.size() - 1, key::Down);
  keys.push_back(key::Enter);
  ScriptedConsole con(keys);
  Shots shots(con);
  const textkit::PickResult r = PickFile(con, t.dir() + "*.HVX", true);
  const std::map<std::string, std::string> expected{{"Longfilename.HVX", "Longfi~e.HVX"},
                                                    {"Longfilename2.HVX", "Longfi~2.HVX"},
                                                    {"smith.old.HVX", "smith.o~.HVX"},
                                                    {"smith.HVX", "smith.HVX   "}};
  // Index n counts from 0 with ".." at 0, so the first file is in row 7. A name that is not in the
  // map makes at() throw and fails the test.
  for (std::size_t n = 1; n < names.size(); ++n)
    EXPECT_EQ(shots[0].text(6 + static_cast<int>(n), 15, 12), expected.at(names[n])) << names[n];
  EXPECT_EQ(r.path, t.dir() + names.back());
}

// Keeps every display the picker sends to the device, not just those it
// waits on: the place to see the message shown while reading.
class RecordingConsole : public ScriptedConsole {
 public:
  using ScriptedConsole::ScriptedConsole;
  std::vector<Screen> presented;

 protected:
  // Runs the base class first, then stores a copy. The picker goes on drawing on the same screen,
  // so a reference would show only its last state.
  void present() override {
    ScriptedConsole::present();
    presented.push_back(screen());
  }
};

TEST(Picker, ReadingFilesBlinksWhileTheDirectoryIsRead) {
  TempDir t;
  t.file("A.HVX", 1);
  // Space switches to the wide layout, Enter on ".." reads the parent directory, and Esc leaves.
  RecordingConsole con({' ', key::Enter, key::Esc});
  PickFile(con, t.dir() + "*.HVX", true);
  int seen = 0;
  for (const Screen& s : con.presented) {
    // The left side of the box is at column 13 in the detailed layout and 4 in the wide one; the
    // message may stand in either.
    for (const int left : {13, 4}) {
      if (s.text(6, left + 2, 13) != "Reading files") continue;
      ++seen;
      // A background of 8 or more sets the top bit of the attribute, which is the blink bit in
      // text mode. The first and last of the 13 characters are checked.
      EXPECT_EQ(s.at(left + 2, 6).attr, attr(15, 8));
      EXPECT_EQ(s.at(left + 14, 6).attr, attr(15, 8));
    }
  }
  EXPECT_EQ(seen, 2);  // on opening, and after stepping into ".." in the wide layout
}

TEST(Picker, NamesAreShownInCodePage437) {
  TempDir t;
  // A hex escape takes in every hex digit that follows, so a name changed to begin with a letter
  // from a to f would need its literal split after the escape. The file name with the byte FF also
  // needs a file system that accepts names that are not UTF-8.
  t.file("\xC3\xA9mile.hvx", 1);  // "e" with acute accent, in UTF-8
  t.file("bad\xFF.hvx", 1);        // not UTF-8 at all
  ScriptedConsole con({key::Esc});
  Shots shots(con);
  PickFile(con, t.dir() + "*.HVX", true);
  std::set<std::string> shown;
  for (int row = 7; row <= 8; ++row) shown.insert(shots[0].text(row, 15, 12));
  // The accented letter is two bytes on disk but one character, 0x82, in code page 437. The byte
  // that cannot be decoded becomes "?".
  EXPECT_EQ(shown, (std::set<std::string>{pad12("\x82mile.hvx"), pad12("bad?.hvx")}));
}

TEST(Picker, ReadOnlyFileShowsR) {
  TempDir t;
  t.file("RO.HVX", 1);
  ::chmod((t.dir() + "RO.HVX").c_str(), 0444);
  ScriptedConsole con({key::Esc});
  Shots shots(con);
  PickFile(con, t.dir() + "*.HVX", true);
  // Offset 47 is where the four attribute places begin; R has the first of them.
  EXPECT_EQ(shots[0].text(7, 15 + 47, 4), "R   ");
}

// ".." plus 44 files: 45 entries.
class FortyFive : public ::testing::Test {
 protected:
  void SetUp() override {
    // The zero in front of 1 to 9 gives all the names the same length. Together with ".." the 45
    // entries make exactly 9 rows of five in the wide layout, but leave 5 over after five detailed
    // pages of eight.
    for (int i = 1; i <= 44; ++i) t.file("F" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".HVX", 1);
    names = listedNames(t.dir(), "*.HVX");
    // A fatal failure in SetUp keeps the test body from running, so the cases may index names up
    // to 45.
    ASSERT_EQ(names.size(), 45u);
  }
  // Runs the keys (then Esc) and returns the display before each key.
  std::vector<Screen> run(std::initializer_list<int> keys) {
    // Each call has its own console, and the added Esc means n keys give n + 1 displays.
    ScriptedConsole con(keys);
    con.keys({key::Esc});
    Shots shots(con);
    EXPECT_EQ(PickFile(con, t.dir() + "*.HVX", true).status, 1);
    // Keys that have no effect, such as Up on the first entry, must not sound a tone either.
    EXPECT_TRUE(con.tones().empty());
    return shots.screens;
  }
  // Takes the entry number counted from 1, as the expected states do.
  std::string pathOf(int n) const { return t.dir() + names[static_cast<std::size_t>(n - 1)]; }
  TempDir t;
  std::vector<std::string> names;
};

TEST_F(FortyFive, DetailedPagingAndTheFinalPage) {
  const auto s = run({key::PgDn, key::PgDn, key::PgDn, key::PgDn, key::PgDn, key::PgDn, key::PgDn, key::PgUp,
                      key::PgUp, key::PgUp, key::PgUp, key::PgUp, key::PgUp, key::PgUp});
  // Each pair is the first entry shown and the highlighted one. From {33, 33}, PgDn would start at
  // 41, past the last possible first entry 45 - 8 + 1 = 38, so it shows 38 while the highlight
  // goes to 41. Another PgDn would reach 49 and stops on 45. Upwards, {6, 13} becomes {1, 5}: the
  // first entry stops at 1 and the highlight still moves by 8.
  const std::pair<int, int> states[] = {{1, 1},   {9, 9},   {17, 17}, {25, 25}, {33, 33},
                                        {38, 41}, {38, 45}, {38, 45}, {30, 37}, {22, 29},
                                        {14, 21}, {6, 13},  {1, 5},   {1, 1},   {1, 1}};
  // Fatal, because the loop indexes states by the number of displays.
  ASSERT_EQ(s.size(), std::size(states));
  for (std::size_t i = 0; i < s.size(); ++i) {
    SCOPED_TRACE("after key " + std::to_string(i));
    expectPage(s[i], kDetailed, names, states[i].first, states[i].second);
  }
}

TEST_F(FortyFive, DetailedArrowsScrollOneRow) {
  const auto s = run({key::Up, 'x', key::F1, key::Down, key::Down, key::Down, key::Down, key::Down, key::Down,
                      key::Down, key::Down, key::Right, key::Left, key::Home, key::End, key::Down, key::Right,
                      key::MouseUp, key::MouseDown, key::Left, key::CtrlHome, key::Left, key::CtrlEnd,
                      key::MouseLeft, key::MouseRight});
  // The list moves only when the highlight would leave it: Down from 8 gives {2, 9}, and Left from
  // {3, 10} moves the highlight alone. Right and Left act as Down and Up here, and so do the
  // MouseDown and MouseUp codes, while MouseLeft and MouseRight change nothing in this layout. The
  // letter x begins no name, so it does not start a search.
  const std::pair<int, int> states[] = {
      {1, 1},   {1, 1},   {1, 1},   {1, 1},   {1, 2},   {1, 3},   {1, 4},   {1, 5},   {1, 6},
      {1, 7},   {1, 8},   {2, 9},   {3, 10},  {3, 9},   {1, 1},   {38, 45}, {38, 45}, {38, 45},
      {38, 44}, {38, 45}, {38, 44}, {1, 1},   {1, 1},   {38, 45}, {38, 45}, {38, 45}};
  ASSERT_EQ(s.size(), std::size(states));
  for (std::size_t i = 0; i < s.size(); ++i) {
    SCOPED_TRACE("after key " + std::to_string(i));
    expectPage(s[i], kDetailed, names, states[i].first, states[i].second);
  }
}

TEST_F(FortyFive, WidePagingRowsAndTheFinalPage) {
  const auto s = run({' ', key::PgDn, key::PgDn, key::Home, key::End, key::Up, key::PgUp, key::CtrlEnd,
                      key::CtrlHome, key::End, key::MouseRight, key::MouseLeft, key::Home, key::MouseLeft,
                      key::Right, key::Right, key::Right, key::Right, key::Right, key::Left, key::Left});
  // The last page starts at 45 - 40 + 1 = 6. Home and End go to the ends of the highlighted row,
  // 41 and 45, not of the list. At the end of a row the two ways of moving right differ:
  // MouseRight stays on 5, while the Right key goes on to 6 in the next row.
  const std::pair<int, int> states[] = {
      {1, 1},  // detailed, before the switch
      {1, 1},  {6, 41}, {6, 45}, {6, 41}, {6, 45}, {6, 40}, {1, 1}, {6, 45}, {1, 1}, {1, 5}, {1, 5},
      {1, 4},  {1, 1},  {1, 1},  {1, 2},  {1, 3},  {1, 4},  {1, 5}, {1, 6},  {1, 5}, {1, 4}};
  ASSERT_EQ(s.size(), std::size(states));
  expectPage(s[0], kDetailed, names, 1, 1);
  for (std::size_t i = 1; i < s.size(); ++i) {
    SCOPED_TRACE("after key " + std::to_string(i));
    expectPage(s[i], kWide, names, states[i].first, states[i].second);
  }
}

TEST_F(FortyFive, WideDownScrollsOneRowAndStopsAtTheEnd) {
  std::initializer_list<int> keys = {' ', key::Down, key::Down, key::Down, key::Down, key::Down, key::Down,
                                     key::Down, key::Down, key::Down, key::Up, key::Up, key::Up, key::Up,
                                     key::Up, key::Up, key::Up, key::Up, key::Up};
  const auto s = run(keys);
  // Down adds 5. From 36 it reaches 41, below the page 1-40, so the list moves on by one row to
  // start at 6; from 41 it would reach 46, past the last entry, and nothing moves. Up takes the
  // list back to 1 only when the highlight goes from 6 to 1.
  const std::pair<int, int> states[] = {{1, 1},  {1, 1},  {1, 6},  {1, 11}, {1, 16}, {1, 21}, {1, 26},
                                        {1, 31}, {1, 36}, {6, 41}, {6, 41}, {6, 36}, {6, 31}, {6, 26},
                                        {6, 21}, {6, 16}, {6, 11}, {6, 6},  {1, 1},  {1, 1}};
  ASSERT_EQ(s.size(), std::size(states));
  for (std::size_t i = 1; i < s.size(); ++i) {
    SCOPED_TRACE("after key " + std::to_string(i));
    expectPage(s[i], kWide, names, states[i].first, states[i].second);
  }
}

TEST_F(FortyFive, SwitchKeepsThePageOfTheHighlight) {
  // Keys that end with Space, Space and a choosing key; the pages before
  // those three keys.
  const struct {
    // A case needs no Esc, since its last key chooses the entry and ends the picker.
    std::vector<int> keys;
    int hi, detailedFirst, wideFirst;
  } cases[] = {
      // Highlight on 42: wide shows 6-45, back in detailed 38-45.
      {{key::CtrlEnd, key::Up, key::Up, key::Up, ' ', ' ', key::Enter}, 42, 38, 6},
      // Highlight on 30: wide shows 1-40, back in detailed 25-32.
      {{key::PgDn, key::PgDn, key::PgDn, key::Down, key::Down, key::Down, key::Down, key::Down, ' ', ' ',
        key::MouseLeftButton},
       30, 25, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("highlight " + std::to_string(c.hi));
    ScriptedConsole con(c.keys);
    Shots shots(con);
    const textkit::PickResult r = PickFile(con, t.dir() + "*.HVX", true);
    // The display before the first Space has the index of that key. With 7 keys it is 4, and 5 and
    // 6 are the wide page and the detailed page after it.
    const std::size_t space = c.keys.size() - 3;
    expectPage(shots[space], kDetailed, names, c.detailedFirst, c.hi);
    expectPage(shots[space + 1], kWide, names, c.wideFirst, c.hi);
    expectPage(shots[space + 2], kDetailed, names, c.detailedFirst, c.hi);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.path, pathOf(c.hi));
  }
}

TEST(Picker, SubdirectoriesOnlyThenIntoOne) {
  TempDir t;
  t.subdir("ALPHA");
  t.subdir("BETA");
  t.file("notes.txt", 3);
  t.file("ALPHA/X.HVX", 7);
  t.file("ALPHA/y.txt", 7);
  const std::vector<std::string> names = listedNames(t.dir(), "*.HVX");
  ASSERT_EQ(names.size(), 3u);
  // The listing decides which directory comes first, so the entry number of ALPHA is looked up,
  // and the keys and the display index below are derived from it.
  const int alpha = names[1] == "ALPHA" ? 2 : 3;
  ScriptedConsole con;
  for (int i = 1; i < alpha; ++i) con.keys({key::Down});
  con.keys({key::Enter, key::Down, key::Enter});
  Shots shots(con);
  const textkit::PickResult r = PickFile(con, t.dir() + "*.HVX", true);
  const Screen& top = shots[0];
  expectPage(top, kDetailed, names, 1, 1);
  for (int row = 7; row <= 8; ++row) {
    EXPECT_EQ(top.at(15, row).attr, attr(14, 0));
    EXPECT_EQ(top.text(row, 27, 8), "   <DIR>");
  }
  // It takes alpha - 1 times Down and one Enter to get inside, alpha keys in all, so this is the
  // opening display of ALPHA. With ALPHA as entry 2 the keys are Down and Enter, and the display
  // is number 2.
  const Screen& inside = shots.screens[static_cast<std::size_t>(alpha)];
  if (t.dir().size() + 11 <= 50) {
    EXPECT_EQ(inside.text(5, 15, static_cast<int>(t.dir().size()) + 11), t.dir() + "ALPHA/*.HVX");
  }
  // The pattern goes along into the subdirectory: y.txt is not listed.
  expectPage(inside, kDetailed, {"..", "X.HVX"}, 1, 1);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.path, t.dir() + "ALPHA/X.HVX");
}

TEST(Picker, ParentStepsUpToTheRootWhichHasNoParentEntry) {
  TempDir t;
  t.subdir("SUB");
  // The fixture's own depth below the root: that many ".." steps reach it.
  int depth = 0;
  // Iterating over a path that starts and ends with "/" also yields the root and an empty last
  // part; neither is a level to climb. "/a/b/SUB/" counts 3.
  for (const auto& part : fs::path(t.dir() + "SUB/")) {
    const std::string p = part.string();
    if (!p.empty() && p != "/") ++depth;
  }
  ScriptedConsole con;
  for (int i = 0; i < depth; ++i) con.keys({key::Enter});  // ".." is highlighted on each opening
  con.keys({key::Esc});
  Shots shots(con);
  EXPECT_EQ(PickFile(con, t.dir() + "SUB/*.QQZ", true).status, 1);
  // One display before each Enter and one before Esc.
  ASSERT_EQ(shots.screens.size(), static_cast<std::size_t>(depth + 1));

  std::string dir = t.dir() + "SUB/";
  for (int i = 0; i <= depth; ++i) {
    SCOPED_TRACE(dir);
    const Screen& s = shots[static_cast<std::size_t>(i)];
    const std::string shown = dir + "*.QQZ";
    if (shown.size() <= 50) {
      EXPECT_EQ(s.text(5, 15, static_cast<int>(shown.size())), shown);
    }
    if (i < depth) {
      EXPECT_EQ(s.text(6, 15, 12), pad12(".."));
      // Cuts off the last directory but keeps the "/" before it. The search starts at size - 2 to
      // pass over the final "/": "/a/b/" becomes "/a/".
      dir = dir.substr(0, dir.find_last_of('/', dir.size() - 2) + 1);
    } else {
      EXPECT_EQ(dir, "/");
      for (int row = 6; row <= 13; ++row) EXPECT_NE(s.text(row, 15, 12), pad12("..")) << row;
    }
  }
}

TEST(Picker, EveryReturnPutsTheScreenAndCursorBack) {
  TempDir t;
  t.subdir("SUB");
  t.file("A.HVX", 1);
  const struct {
    std::vector<int> keys;
    std::string mask;
    int status;
  } cases[] = {
      {{' ', key::PgDn, key::End, ' ', key::Esc}, "*.HVX", 1},
      {{key::MouseRightButton}, "*.HVX", 1},
      {{key::Down, key::Down, ' ', key::Enter}, "*.HVX", 0},
      {{'q'}, "missing/*.HVX", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask + " status " + std::to_string(c.status));
    ScriptedConsole con(c.keys);
    paintBackground(con.screen());
    // Taken after painting and before the picker opens, so it holds the state that has to come
    // back.
    const Screen before = con.screen();
    Shots shots(con);
    const textkit::PickResult r = PickFile(con, t.dir() + c.mask, true);
    EXPECT_EQ(r.status, c.status);
    // Only a choice, status 0, gives a path.
    EXPECT_EQ(r.path.empty(), c.status != 0);
    EXPECT_EQ(con.screen(), before);
    EXPECT_EQ(con.screen().cursorColumn(), 33);
    EXPECT_EQ(con.screen().cursorRow(), 21);
    EXPECT_EQ(con.screen().cursorShape(), platform::CursorShape::HalfBlock);
    // The picker must have taken its whole script. In the last case that is the single key the
    // message waits for.
    EXPECT_EQ(con.keysLeft(), 0u);
    for (const Screen& s : shots.screens) EXPECT_EQ(s.cursorShape(), platform::CursorShape::Hidden);
    if (c.status == 3) {
      // The message has 32 characters, columns 14-45, so the two colour checks are on its first
      // and last cell.
      EXPECT_EQ(shots[0].text(6, 14, 32), "No files found.... press any key");
      EXPECT_EQ(shots[0].at(14, 6).attr, attr(14, 1));
      EXPECT_EQ(shots[0].at(45, 6).attr, attr(14, 1));
    }
    if (c.status == 0) {
      EXPECT_EQ(r.path, t.dir() + "A.HVX");
    }
  }
}

TEST(Picker, MaskWithoutDirectoryListsTheCurrentDirectory) {
  TempDir t;
  t.file("HERE.HVX", 1);
  // Declared after t, so it is destroyed before the directory it refers to.
  const test_support::CurrentDirectory here(t.path());
  ScriptedConsole con({key::Down, key::Enter});
  // The lower-case mask still finds HERE.HVX, and the path returned is a full one although the
  // mask named no directory.
  const textkit::PickResult r = PickFile(con, "*.hvx", true);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.path, t.dir() + "HERE.HVX");
}

TEST(Picker, UnreadableCurrentDirectoryGives99WithTheScreenBack) {
  TempDir t;
  t.subdir("gone");
  const test_support::CurrentDirectory gone(t.path() / "gone");
  // Removed while it is the current directory, so its path can no longer be found out. The console
  // has no keys: the picker has to return without waiting for one.
  fs::remove(t.dir() + "gone");
  ScriptedConsole con;
  paintBackground(con.screen());
  const Screen before = con.screen();
  const textkit::PickResult r = PickFile(con, "*.HVX", true);
  EXPECT_EQ(r.status, 99);
  EXPECT_EQ(r.path, "");
  EXPECT_EQ(con.screen(), before);
  EXPECT_EQ(con.screen().cursorShape(), platform::CursorShape::HalfBlock);
}

}  // namespace

// ---- finding an entry by typing its first letters -------------------------

namespace {

// The first listed entry whose name begins with `prefix` in either case, as
// 1-based entry number.
int firstStartingWith(const std::vector<std::string>& names, const std::string& prefix) {
  // Returns 0 when no name fits. A name shorter than the prefix gives a shorter head and cannot
  // match.
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::string head = names[i].substr(0, prefix.size());
    // toupper is defined only for values of unsigned char and EOF, so a negative char has to be
    // converted first.
    for (char& c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string want = prefix;
    for (char& c : want) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (head == want) return static_cast<int>(i) + 1;
  }
  return 0;
}

// The prefix can be shorter than what was typed: a letter that fits no name is dropped, Backspace
// removes one, and a pause empties the search.
struct FindCase {
  const char* what;
  std::vector<int> keys;  // 0 stands for a pause of more than a second
  std::string prefix;     // what the search then holds; the highlight is its first entry
};

}  // namespace

TEST(PickerFind, TypedLettersAndDigitsJumpToTheFirstNameBeginningWithThem) {
  TempDir t;
  for (const char* n : {"JONES.VRK", "SMIRNOV.VRK", "SMITH.VRK", "SMYTHE.VRK", "smit.VRK", "2NDTRY.VRK", "Sa.VRK"})
    t.file(n);
  t.subdir("Study");
  const std::vector<std::string> names = listedNames(t.dir(), "*.VRK");
  const FindCase cases[] = {
      {"three letters", {'S', 'M', 'I'}, "SMI"},
      {"lower case typed", {'s', 'm', 'y'}, "SMY"},
      {"a letter that matches nothing is not taken", {'S', 'M', 'Q'}, "SM"},
      {"Backspace takes a letter back", {'S', 'M', 'Y', key::Backspace}, "SM"},
      {"a pause starts a new search", {'S', 'M', 0, 'J'}, "J"},
      {"digits", {'2', 'N'}, "2N"},
      {"a folder is an entry too", {'S', 'T'}, "ST"},
  };
  for (const FindCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedConsole con;
    // The 0 is turned into 1200 milliseconds without a key, long enough for the search to be given
    // up.
    for (int k : c.keys) {
      if (k == 0) con.pause(1200);
      else con.keys({k});
    }
    con.keys({key::Esc});
    Shots shots(con);
    EXPECT_EQ(PickFile(con, t.dir() + "*.VRK", true).status, 1);
    EXPECT_TRUE(con.tones().empty());
    const Screen& s = shots.screens.back();
    const int hi = firstStartingWith(names, c.prefix);
    ASSERT_GT(hi, 0);
    // Off the first page, the page counted from entry 1 that holds it, or
    // the last page.
    const int count = static_cast<int>(names.size());
    // There are 9 entries: "..", the folder and 7 files. Entry 8 is still on the first page, while
    // entry 9 gives min(9, 9 - 8 + 1) = 2, so the page is 2-9.
    const int first = hi <= 8 ? 1 : std::max(1, std::min((hi - 1) / 8 * 8 + 1, count - 8 + 1));
    expectPage(s, kDetailed, names, first, hi);
    // The search stands on the box's bottom line; the hidden cursor on the
    // highlighted name.
    EXPECT_EQ(s.text(14, 15, static_cast<int>(c.prefix.size()) + 2), " " + c.prefix + " ");
    EXPECT_EQ(s.cursorColumn(), kDetailed.left + 2);
    EXPECT_EQ(s.cursorRow(), entryRow(kDetailed, first, hi));
  }
}

TEST_F(FortyFive, FindShowsThePageOfTheEntryAndEnterChoosesIt) {
  const int hi = firstStartingWith(names, "F4");
  ScriptedConsole con({'F', '4'});
  con.keys({key::Enter});
  Shots shots(con);
  const textkit::PickResult r = PickFile(con, t.dir() + "*.HVX", true);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.path, pathOf(hi));
  // The page of eight counted from entry 1 that holds it, or the last page.
  const int first = std::min((hi - 1) / 8 * 8 + 1, 45 - 8 + 1);
  expectPage(shots.screens.back(), kDetailed, names, first, hi);
}

namespace {

// Keeps what the device was last shown, and what it showed at each wait for a
// key: what the examiner sees while the program waits.
class ShownConsole : public ScriptedConsole {
 public:
  using ScriptedConsole::ScriptedConsole;
  // Stores what was last presented, not what is drawn at the moment. A picker that waited before
  // sending its drawing to the device would leave the old display here.
  bool waitForKey(int milliseconds) override {
    atWaits.push_back(shown_);
    return ScriptedConsole::waitForKey(milliseconds);
  }
  std::vector<Screen> atWaits;

 protected:
  void present() override {
    ScriptedConsole::present();
    // Copied after the base class has presented, so shown_ lags behind screen_ as soon as more is
    // drawn.
    shown_ = screen_;
  }

 private:
  Screen shown_;
};

}  // namespace

TEST_F(FortyFive, TheJumpAndTheSearchAreShownWhileThePauseRuns) {
  ShownConsole con({'F', '4'});
  con.keys({key::Esc});
  PickFile(con, t.dir() + "*.HVX", true);
  // There is one timed wait after each of the two letters. With no search running, before F and
  // after Esc, there must be none.
  ASSERT_EQ(con.atWaits.size(), 2u);
  EXPECT_EQ(con.atWaits[0].text(14, 15, 3), " F ");
  EXPECT_EQ(con.atWaits[1].text(14, 15, 4), " F4 ");
  const int hi = firstStartingWith(names, "F4");
  const int first = std::min((hi - 1) / 8 * 8 + 1, 45 - 8 + 1);
  expectPage(con.atWaits[1], kDetailed, names, first, hi);
}

TEST_F(FortyFive, APauseClearsTheSearchFromTheFrame) {
  ScriptedConsole con({'F'});
  con.pause(1200).keys({key::Esc});
  Shots shots(con);
  PickFile(con, t.dir() + "*.HVX", true);
  const Screen& before = shots.screens.front();
  const Screen& after = shots.screens.back();
  // Column 13 and a length of 55 take in the whole bottom line of the box, corners included, so
  // the line must be drawn again just as it was on opening.
  EXPECT_EQ(after.text(14, 13, 55), before.text(14, 13, 55));
}
