#pragma once
// Scripted walks through the program's screens: keys in, and for every key
// the display as it stood when the program asked for it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"
#include "platform/scripted_console.h"
#include "tolvane/app/program.h"
#include "tolvane/app/state.h"

namespace tolvane::testing {

namespace key = platform::key;

// A fresh directory under the system's temporary directory, removed after.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvane-walk-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The directory with a trailing "/", as the program state takes it.
  std::string slashed() const { return path_.string() + "/"; }
  std::string file(std::string_view name) const { return (path_ / std::string(name)).string(); }

  void write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(file(name), std::ios::binary);
    out << bytes;
  }
  std::string read(std::string_view name) const {
    std::ifstream in(file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool exists(std::string_view name) const { return std::filesystem::exists(path_ / std::string(name)); }

 private:
  std::filesystem::path path_;
};

struct Walk {
  TempDir dir;
  platform::ScriptedConsole console;
  ProgramState state;
  std::vector<platform::Screen> seen;  // [i]: the display when key i was asked for
  std::size_t scripted = 0;

  Walk() {
    console.onKey([this](const platform::Screen& s, int) { seen.push_back(s); });
    prepareState(console, state);
    state.directory = dir.slashed();
    state.printer = platform::Printer(dir.file("LPT1.PRN"));
  }

  // Appends keys; returns the index of the first of them.
  std::size_t press(std::initializer_list<int> keys) {
    const std::size_t first = scripted;
    console.keys(keys);
    scripted += keys.size();
    return first;
  }
  std::size_t type(std::string_view text) {
    const std::size_t first = scripted;
    console.type(text);
    scripted += text.size();
    return first;
  }

  // Runs the main loop; the script must end with the key that quits.
  void run() {
    runMainLoop(console, state);
    EXPECT_EQ(console.keysLeft(), 0u) << "the program ended before the script did";
  }

  const platform::Screen& at(std::size_t i) const { return seen.at(i); }
  std::string rowAt(std::size_t i, int row) const { return platform::screenRow(seen.at(i), row); }
  // Bytes of the display (code page 437) when key i was asked for.
  std::string textAt(std::size_t i, int col, int row, int length) const {
    return seen.at(i).text(row, col, length);
  }

  int beeps() const {
    int n = 0;
    for (const auto& t : console.tones())
      if (t.hertz == 750 && t.milliseconds == 150) ++n;
    return n;
  }
};

// Field id of story s, position k.
inline int fieldId(int s, int k) { return 27 * (s - 1) + k; }

// The fill character shown in an empty input position.
inline const std::string kEmpty = "\xFA";

}  // namespace tolvane::testing
