/*
 * Checks the two data files of a subject, the 158-byte subject record and the 432-byte story file,
 * from the byte layout up to saving, loading and removing them on disk. The layout tests compare
 * the encoders and decoders with images assembled byte by byte, so that a mistake made alike in
 * both directions still shows. The refusal tests start from a good image, damage one thing and
 * require an error with the caller's data left as it was. The disk tests run in a temporary
 * directory of their own, and a last test feeds random images to both decoders.
 */
#include "tolvane/core/datafiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "common/tests/subject_fixture.h"
#include "tests/support/byte_image.h"
#include "tests/support/temp_dir.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;
using test_support::putText;
using test_support::putWord;

// JSMITH, female, 34, with every text field used.
SubjectRecord jsmith() { return test_support::filledSubject("JSMITH", "White"); }
// The bytes expected for jsmith(); both helpers must be given the same name and race, or the
// layout tests compare different subjects.
std::string jsmithImage() { return test_support::filledSubjectImage("JSMITH", "White"); }

// Story 1 two characters with every field set; story 2 rejected; story 3 one
// character with empty codes; the rest untouched.
Stories sampleStories() {
  // The codes mix upper and lower case on purpose: the file must return them as typed, since only
  // scoring folds the case.
  Stories st{};
  StoryRecord& a = storyAt(st, 1);
  a.charCount = "2";
  a.hero = 9;
  a.outcome = 4;
  a.relation12 = "d";
  a.feeling12 = "C";
  a.action12 = "a";
  // The ratings run through 0 to 7 and differ from those of the second character, so a shifted or
  // swapped rating block cannot pass unnoticed.
  a.ratings1 = {1, 2, 3, 4, 5, 6, 7, 0, 1};
  a.relation21 = "2";
  a.feeling21 = "z";
  a.action21 = "B";
  a.ratings2 = {7, 6, 5, 4, 3, 2, 1, 7, 0};
  storyAt(st, 2).charCount = "0";
  StoryRecord& c = storyAt(st, 3);
  c.charCount = "1";
  c.hero = 1;
  c.outcome = 2;
  c.ratings1 = {0, 0, 0, 0, 0, 0, 0, 0, 3};
  return st;
}

// Writes the offsets out by hand instead of calling encodeStories, which makes it an independent
// statement of the layout. Within a record the one-character texts take a length byte and a
// character, and the numbers take two bytes, low byte first.
std::string sampleStoriesImage() {
  // Eight records of 54 bytes each; whatever is not written below stays zero, which is how an
  // untouched story is stored.
  std::string image(432, '\0');
  // Story 1 at 0.
  putText(image, 0, "2");
  putWord(image, 2, 9, 0);
  putWord(image, 4, 4, 0);
  putText(image, 6, "d");
  putText(image, 8, "C");
  putText(image, 10, "a");
  const unsigned r1[9] = {1, 2, 3, 4, 5, 6, 7, 0, 1};
  // Nine two-byte ratings fill offsets 12 to 29, so the next text starts at 30; the second block
  // fills 36 to 53 and ends the record.
  for (std::size_t k = 0; k < 9; ++k) putWord(image, 12 + 2 * k, r1[k], 0);
  putText(image, 30, "2");
  putText(image, 32, "z");
  putText(image, 34, "B");
  const unsigned r2[9] = {7, 6, 5, 4, 3, 2, 1, 7, 0};
  for (std::size_t k = 0; k < 9; ++k) putWord(image, 36 + 2 * k, r2[k], 0);
  // Story 2 at 54: rejected.
  putText(image, 54, "0");
  // Story 3 at 108.
  putText(image, 108, "1");
  putWord(image, 110, 1, 0);
  putWord(image, 112, 2, 0);
  // The ninth rating of story 3: record start 108, rating block at 12, eight ratings of two bytes
  // before it, hence offset 136.
  putWord(image, 108 + 12 + 16, 3, 0);
  return image;
}

