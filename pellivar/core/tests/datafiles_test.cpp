/*
 * Checks the codecs for a subject's 158-byte record and the 104-byte answer image, and the save,
 * load and remove operations that keep the two files as a pair. The first tests work on strings in
 * memory, comparing encoded records with images put together separately and then decoding those
 * images. The tests on DataFileCommands use real files, named relative to a temporary current
 * directory. Running through both halves is the rule that a refused input changes nothing, so
 * outputs are filled with a marker first and compared afterwards.
 */
#include "pellivar/core/datafiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "common/tests/subject_fixture.h"
#include "pellivar/core/tests/byte_image.h"
#include "tests/support/temp_dir.h"

namespace pellivar {
namespace {

namespace fs = std::filesystem;
using test_images::putAnswer;
using test_images::putText;
using test_images::putWord;

// JKLEE, female, 34, with every text field used to its length.
SubjectRecord jklee() { return test_support::filledSubject("JKLEE", "exactly twenty chars"); }
// Takes the same two arguments as jklee(), because the tests compare this image with that record
// encoded; change both together.
std::string jkleeImage() { return test_support::filledSubjectImage("JKLEE", "exactly twenty chars"); }

// Each item's largest value somewhere, and a few ratings.
DrawingAnswers sampleAnswers() {
  // The braces zero all the answers, so an item not set below counts as unanswered.
  DrawingAnswers a{};
  answerAt(a, 1, 1) = 99;
  answerAt(a, 1, 2) = 999;
  answerAt(a, 1, 3) = 12;
  answerAt(a, 1, 4) = 5;
  answerAt(a, 1, 6) = 4;
  answerAt(a, 1, 26) = 1;
  // A value above 255, so that the male half too has an answer needing both bytes.
  answerAt(a, 2, 2) = 300;
  answerAt(a, 2, 5) = 5;
  answerAt(a, 2, 6) = 2;
  answerAt(a, 2, 26) = 5;
  return a;
}

// The same answers as sampleAnswers(), placed by hand with the low byte first: 999 is 3 * 256 +
// 231, hence 0xE7 then 0x03. A change to one of the two functions needs the same change in the
// other.
std::string sampleAnswersImage() {
  std::string image(104, '\0');
  putAnswer(image, 1, 1, 99);
  putAnswer(image, 1, 2, 0xE7, 0x03);  // 999
  putAnswer(image, 1, 3, 12);
  putAnswer(image, 1, 4, 5);
  putAnswer(image, 1, 6, 4);
  putAnswer(image, 1, 26, 1);  // offset 50
  putAnswer(image, 2, 2, 0x2C, 0x01);  // 300 at offset 54
  putAnswer(image, 2, 5, 5);
  putAnswer(image, 2, 6, 2);
  putAnswer(image, 2, 26, 5);  // offset 102
  return image;
}

TEST(DataFiles, SubjectImageIsTheSharedLayoutByteForByte) {
  EXPECT_EQ(encodeSubject(jklee()), jkleeImage());
  const std::string fresh = encodeSubject(SubjectRecord{});
  EXPECT_EQ(fresh, std::string(158, '\0'));
  SubjectRecord back;
  ASSERT_TRUE(decodeSubject(jkleeImage(), back).ok());
  EXPECT_EQ(back, jklee());
}

TEST(DataFiles, AnswerImageIsFemaleThenMaleItemsInOrder) {
  EXPECT_EQ(encodeAnswers(sampleAnswers()), sampleAnswersImage());
  EXPECT_EQ(encodeAnswers(DrawingAnswers{}), std::string(104, '\0'));
  DrawingAnswers back{};
  ASSERT_TRUE(decodeAnswers(sampleAnswersImage(), back).ok());
  EXPECT_EQ(back, sampleAnswers());
}

TEST(DataFiles, BytesAfterATextAreIgnored) {
  std::string image = jkleeImage();
  // The name's length byte is at offset 4 and its text starts at 5. JKLEE fills offsets 5 to 9, so
  // offset 11 lies past the stored length but still inside the field, which ends at 12.
  image[4 + 1 + 6] = 'Z';  // leftover of a longer earlier name
  SubjectRecord back;
  ASSERT_TRUE(decodeSubject(image, back).ok());
  EXPECT_EQ(back.name, "JKLEE");
}

TEST(DataFiles, ValuesNoScreenCouldTypeAreDamage) {
  struct SubjectCase {
    const char* what;
    std::size_t offset;
    unsigned lo, hi;
  };
  // The lengths are one more than each field holds. The name has 8 characters, from offset 5 up to
  // the race's length byte at 13, and notes2 has 40, since 117 + 1 + 40 makes the 158 bytes of the
  // image.
  const SubjectCase subjectCases[] = {
      {"sex length 2", 0, 2, 0},   {"sex X", 0, 1, 'X'},   {"age 100", 2, 100, 0},
      {"age -1", 2, 0xFF, 0xFF},   {"name length 9", 4, 9, 0}, {"race length 21", 13, 21, 0},
      {"notes2 length 41", 117, 41, 0},
  };
  for (const SubjectCase& c : subjectCases) {
    std::string image = jkleeImage();
    putWord(image, c.offset, c.lo, c.hi);
    SubjectRecord out = jklee();
    // A name that differs from the one in the image, so a decoder that filled in part of the
    // record before refusing it would be noticed.
    out.name = "UNTOUCHED";
    EXPECT_FALSE(decodeSubject(image, out).ok()) << c.what;
    EXPECT_EQ(out.name, "UNTOUCHED") << c.what;
  }
  SubjectRecord ageOk;
  std::string image = jkleeImage();
  putWord(image, 2, 99, 0);
  EXPECT_TRUE(decodeSubject(image, ageOk).ok());

  struct AnswerCase {
    const char* what;
    int drawing, item;
    unsigned lo, hi;
    bool accepted;
  };
  // Pairs on both sides of the limits: an age of 99 or a weight of 999 passes and one more is
  // refused. The bytes 0xFF 0xFF must be read as a signed -1 and not as 65535, though either
  // reading is out of range for a rating.
  const AnswerCase answerCases[] = {
      {"figure's age 99", 1, 1, 99, 0, true},       {"figure's age 100", 1, 1, 100, 0, false},
      {"weight 999", 2, 2, 0xE7, 0x03, true},       {"weight 1000", 2, 2, 0xE8, 0x03, false},
      {"school 100", 2, 3, 100, 0, false},          {"race code 6", 1, 4, 6, 0, false},
      {"marital code 6", 2, 5, 6, 0, false},        {"rating 6", 1, 6, 6, 0, false},
      {"last rating 6", 2, 26, 6, 0, false},        {"rating -1", 2, 17, 0xFF, 0xFF, false},
      {"rating 5", 2, 17, 5, 0, true},
  };
  for (const AnswerCase& c : answerCases) {
    std::string answers(104, '\0');
    putAnswer(answers, c.drawing, c.item, c.lo, c.hi);
    DrawingAnswers out = sampleAnswers();
    const auto error = decodeAnswers(answers, out);
    EXPECT_EQ(error.ok(), c.accepted) << c.what;
    if (!c.accepted) {
      EXPECT_EQ(out, sampleAnswers()) << c.what;
    }
  }

  SubjectRecord s;
  DrawingAnswers a{};
  EXPECT_FALSE(decodeSubject(jkleeImage().substr(0, 157), s).ok());
  // Adding the character '\0' really lengthens the string by one byte, whereas adding the literal
  // "\0" would append nothing.
  EXPECT_FALSE(decodeSubject(jkleeImage() + '\0', s).ok());
  EXPECT_FALSE(decodeAnswers(std::string(103, '\0'), a).ok());
  EXPECT_FALSE(decodeAnswers(std::string(105, '\0'), a).ok());
}

TEST(DataFiles, RandomImagesDecodeOrAreRefusedWhole) {
  // A fixed seed, so a failing round comes back on the next run.
  std::mt19937 random(16);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> small(0, 8);
  for (int round = 0; round < 2000; ++round) {
    std::string subject(158, '\0');
    std::string answers(104, '\0');
    // Mostly small bytes, so that some images pass and go round again.
    for (char& c : subject) c = static_cast<char>(round % 2 ? byte(random) : small(random));
    // One round in three uses arbitrary bytes. In the others the odd offsets, which are the high
    // bytes, are 0 and the low bytes run from 0 to 5, so the answers stay within a rating's range.
    for (std::size_t i = 0; i < answers.size(); ++i)
      answers[i] = static_cast<char>(round % 3 == 0 ? byte(random) : i % 2 ? 0 : small(random) % 6);
    SubjectRecord s;
    // The records are compared and not the bytes, because bytes after a text are ignored when
    // decoding and need not come back.
    if (decodeSubject(subject, s).ok()) {
      SubjectRecord again;
      ASSERT_TRUE(decodeSubject(encodeSubject(s), again).ok());
      EXPECT_EQ(again, s);
    }
    DrawingAnswers a{};
    answerAt(a, 1, 1) = 7;
    if (decodeAnswers(answers, a).ok()) {
      // Answers have no ignored bytes, so an accepted image must be reproduced exactly.
      EXPECT_EQ(encodeAnswers(a), answers);
    } else {
      EXPECT_EQ(answerAt(a, 1, 1), 7);
    }
  }
}

// Each test in a fresh current directory.
class DataFileCommands : public ::testing::Test {
 protected:
  // Declared before the member below, which needs its path; members are destroyed in reverse, so
  // the directory object outlives the one that entered it.
  test_support::TempDir tmp{"pellivar-data"};
  test_support::CurrentDirectory inside{tmp.path()};
};

TEST_F(DataFileCommands, SaveWritesBothFilesAndLoadReadsThemBack) {
  TestData data;
  data.subject = jklee();
  data.drawingAnswers = sampleAnswers();
  ASSERT_TRUE(saveData(data).ok());
  EXPECT_EQ(tmp.read("JKLEE.PLV"), jkleeImage());
  EXPECT_EQ(tmp.read("JKLEE.PL2"), sampleAnswersImage());

  TestData loaded;
  ASSERT_TRUE(loadData("JKLEE.PLV", loaded).ok());
  EXPECT_EQ(loaded, data);
}

TEST_F(DataFileCommands, SavingWithoutNameOrSexUsesNonameAndMale) {
  TestData data;
  answerAt(data.drawingAnswers, 2, 9) = 3;
  ASSERT_TRUE(saveData(data).ok());
  // saveData writes the substitutes into the caller's record as well as into the file.
  EXPECT_EQ(data.subject.name, "NONAME");
  EXPECT_EQ(data.subject.sex, "M");
  EXPECT_EQ(tmp.read("NONAME.PLV").size(), 158u);
  EXPECT_EQ(tmp.read("NONAME.PL2").size(), 104u);
  EXPECT_EQ(tmp.read("NONAME.PLV").substr(0, 2), std::string("\1M", 2));
  // Item 9 of the male drawing: 52 bytes of female answers, then 2 * (9 - 1) = 16.
  EXPECT_EQ(tmp.read("NONAME.PL2")[52 + 16], 3);
}

TEST_F(DataFileCommands, ANameThatIsNoPlainFileNameIsNotSaved) {
  for (const char* name : {"a/b", "..", "."}) {
    TestData data;
    data.subject.name = name;
    EXPECT_FALSE(saveData(data).ok()) << name;
  }
  EXPECT_TRUE(fs::is_empty(tmp.path()));
}

TEST_F(DataFileCommands, AFailedSaveLeavesTheEarlierPairWhole) {
  TestData data;
  data.subject = jklee();
  tmp.write("JKLEE.PL2", sampleAnswersImage());
  fs::create_directory("JKLEE.PLV");  // the subject file cannot be written
  // Makes the new answers differ from the stored ones, so an answer file replaced before the
  // subject file failed would show.
  answerAt(data.drawingAnswers, 1, 7) = 2;
  EXPECT_FALSE(saveData(data).ok());
  EXPECT_EQ(tmp.read("JKLEE.PL2"), sampleAnswersImage());
}

TEST_F(DataFileCommands, TheAnswerFileIsTheOneNamedInside) {
  tmp.write("JKLEE.PL2", sampleAnswersImage());
  fs::create_directory("copies");
  tmp.write("copies/OTHER.PLV", jkleeImage());
  // A decoy of unanswered items beside the chosen file. Loading goes by the name stored in the
  // record, JKLEE, and looks in the current directory.
  tmp.write("copies/OTHER.PL2", std::string(104, '\0'));
  TestData loaded;
  ASSERT_TRUE(loadData("copies/OTHER.PLV", loaded).ok());
  EXPECT_EQ(loaded.subject.name, "JKLEE");
  EXPECT_EQ(loaded.drawingAnswers, sampleAnswers());
}

TEST_F(DataFileCommands, AnAgeTheStartupFieldCannotTakeIsRefused) {
  tmp.write("JKLEE.PL2", sampleAnswersImage());
  // An age of 0 is one not entered and is let through; 3 and 4 stand on either side of the lowest
  // age accepted otherwise.
  const struct {
    int age;
    bool taken;
  } cases[] = {{0, true}, {3, false}, {4, true}, {99, true}};
  for (const auto& c : cases) {
    std::string image = jkleeImage();
    putWord(image, 2, static_cast<unsigned>(c.age), 0);
    tmp.write("JKLEE.PLV", image);
    TestData data;
    data.subject.name = "KEEP";
    const auto error = loadData("JKLEE.PLV", data);
    EXPECT_EQ(error.ok(), c.taken) << c.age;
    EXPECT_EQ(data.subject.name, c.taken ? "JKLEE" : "KEEP") << c.age;
  }
}

TEST_F(DataFileCommands, ABrokenPairChangesNothing) {
  struct Case {
    const char* what;
    std::string subject;  // JKLEE.PLV ("" = none)
    std::string answers;  // JKLEE.PL2 ("" = none)
  };
  std::string badRating(104, '\0');
  putAnswer(badRating, 2, 20, 7);
  std::string slashName = jkleeImage();
  putText(slashName, 4, "in/X");
  std::string dotsName = jkleeImage();
  putText(dotsName, 4, "..");
  const Case cases[] = {
      {"no subject file", "", sampleAnswersImage()},
      {"no answer file", jkleeImage(), ""},
      {"short subject file", jkleeImage().substr(0, 157), sampleAnswersImage()},
      {"long subject file", jkleeImage() + "x", sampleAnswersImage()},
      {"short answer file", jkleeImage(), sampleAnswersImage().substr(0, 103)},
      {"long answer file", jkleeImage(), sampleAnswersImage() + "xy"},
      {"damaged answer file", jkleeImage(), badRating},
      {"name with a slash", slashName, sampleAnswersImage()},
      {"name ..", dotsName, sampleAnswersImage()},
  };
  fs::create_directory("in");
  // A valid answer file where the slashed name would lead, so that case can fail only because the
  // name itself is refused.
  tmp.write("in/X.PL2", sampleAnswersImage());
  for (const Case& c : cases) {
    // Clears the previous case's pair, or a case without one of the files would find the old one.
    fs::remove("JKLEE.PLV");
    fs::remove("JKLEE.PL2");
    if (!c.subject.empty()) tmp.write("JKLEE.PLV", c.subject);
    if (!c.answers.empty()) tmp.write("JKLEE.PL2", c.answers);
    TestData data;
    data.subject.name = "KEEP";
    answerAt(data.drawingAnswers, 1, 6) = 3;
    const TestData before = data;
    const auto error = loadData("JKLEE.PLV", data);
    ASSERT_FALSE(error.ok()) << c.what;
    // The message must stay on a single line.
    EXPECT_EQ(error.error().find('\n'), std::string::npos) << c.what;
    EXPECT_EQ(data, before) << c.what;
  }
  fs::create_directory("DIR.PLV");
  TestData data;
  EXPECT_FALSE(loadData("DIR.PLV", data).ok());
}

TEST(DataFiles, TheAnswerFileNameComesFromTheLastDot) {
  struct Case {
    const char* chosen;
    const char* answer;  // nullptr = none
  };
  // Only a dot in the last path component counts, so dir.x/NOEXT has no answer file. The stem
  // keeps its case while the new extension is always in capitals.
  const Case cases[] = {
      {"JKLEE.PLV", "JKLEE.PL2"},
      {"jklee.plv", "jklee.PL2"},
      {"old.v2/JKLEE.PLV", "old.v2/JKLEE.PL2"},
      {"./A.B.PLV", "./A.B.PL2"},
      {"dir.x/NOEXT", nullptr},
  };
  for (const Case& c : cases) {
    const auto answer = answerPathFor(c.chosen);
    if (c.answer)
      EXPECT_EQ(answer, std::optional<std::string>(c.answer)) << c.chosen;
    else
      EXPECT_EQ(answer, std::nullopt) << c.chosen;
  }
}

TEST_F(DataFileCommands, RemoveDeletesBothFilesOfTheChosenSubject) {
  fs::create_directory("old.v2");
  tmp.write("old.v2/JKLEE.PLV", jkleeImage());
  tmp.write("old.v2/JKLEE.PL2", sampleAnswersImage());
  // The file that would be deleted if the path were cut at its first dot instead of its last.
  tmp.write("old.PL2", "not to be touched");
  ASSERT_TRUE(removeData("old.v2/JKLEE.PLV").ok());
  EXPECT_FALSE(tmp.exists("old.v2/JKLEE.PLV"));
  EXPECT_FALSE(tmp.exists("old.v2/JKLEE.PL2"));
  EXPECT_TRUE(tmp.exists("old.PL2"));

  EXPECT_FALSE(removeData("GONE.PLV").ok());
  tmp.write("ODD.PL2", "x");
  // Swapping the extension would give this same file, so the refusal has to come before anything
  // is deleted.
  EXPECT_FALSE(removeData("ODD.PL2").ok());  // no subject file to derive from
  EXPECT_TRUE(tmp.exists("ODD.PL2"));
}

}  // namespace
}  // namespace pellivar
