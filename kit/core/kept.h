#pragma once
// Kept copies: before a key discards, replaces or removes a subject, what
// would be lost goes into kept/YYYY-MM-DD_HHMMSS_PID/ beside the subjects'
// files, in the program's own file format and under the files' own names,
// so that the usual file picker loads it back. A copy that cannot be kept
// never stops the action: it goes ahead, and one line says why no copy was
// kept.
//
// A program keeps copies in two ways:
//   kit::Keeping keeping(io.kept);   around a save or a remove: when a
//   ... save or remove ...           file it replaces gets other bytes, all
//   keeping.finish()                 it replaced are kept (a pair stays
//                                    whole), those it removes moved in
//   hooks.kept = &io.kept            for the recovery copy, which keeps the
//                                    data in memory on a quit, a clear or a
//                                    load over unsaved data
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/atomic_file.h"
#include "common/result.h"

namespace kit {

// Set (to anything but the empty text), no copies are kept: for a folder
// whose policy forbids them.
inline constexpr const char* kKeepingOffVariable = "NO_KEPT_COPIES";

// The bounds: the newest folders kept, and how old one may get.
inline constexpr std::size_t kKeptFoldersMax = 200;
inline constexpr int kKeptDaysMax = 90;

// The kept/ folder of a data directory.
class KeptCopies {
 public:
  using WallClock = std::function<std::time_t()>;
  struct File {
    std::string name;   // as a save would name it
    std::string bytes;  // as a save would write it
  };

  // Off: nothing is kept.
  KeptCopies() = default;
  // In `directory` ("" the current one); the clock is for tests.
  explicit KeptCopies(std::string directory, WallClock wall = {});
  // The same, off when the environment switch says so.
  static KeptCopies fromEnvironment(std::string directory);

  bool on() const { return on_; }
  // True when `path` lies inside kept/ (where a remove deletes for real).
  bool holds(const std::string& path) const;

  // Writes `files` into a new dated folder; a failure says why no copy was
  // kept ("No copy kept: ...").
  common::Result<void> keep(const std::vector<File>& files) const;

  // A new dated folder: its path, or why there is none.
  common::Result<std::string> newFolder() const;
  // Removes the dated folders beyond the bounds; after a copy was kept.
  void prune() const;
  // Of these folder names in kept/, the dated ones beyond the bounds at `now`:
  // all but the newest kKeptFoldersMax, and those older than kKeptDaysMax.
  static std::vector<std::string> beyondBounds(const std::vector<std::string>& names, std::time_t now);

 private:
  bool on_ = false;
  std::string directory_;
  WallClock wall_;
};

// "No copy kept: CAUSE", the line a program shows when keeping failed.
std::string notKeptReason(const std::string& cause);

// For the length of a save or a remove: when a data file it replaces gets
// other bytes, every file it replaced is kept, those it removes are moved into kept/ (inside kept/
// itself they are deleted), all in one dated folder.
class Keeping : common::FileWatcher {
 public:
  explicit Keeping(const KeptCopies& kept);
  ~Keeping() override;
  Keeping(const Keeping&) = delete;
  Keeping& operator=(const Keeping&) = delete;

  // Stops watching and keeps what was replaced; a failure says why (some)
  // copy was not kept.
  common::Result<void> finish();

 private:
  void replacing(const std::string& path) override;
  bool removing(const std::string& path) override;
  bool folder();

  const KeptCopies& kept_;
  common::FileWatcher* before_ = nullptr;
  bool watching_ = false;
  std::map<std::string, std::string> replaced_;  // path -> the bytes it held
  std::optional<std::string> folder_;
  common::Result<void> failed_ = common::success();  // the first copy not kept, and why
  std::vector<std::string> emptied_;  // dated folders a remove inside kept/ took files from
};

}  // namespace kit