TEST(DataFileLayout, SubjectRecordByteForByte) {
  EXPECT_EQ(encodeSubject(jsmith()), jsmithImage());

  SubjectRecord decoded;
  ASSERT_TRUE(decodeSubject(jsmithImage(), decoded).ok());
  EXPECT_EQ(decoded, jsmith());

  // A fresh record is all zeros; an age is low byte first.
  EXPECT_EQ(encodeSubject(SubjectRecord{}), std::string(158, '\0'));
  SubjectRecord aged;
  aged.age = 99;
  const std::string image = encodeSubject(aged);
  // 99 is 0x63, so it fits the low byte at offset 2 and leaves the high byte at 3 zero.
  EXPECT_EQ(image[2], '\x63');
  EXPECT_EQ(image[3], '\0');
}

TEST(DataFileLayout, StoryRecordsByteForByte) {
  EXPECT_EQ(encodeStories(sampleStories()), sampleStoriesImage());
  EXPECT_EQ(encodeStories(Stories{}), std::string(432, '\0'));

  Stories decoded{};
  ASSERT_TRUE(decodeStories(sampleStoriesImage(), decoded).ok());
  EXPECT_EQ(decoded, sampleStories());
  // A rejected story and an untouched one must remain distinct after reading, since "0" and the
  // empty text are different values of the same field.
  EXPECT_EQ(storyAt(decoded, 2).charCount, "0");  // rejected, not blank
  EXPECT_EQ(storyAt(decoded, 4).charCount, "");
}

TEST(DataFileLayout, BytesAfterATextAreIgnoredOnReading) {
  // Leftovers of longer earlier values, as an old record may hold them.
  std::string image = jsmithImage();
  // The name's length byte is at 4 and its text at 5 to 12; "JSMITH" uses six of the eight places,
  // so this fills 11 and 12.
  for (std::size_t i = 5 + 6; i < 13; ++i) image[i] = 'X';        // after "JSMITH"
  for (std::size_t i = 14 + 5; i < 34; ++i) image[i] = '\x7f';    // after "White"
  // A character without a length: byte 0 says the sex is empty, so the 'Q' at byte 1 must be
  // neither read nor refused.
  image[1] = 'Q';
  image[0] = 0;  // sex empty, 'Q' left over
  SubjectRecord s;
  ASSERT_TRUE(decodeSubject(image, s).ok());
  EXPECT_EQ(s.name, "JSMITH");
  EXPECT_EQ(s.race, "White");
  EXPECT_EQ(s.sex, "");

  std::string stories = sampleStoriesImage();
  stories[54 + 6 + 1] = 'K';  // story 2's relation12 is empty but its byte is not
  Stories st{};
  ASSERT_TRUE(decodeStories(stories, st).ok());
  EXPECT_EQ(storyAt(st, 2).relation12, "");
}

TEST(DataFileLayout, DamagedImagesAreRefusedAndChangeNothing) {
  struct Case {
    const char* what;
    std::string image;
  };
  // Changes a single byte, so that a refusal can only come from that byte. For the text fields the
  // offset is that of the length byte, and the value used is one more than the field holds, such
  // as 9 for the eight-character name.
  auto subjectWith = [](std::size_t offset, char byte) {
    std::string image = jsmithImage();
    image[offset] = byte;
    return image;
  };
  const Case subjects[] = {
      {"short", jsmithImage().substr(0, 157)},
      {"oversized", jsmithImage() + '\0'},
      {"empty", std::string()},
      {"sex length 2", subjectWith(0, 2)},
      {"name length 9", subjectWith(4, 9)},
      {"race length 21", subjectWith(13, 21)},
      {"date length 21", subjectWith(34, 21)},
      {"examiner length 21", subjectWith(55, 21)},
      {"notes1 length 41", subjectWith(76, 41)},
      {"notes2 length 255", subjectWith(117, '\xff')},
      {"sex X", subjectWith(1, 'X')},
      {"age -1", [] {
         std::string image = jsmithImage();
         // Both bytes 0xff make -1 as a signed 16-bit number, so the age has to be checked at its
         // lower end too.
         putWord(image, 2, 0xff, 0xff);
         return image;
       }()},
      {"age 100", subjectWith(2, 100)},
  };
  for (const Case& c : subjects) {
    SubjectRecord kept = jsmith();
    // Makes the record differ from the image, so a decoder that copied fields before finding the
    // damage would be caught by the comparison below.
    kept.notes1 = "kept";
    const SubjectRecord before = kept;
    auto error = decodeSubject(c.image, kept);
    EXPECT_FALSE(error.ok()) << c.what;
    EXPECT_EQ(kept, before) << c.what;
  }

  // Overwrites two neighbouring bytes: for a number these are its low and high byte, for a
  // one-character text its length and its character.
  auto storiesWith = [](std::size_t offset, unsigned lo, unsigned hi) {
    std::string image = sampleStoriesImage();
    putWord(image, offset, lo, hi);
    return image;
  };
  // Outcome 256 has a low byte of 0 and a high byte of 1, so a reader that looked at the low byte
  // alone would take it for a blank outcome. The rating 8 sits at offset 52, the last number of
  // the record, to show that the checks reach its end.
  const Case stories[] = {
      {"short", sampleStoriesImage().substr(0, 431)},
      {"oversized", sampleStoriesImage() + "x"},
      {"one record", sampleStoriesImage().substr(0, 54)},
      {"charCount length 2 in story 8", storiesWith(7 * 54, 2, '1')},
      {"feeling21 length 3 in story 4", storiesWith(3 * 54 + 32, 3, 'A')},
      {"hero 10", storiesWith(2, 10, 0)},
      {"outcome 6", storiesWith(54 + 4, 6, 0)},
      {"outcome 256 (high byte)", storiesWith(4, 0, 1)},
      {"rating 8 of character 2", storiesWith(36 + 2 * 8, 8, 0)},
      {"rating -1 of character 1", storiesWith(12, 0xff, 0xff)},
  };
  for (const Case& c : stories) {
    Stories kept = sampleStories();
    const Stories before = kept;
    auto error = decodeStories(c.image, kept);
    EXPECT_FALSE(error.ok()) << c.what;
    EXPECT_EQ(kept, before) << c.what;
  }
}

