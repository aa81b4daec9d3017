#include "platform/printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "tests/support/outcome.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

using test_support::reasonOf;

class PrinterTest : public ::testing::Test {
 protected:
  test_support::TempDir tmp_{"printer"};
  std::string dir_ = tmp_.str();
};

// A report as the programs send it: CR LF line ends, a form feed line, a NUL.
const std::string kReport = std::string("Line one\r\n\f\r\nafter\0end\r\n", 24);

TEST_F(PrinterTest, FileDestinationIsAppendedByteForByte) {
  tmp_.write("printer.out", "earlier\r\n");
  Printer p(tmp_.file("printer.out"));
  EXPECT_EQ(reasonOf(p.print(kReport)), "");
  EXPECT_EQ(reasonOf(p.print("second\r\n")), "");
  EXPECT_EQ(tmp_.read("printer.out"), "earlier\r\n" + kReport + "second\r\n");
}

TEST_F(PrinterTest, DestinationComesFromLpt1OrIsLpt1PrnInTheCurrentDirectory) {
  const char* old = getenv("LPT1");
  const std::string saved = old ? old : "";
  unsetenv("LPT1");
  EXPECT_EQ(Printer::fromEnvironment().destination(), "LPT1.PRN");
  setenv("LPT1", "", 1);
  EXPECT_EQ(Printer::fromEnvironment().destination(), "LPT1.PRN");
  setenv("LPT1", "|lp -d office", 1);
  EXPECT_EQ(Printer::fromEnvironment().destination(), "|lp -d office");
  setenv("LPT1", (dir_ + "/p.txt").c_str(), 1);
  EXPECT_EQ(Printer::fromEnvironment().destination(), dir_ + "/p.txt");
  EXPECT_EQ(Printer::fromEnvironment().limits().command, std::chrono::seconds(30));
  EXPECT_EQ(Printer::fromEnvironment({std::chrono::seconds(1), std::chrono::seconds(2)}).limits().command,
            std::chrono::seconds(2));
  if (old) setenv("LPT1", saved.c_str(), 1);
  else unsetenv("LPT1");

  // The relative default lands in the current directory.
  {
    test_support::CurrentDirectory inside(tmp_.path());
    EXPECT_EQ(reasonOf(Printer("LPT1.PRN").print("x\r\n")), "");
  }
  EXPECT_EQ(tmp_.read("LPT1.PRN"), "x\r\n");
}

TEST_F(PrinterTest, CommandDestinationGetsEachReportOnItsInput) {
  // A stub printer command: appends what it reads to a file.
  tmp_.write("stub.sh", "#!/bin/sh\ncat >> \"$1\"\n");
  fs::permissions(tmp_.file("stub.sh"), fs::perms::owner_all);
  Printer p("|" + tmp_.file("stub.sh") + " " + tmp_.file("spool"));
  EXPECT_EQ(reasonOf(p.print(kReport)), "");
  EXPECT_EQ(reasonOf(p.print("page two\r\n")), "");
  EXPECT_EQ(tmp_.read("spool"), kReport + "page two\r\n");
}

TEST_F(PrinterTest, FailuresComeBackAsReadableReasons) {
  const struct {
    const char* what;
    std::string destination;
    std::string mustMention;
  } cases[] = {
      {"a directory", dir_, "Cannot open " + dir_ + ": is a directory"},
      {"a missing folder", dir_ + "/no/such/file", "Cannot open " + dir_ + "/no/such/file: no such file"},
      {"a full device", "/dev/full", "Cannot write /dev/full: no space left on device"},
      {"a failing command", "|echo out of paper >&2; exit 3", "exit status 3"},
      {"an unknown command", "|no-such-printer-command-here", "exit status 127"},
      {"an empty command", "|", "no printer command"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string reason = reasonOf(Printer(c.destination).print(kReport));
    EXPECT_NE(reason.find(c.mustMention), std::string::npos) << reason;
  }
  // What the command said about itself and its status come first, the
  // command last, so that a message cut short for its row keeps the cause.
  tmp_.write("lp", "#!/bin/sh\necho 'lp: The printer or class does not exist.' >&2\necho more >&2\nexit 1\n");
  fs::permissions(tmp_.file("lp"), fs::perms::owner_all);
  const std::string command = tmp_.file("lp") + " -d Office_Laser_2nd_floor -o media=A4";
  EXPECT_EQ(reasonOf(Printer("|" + command).print(kReport)),
            "lp: The printer or class does not exist. (exit status 1) from printer command " + command);
  EXPECT_EQ(reasonOf(Printer("|kill -9 $$").print(kReport)), "signal 9 from printer command kill -9 $$");
}

// A command that ends well but stopped reading before the end of the report
// failed the print, and the reason says how much it took.
TEST_F(PrinterTest, CommandThatTakesPartOfTheReportFailsThePrint) {
  const std::string report(3000, 'r');
  const struct {
    const char* what;
    std::string command;
    std::string report;
    std::string reason;
  } cases[] = {
      {"a command that takes 100 bytes", "head -c 100 >/dev/null", report,
       "only 100 of the report's 3000 bytes were taken by printer command head -c 100 >/dev/null"},
      {"one that takes nothing", "exit 0", report, "only 0 of the report's 3000 bytes were taken by printer command exit 0"},
      {"more than a pipe holds, nothing taken", "exit 0", std::string(1 << 20, 'x'),
       "only 0 of the report's 1048576 bytes were taken by printer command exit 0"},
      {"a failure says so first", "head -c 100 >/dev/null; exit 4", report,
       "exit status 4 from printer command head -c 100 >/dev/null; exit 4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(reasonOf(Printer("|" + c.command).print(c.report)), c.reason);
  }
  EXPECT_EQ(reasonOf(Printer("|head -c 3000 >/dev/null").print(report)), "");
}

TEST_F(PrinterTest, ReaderThatGoesAwayIsAnErrorAndDoesNotKillTheProgram) {
  struct sigaction before {};
  sigaction(SIGPIPE, nullptr, &before);
  const std::string big(1 << 20, 'x');  // more than any pipe holds

  // A FIFO whose reader quits after ten bytes.
  const std::string fifo = tmp_.file("lpt.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::thread reader([&] {
    const int fd = ::open(fifo.c_str(), O_RDONLY);
    char ten[10];
    if (fd >= 0 && ::read(fd, ten, sizeof ten) > 0) ::close(fd);
  });
  const std::string reason = reasonOf(Printer(fifo).print(big));
  reader.join();
  EXPECT_EQ(reason, "Cannot write " + fifo + ": broken pipe");
  // SIGPIPE handling is put back as it was.
  struct sigaction after {};
  sigaction(SIGPIPE, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

// The default file is nobody's choice: a link planted in its place is
// refused. A path named in LPT1 is the user's own and may be a link.
TEST_F(PrinterTest, DefaultFileThatIsASymbolicLinkIsRefusedAndANamedLinkIsFollowed) {
  const char* old = getenv("LPT1");
  const std::string saved = old ? old : "";
  tmp_.write("elsewhere", "kept\r\n");
  test_support::CurrentDirectory inside(tmp_.path());
  fs::create_symlink(tmp_.file("elsewhere"), "LPT1.PRN");
  fs::create_symlink(tmp_.file("nothing-yet"), "dangling");
  unsetenv("LPT1");
  EXPECT_EQ(reasonOf(Printer::fromEnvironment().print(kReport)), "printer file LPT1.PRN is a symbolic link; set LPT1 to print through it");
  fs::remove("LPT1.PRN");
  fs::rename("dangling", "LPT1.PRN");
  EXPECT_EQ(reasonOf(Printer::fromEnvironment().print(kReport)), "printer file LPT1.PRN is a symbolic link; set LPT1 to print through it");
  EXPECT_FALSE(fs::exists(tmp_.file("nothing-yet")));
  EXPECT_EQ(tmp_.read("elsewhere"), "kept\r\n");

  setenv("LPT1", tmp_.file("LPT1.PRN").c_str(), 1);
  EXPECT_EQ(reasonOf(Printer::fromEnvironment().print(kReport)), "");
  EXPECT_EQ(tmp_.read("nothing-yet"), kReport);
  if (old) setenv("LPT1", saved.c_str(), 1);
  else unsetenv("LPT1");
}

// Whether process `pid` still runs; a zombie left for its parent does not.
bool running(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  const std::string stat((std::istreambuf_iterator<char>(in)), {});
  const auto name = stat.rfind(')');
  return name != std::string::npos && name + 2 < stat.size() && stat[name + 2] != 'Z';
}

// A process sent SIGKILL is gone a moment later; this waits that moment.
bool endsSoon(pid_t pid) {
  for (int i = 0; i < 200 && running(pid); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return !running(pid);
}

// Short enough to keep the suite quick, long enough for a shell to start on
// a loaded machine.
const Printer::Limits kShortLimits{std::chrono::milliseconds(1500), std::chrono::milliseconds(1500)};

TEST_F(PrinterTest, CommandThatDoesNotFinishInTimeIsStoppedWithEverythingItStarted) {
  const std::string pids = tmp_.file("pids");
  const struct {
    const char* what;
    std::string command;
    std::string report;
    const char* mustMention;
  } cases[] = {
      {"a command that sleeps, and one it left behind", "|echo $$ > " + pids + "; sleep 100 & echo $! >> " + pids + "; sleep 100",
       kReport, "printer command did not end within 1500 ms and was stopped"},
      {"a command that never ends", "|echo $$ > " + pids + "; yes", kReport, "did not end within 1500 ms"},
      {"a command that never reads", "|echo $$ > " + pids + "; exec sleep 100", std::string(1 << 20, 'x'),
       "did not take the report within 1500 ms"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(pids);
    const std::string reason = reasonOf(Printer(c.command, kShortLimits).print(c.report));
    EXPECT_NE(reason.find(c.mustMention), std::string::npos) << reason;
    std::ifstream in(pids);
    int count = 0;
    for (pid_t pid; in >> pid; ++count) EXPECT_TRUE(endsSoon(pid)) << "process " << pid << " still runs";
    EXPECT_GT(count, 0);
  }
}

// What a command left running in the background ends with the print.
TEST_F(PrinterTest, CommandsBackgroundChildrenEndWithThePrint) {
  const std::string pids = tmp_.file("pids");
  EXPECT_EQ(reasonOf(Printer("|(sleep 99 & echo $! > " + pids + "); cat >/dev/null").print(kReport)), "");
  std::ifstream in(pids);
  pid_t pid = 0;
  ASSERT_TRUE(in >> pid);
  EXPECT_TRUE(endsSoon(pid)) << "process " << pid << " still runs";
}

TEST_F(PrinterTest, FifoThatIsNotReadInTimeFailsAndOneThatIsReadGetsTheReport) {
  const std::string fifo = tmp_.file("lpt.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const Printer p(fifo, kShortLimits);

  std::string reason = reasonOf(p.print(kReport));  // nobody has it open
  EXPECT_NE(reason.find("nothing read printer"), std::string::npos) << reason;
  EXPECT_NE(reason.find("within 1500 ms"), std::string::npos) << reason;

  // Opened for reading but never read: more than the FIFO holds cannot go in.
  const int idle = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(idle, 0);
  reason = reasonOf(p.print(std::string(1 << 20, 'x')));
  ::close(idle);
  EXPECT_NE(reason.find("did not take the report within 1500 ms"), std::string::npos) << reason;

  // A reader that comes a little late and reads it all.
  std::string got;
  std::thread reader([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(fifo, std::ios::binary);
    got.assign(std::istreambuf_iterator<char>(in), {});
  });
  EXPECT_EQ(reasonOf(p.print(kReport)), "");
  reader.join();
  EXPECT_EQ(got, kReport);
}

}  // namespace
}  // namespace platform