// The one-character fields hold only what the story screen takes; any other
// byte (which scoring would count as blank or as no code) is damage.
TEST(DataFileLayout, CodesNoStoryFieldTakesAreRefused) {
  // The taken characters include an apostrophe for each field and letters in both cases for the
  // code fields, so the check must not insist on capitals.
  const struct {
    const char* field;
    std::size_t offset;  // of the length byte within a record
    std::string_view taken;
  } fields[] = {
      {"charCount", 0, "0129'"},   {"relation12", 6, "123Az'"}, {"feeling12", 8, "aZ'"},
      {"action12", 10, "Qq'"},     {"relation21", 30, "3yY'"},  {"feeling21", 32, "zA'"},
      {"action21", 34, "mM'"},
  };
  const std::string untypeable[] = {"5", "#", "/", "\x1b", std::string(1, '\0'), "\xff", " "};
  for (const auto& f : fields) {
    for (const std::string& b : untypeable) {
      std::string image = sampleStoriesImage();
      // The record at 3 * 54 is story 4, blank in the sample, so the character put here is the
      // only thing that can cause a refusal. The length must be set to 1 as well, because a
      // character behind a zero length is ignored.
      image[3 * 54 + f.offset] = 1;
      image[3 * 54 + f.offset + 1] = b[0];
      Stories kept = sampleStories();
      EXPECT_FALSE(decodeStories(image, kept).ok()) << f.field << " byte " << int(static_cast<unsigned char>(b[0]));
      EXPECT_EQ(kept, sampleStories());
    }
    for (const char c : f.taken) {
      std::string image = sampleStoriesImage();
      image[3 * 54 + f.offset] = 1;
      image[3 * 54 + f.offset + 1] = c;
      Stories got;
      EXPECT_TRUE(decodeStories(image, got).ok()) << f.field << " " << c;
    }
  }
  // The digits 1 to 3 are relationship codes only; the count takes no letter.
  for (const auto& [offset, c] : {std::pair<std::size_t, char>{8, '1'}, {34, '3'}, {0, 'A'}, {0, '3'}}) {
    // Here the offsets fall into story 1, whose fields are in use, so a valid code is replaced by
    // one that belongs to another kind of field.
    std::string image = sampleStoriesImage();
    image[offset] = 1;
    image[offset + 1] = c;
    Stories got;
    EXPECT_FALSE(decodeStories(image, got).ok()) << offset << " " << c;
  }
}

// A temporary directory for file tests, removed afterwards.
class DataFilesOnDisk : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return tmp.file(name); }
  void write(const std::string& name, const std::string& bytes) const { tmp.write(name, bytes); }
  std::string read(const std::string& name) const { return tmp.read(name); }
  // Something in memory that a failed load must leave alone.
  static TestData loaded() {
    // Holds a name, an age and a story 6 that the sample files do not have, so a partial load and
    // an incomplete overwrite both show up in a comparison.
    TestData d;
    d.subject.name = "EARLIER";
    d.subject.age = 40;
    storyAt(d.stories, 6).charCount = "1";
    storyAt(d.stories, 6).outcome = 3;
    return d;
  }
  // Must be declared before dir, which is initialised from it; members are initialised in the
  // order of their declaration.
  test_support::TempDir tmp{"tolvane-data"};
  std::string dir = tmp.str();
};

TEST_F(DataFilesOnDisk, SaveWritesBothImagesAndLoadRestoresEveryField) {
  TestData data;
  data.subject = jsmith();
  data.stories = sampleStories();
  ASSERT_TRUE(saveData(data, dir).ok());
  EXPECT_EQ(read("JSMITH.TLV"), jsmithImage());
  EXPECT_EQ(read("JSMITH.TL2"), sampleStoriesImage());

  // Starts from earlier data, so the load also has to clear what the files leave blank, such as
  // story 6.
  TestData back = loaded();
  ASSERT_TRUE(loadData(path("JSMITH.TLV"), back, dir).ok());
  EXPECT_EQ(back.subject, jsmith());
  EXPECT_EQ(back.stories, sampleStories());

  // Saving again overwrites without asking.
  storyAt(data.stories, 1).outcome = 5;
  ASSERT_TRUE(saveData(data, dir).ok());
  // Offset 4 is the low byte of story 1's outcome. The size check after it shows that the second
  // save replaced the file and did not append to it.
  EXPECT_EQ(read("JSMITH.TL2")[4], '\x05');
  EXPECT_EQ(read("JSMITH.TL2").size(), 432u);
}

TEST_F(DataFilesOnDisk, SaveWithoutNameOrSexUsesNonameAndMale) {
  TestData data;
  // saveData writes its defaults into the record passed to it, so the data in memory and the file
  // agree on the name and sex afterwards.
  ASSERT_TRUE(saveData(data, dir).ok());
  EXPECT_EQ(data.subject.name, "NONAME");
  EXPECT_EQ(data.subject.sex, "M");
  std::string expected(158, '\0');
  putText(expected, 0, "M");
  putText(expected, 4, "NONAME");
  EXPECT_EQ(read("NONAME.TLV"), expected);
  EXPECT_EQ(read("NONAME.TL2"), std::string(432, '\0'));

  // A name longer than the file holds is saved and named by its first eight.
  data.subject.name = "ABCDEFGHIJ";
  ASSERT_TRUE(saveData(data, dir).ok());
  // The name is shortened in memory too. The load below depends on that, because it finds the
  // story file through the name stored in the subject file.
  EXPECT_EQ(data.subject.name, "ABCDEFGH");
  TestData back;
  EXPECT_TRUE(loadData(path("ABCDEFGH.TLV"), back, dir).ok());
}

TEST(SaveDefaults, NameOfSpacesOnlyCountsAsNoName) {
  struct Case {
    const char* typed;
    const char* saved;
  } const cases[] = {
      {"", "NONAME"},          {" ", "NONAME"},   {"        ", "NONAME"},
      {" A", " A"},            {"J SMITH", "J SMITH"},
  };
  // Only a name made up entirely of spaces is replaced; a leading or inner space is part of the
  // name and goes into the file name as well.
  for (const Case& c : cases) {
    SubjectRecord subject;
    subject.name = c.typed;
    applySaveDefaults(subject);
    EXPECT_EQ(subject.name, c.saved) << '"' << c.typed << '"';
    EXPECT_EQ(subjectFileName(subject.name), std::string(c.saved) + ".TLV");
  }
}

TEST_F(DataFilesOnDisk, FailedSaveReturnsAReasonAndKeepsThePairOnDisk) {
  TestData data;
  data.subject = jsmith();
  data.stories = sampleStories();
  // Into a directory that does not exist.
  EXPECT_FALSE(saveData(data, path("missing")).ok());
  // A name that would leave the directory.
  data.subject.name = "../X";
  // The name becomes part of a file name, so one with a path in it must be refused before anything
  // is written outside the directory.
  EXPECT_FALSE(saveData(data, dir).ok());
  EXPECT_FALSE(fs::exists(path("../X.TLV")));

  // The subject file cannot be replaced (a directory stands in its way): the
  // story file written first is put back as it was.
  data.subject.name = "PAIR";
  write("PAIR.TL2", "earlier stories");
  // A directory with the subject file's name makes that second write fail after the story file has
  // already been written, which is the case the restoring is for.
  fs::create_directory(path("PAIR.TLV"));
  EXPECT_FALSE(saveData(data, dir).ok());
  EXPECT_EQ(read("PAIR.TL2"), "earlier stories");
  // And when there was no story file, none is left behind.
  data.subject.name = "LONE";
  fs::create_directory(path("LONE.TLV"));
  EXPECT_FALSE(saveData(data, dir).ok());
  EXPECT_FALSE(fs::exists(path("LONE.TL2")));
}

TEST_F(DataFilesOnDisk, LoadIsAllOrNothing) {
  write("JSMITH.TLV", jsmithImage());
  struct Case {
    const char* what;
    std::string subject;
    std::string stories;  // "" = no story file
  };
  std::string damagedStories = sampleStoriesImage();
  // Offset 5 * 54 + 10 = 280 is a length byte; the field holds one character, so 2 cannot be
  // right.
  damagedStories[5 * 54 + 10] = 2;  // action12 of story 6 claims two characters
  std::string damagedSubject = jsmithImage();
  // Byte 76 is the length of notes1, which holds 40 characters.
  damagedSubject[76] = 41;
  const Case cases[] = {
      {"story file missing", jsmithImage(), ""},
      {"story file short", jsmithImage(), sampleStoriesImage().substr(0, 400)},
      {"story file oversized", jsmithImage(), sampleStoriesImage() + std::string(54, '\0')},
      {"story file damaged", jsmithImage(), damagedStories},
      {"subject file short", jsmithImage().substr(0, 100), sampleStoriesImage()},
      {"subject file oversized", jsmithImage() + "zz", sampleStoriesImage()},
      {"subject file damaged", damagedSubject, sampleStoriesImage()},
  };
  for (const Case& c : cases) {
    // Clears the story file of the previous case, without which the case that has none would find
    // an old one. Removing a file that is not there is no error.
    fs::remove(path("JSMITH.TL2"));
    write("JSMITH.TLV", c.subject);
    if (!c.stories.empty()) write("JSMITH.TL2", c.stories);
    TestData data = loaded();
    auto error = loadData(path("JSMITH.TLV"), data, dir);
    // ASSERT and not EXPECT, because the next lines read the error text, which exists only after a
    // failure.
    ASSERT_FALSE(error.ok()) << c.what;
    EXPECT_FALSE(error.error().empty()) << c.what;
    // The reason has to fit on one line, as reportCommand's error output gives one line per
    // failure.
    EXPECT_EQ(error.error().find('\n'), std::string::npos) << c.what;
    EXPECT_EQ(data, loaded()) << c.what;
  }
  // The chosen file itself missing, or a directory.
  TestData data = loaded();
  EXPECT_FALSE(loadData(path("NOBODY.TLV"), data, dir).ok());
  fs::create_directory(path("DIR.TLV"));
  EXPECT_FALSE(loadData(path("DIR.TLV"), data, dir).ok());
  EXPECT_EQ(data, loaded());
}

TEST_F(DataFilesOnDisk, AnAgeTheStartupFieldCannotTakeIsRefused) {
  // A valid story file is in place from the start, so the age is the only thing that can make a
  // load fail.
  write("JSMITH.TL2", sampleStoriesImage());
  const struct {
    int age;
    bool taken;
  } cases[] = {{0, true}, {1, false}, {5, false}, {11, false}, {12, true}, {99, true}, {100, false}};
  // The accepted ages are 0 and 12 to 99, tried at both edges: 11 is refused and 12 taken, 99
  // taken and 100 refused. The message must name the age found, so that the user can see what is
  // wrong.
  for (const auto& c : cases) {
    std::string image = jsmithImage();
    putWord(image, 2, static_cast<unsigned>(c.age), 0);
    write("JSMITH.TLV", image);
    TestData data = loaded();
    const auto error = loadData(path("JSMITH.TLV"), data, dir);
    EXPECT_EQ(error.ok(), c.taken) << c.age;
    if (!error.ok()) {
      EXPECT_NE(error.error().find("age is " + std::to_string(c.age)), std::string::npos) << error.error();
      EXPECT_EQ(data, loaded());
    } else {
      EXPECT_EQ(data.subject.age, c.age);
    }
  }
}

TEST_F(DataFilesOnDisk, StoryFileIsFoundByTheNameInsideInTheGivenDirectory) {
  write("JSMITH.TL2", sampleStoriesImage());
  // A copy of the subject file under another name, in another directory.
  fs::create_directory(path("elsewhere"));
  write("elsewhere/COPY.TLV", jsmithImage());
  TestData data;
  // Success needs two things at once: the story file is named after JSMITH inside the copy and not
  // after COPY, and it is sought in dir and not beside the subject file.
  ASSERT_TRUE(loadData(path("elsewhere/COPY.TLV"), data, dir).ok());
  EXPECT_EQ(data.subject.name, "JSMITH");
  EXPECT_EQ(data.stories, sampleStories());
}

TEST_F(DataFilesOnDisk, UnsafeNameInsideIsRefused) {
  // A story file waits where each unsafe name would lead.
  fs::create_directory(path("sub"));
  write("sub/X.TL2", sampleStoriesImage());
  write("sub/..TL2", sampleStoriesImage());
  write("..TL2", sampleStoriesImage());
  write("...TL2", sampleStoriesImage());
  for (const std::string name : {"../X", "sub/X", "/tmp/X", ".", "..", ""}) {
    std::string image = jsmithImage();
    // Clears the length byte and all eight characters, so nothing of JSMITH remains behind a
    // shorter name, and the empty name ends up with length 0.
    std::fill(image.begin() + 4, image.begin() + 13, '\0');
    putText(image, 4, name);
    write("sub/EVIL.TLV", image);
    TestData data = loaded();
    auto error = loadData(path("sub/EVIL.TLV"), data, path("sub"));
    EXPECT_FALSE(error.ok()) << name;
    EXPECT_EQ(data, loaded()) << name;
  }
}

TEST_F(DataFilesOnDisk, RemoveDeletesBothFiles) {
  write("JSMITH.TLV", jsmithImage());
  write("JSMITH.TL2", sampleStoriesImage());
  // Only the subject path is passed in; the story file beside it has to go as well.
  EXPECT_TRUE(removeData(path("JSMITH.TLV")).ok());
  EXPECT_FALSE(fs::exists(path("JSMITH.TLV")));
  EXPECT_FALSE(fs::exists(path("JSMITH.TL2")));
  // Nothing left to remove: a reason, no crash.
  EXPECT_FALSE(removeData(path("JSMITH.TLV")).ok());

  // Only the last extension is replaced; the dots in the directory and inside the name stay. In
  // the next line the dot in the directory must not be mistaken for an extension, so there is no
  // story path.
  EXPECT_EQ(storyPathFor("dir.v2/A.B.TLV"), "dir.v2/A.B.TL2");
  EXPECT_EQ(storyPathFor("dir.v2/NOEXT"), std::nullopt);
}

// Random images must never crash a loader; whatever one accepts holds only
// values the screens could have typed and saves back to the same image.
TEST(DataFileLoaders, RandomBytes) {
  // The fixed seed makes a failure repeatable with the same standard library; another library's
  // distributions may turn the same numbers into different bytes.
  std::mt19937 rng(20260101);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> smallByte(0, 9);
  // Counted so that the test cannot pass by having every image refused, which would leave the
  // checks on accepted data unused.
  int acceptedSubjects = 0, acceptedStories = 0;
  for (int round = 0; round < 4000; ++round) {
    // Mostly the right size with small bytes (so that some pass), sometimes any size.
    const bool anySize = round % 8 == 0;
    const std::size_t subjectSize = anySize ? static_cast<std::size_t>(byte(rng)) : 158;
    const std::size_t storySize = anySize ? static_cast<std::size_t>(byte(rng) * 2) : 432;
    std::string subjectBytes(subjectSize, '\0'), storyBytes(storySize, '\0');
    // Odd rounds use any byte. Even rounds use 0 to 9, which keeps most length bytes within their
    // fields, though the age still needs a high byte of 0, one draw in ten.
    for (char& c : subjectBytes) c = static_cast<char>(round % 2 ? byte(rng) : smallByte(rng));
    for (char& c : storyBytes) c = static_cast<char>(byte(rng));
    if (round % 2 == 0 && storySize == 432) {
      // Near-valid records: short length bytes, mostly small numbers.
      for (std::size_t r = 0; r < 8; ++r) {
        char* rec = storyBytes.data() + r * 54;
        for (std::size_t off : {0, 6, 8, 10, 30, 32, 34}) {
          // Gives length 1 for the draws 0, 3, 6 and 9 and length 0 for the other six, so both
          // used and empty fields occur.
          rec[off] = static_cast<char>(smallByte(rng) % 3 == 0);
          // Mostly a key the field takes, now and then any byte.
          const std::string_view keys = off == 0 ? kCharCountKeys : off == 6 || off == 30 ? kRelationKeys : kCodeLetterKeys;
          // Draws below 8 out of 256, one in 32, put in an arbitrary character; the others pick
          // from the keys of that field.
          rec[off + 1] = byte(rng) < 8 ? static_cast<char>(byte(rng)) : keys[static_cast<std::size_t>(byte(rng)) % keys.size()];
        }
        for (std::size_t off = 2; off < 54; off += 2) {
          // The two jumps pass over the text fields at 6 to 11 and 30 to 35, so the loop touches
          // only hero, outcome and the ratings.
          if (off == 6) off = 12;
          if (off == 30) off = 36;
          if (off >= 54) break;
          // The usual value is 0 to 5, within the limits of all these numbers, with a zero high
          // byte; one draw in 256 for each byte is arbitrary, so that out-of-range numbers occur
          // too.
          rec[off] = static_cast<char>(byte(rng) == 0 ? byte(rng) : smallByte(rng) % 6);
          rec[off + 1] = static_cast<char>(byte(rng) == 0 ? byte(rng) : 0);
        }
      }
    }
    // An empty sex is accepted whatever character follows it, which gives a third of the
    // full-sized images a chance to pass that field.
    if (round % 3 == 0 && subjectSize == 158) subjectBytes[0] = 0;

    SubjectRecord s = jsmith();
    if (decodeSubject(subjectBytes, s).ok()) {
      ++acceptedSubjects;
      EXPECT_LE(s.name.size(), 8u);
      EXPECT_LE(s.notes2.size(), 40u);
      EXPECT_GE(s.age, 0);
      EXPECT_LE(s.age, 99);
      SubjectRecord again;
      // The round trip is compared as records and not as bytes, because leftovers behind a short
      // text are dropped when it is read and cannot come back.
      ASSERT_TRUE(decodeSubject(encodeSubject(s), again).ok());
      EXPECT_EQ(again, s);
    } else {
      EXPECT_EQ(s, jsmith());
    }
    Stories st = sampleStories();
    if (decodeStories(storyBytes, st).ok()) {
      ++acceptedStories;
      for (const StoryRecord& r : st) {
        EXPECT_LE(r.charCount.size(), 1u);
        // An empty field is looked up as '0', a character the count takes, so only a filled one is
        // really tested; the line below does the same with 'Z'.
        EXPECT_NE(kCharCountKeys.find(r.charCount.empty() ? '0' : r.charCount[0]), std::string_view::npos);
        EXPECT_NE(kCodeLetterKeys.find(r.feeling21.empty() ? 'Z' : r.feeling21[0]), std::string_view::npos);
        EXPECT_LE(r.outcome, 5);
        for (int v : r.ratings2) EXPECT_LE(v, 7);
      }
      Stories again{};
      ASSERT_TRUE(decodeStories(encodeStories(st), again).ok());
      EXPECT_EQ(again, st);
    } else {
      EXPECT_EQ(st, sampleStories());
    }
  }
  // The generator reaches both outcomes.
  EXPECT_GT(acceptedSubjects, 0);
  EXPECT_GT(acceptedStories, 0);
}

}  // namespace
}  // namespace tolvane
