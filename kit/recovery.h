#pragma once
// The recovery copy: while the data in memory differ from what was last
// saved, loaded or cleared, a hidden file in the data directory holds them
// in the program's own file format(s), so a dropped terminal, a kill or a
// power cut loses at most the last second of typing. The next start of the
// same program takes up a copy whose instance is no longer running.
//
// A program hooks it in with a few calls:
//   recovery.start(console, hooks)   after the title, before its main loop
//   recovery.keepUnsaved()           before a clear or a load replaces the data
//   recovery.settled()               after a successful save, a load, a clear
//   recovery.discard()               on its quit
// and turns it on in main() for the screens only, so the command line and
// tests that do not ask for it never touch a copy.
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"
#include "kit/core/kept.h"
#include "kit/core/messages.h"
#include "kit/core/recovery.h"
#include "platform/console.h"

namespace textkit {
class FormEngine;
}

namespace kit {

// What the copy needs from the program, as functions over its own state.
struct RecoveryHooks {
  // The data in memory as the program's data file(s) would hold them, one
  // string per file.
  std::function<recovery::Parts()> snapshot;
  // The same without what is being typed, as the data themselves hold them:
  // what a save, a load or a clear has just left, while a form's field may
  // still show what was there before (none: the snapshot).
  std::function<recovery::Parts()> stored;
  // Takes the parts of a copy into memory as a load would, all or nothing:
  // why they were refused when they were (memory then unchanged).
  std::function<common::Result<void>(const recovery::Parts&)> restore;
  // The subject's name, for the line that offers the copy.
  std::function<std::string()> subject;
  // Where data in memory that were never saved go when a quit, a clear or a
  // load discards them (none: nowhere), and the files a save would write
  // of them now, names and bytes.
  const KeptCopies* kept = nullptr;
  std::function<std::vector<KeptCopies::File>()> keptFiles;
  // The key that saves the data.
  std::string saveKey = "F3";
  // The program's message style, and how it shows a line in its message
  // window (waiting for a key, then putting back what it covered).
  MessageStyle style{"", "  Press a Key", 76};
  std::function<void(platform::Console&, std::string_view line)> show;
};

// A snapshot for a program whose forms edit its data in place: what `take`
// reads, with the field being typed in stored while a form runs (`engine`
// set), so that the copy holds what the screen shows.
std::function<recovery::Parts()> formSnapshot(textkit::FormEngine* const& engine,
                                              std::function<recovery::Parts()> take);

class Recovery {
 public:
  using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;
  using WallClock = std::function<std::time_t()>;
  // Whether files can be made in a directory: 0, or the errno why not.
  using FolderCheck = std::function<int(const std::string& directory)>;

  // Off: every call does nothing.
  Recovery() = default;
  // The copies of `program` in `directory` ("" = the current directory).
  // The clocks and the folder check are for tests.
  Recovery(std::string program, std::string directory, SteadyClock steady = {}, WallClock wall = {},
           FolderCheck writable = {});

  bool on() const { return state_ != nullptr; }

  // From here on the copy follows the data: it is brought up to date at
  // quiet moments of `console` (no key waiting), at most once a second, and
  // from a fatal signal before the terminal is given back. First, before
  // any typing, it says when the folder is read-only (so nothing can be
  // saved there, nor a copy kept), and a copy left by an instance no longer
  // running is taken up into memory through the hooks and announced; damaged
  // ones are set aside and reported in one line. A copy that cannot be
  // written later is told once, in a notice that takes no key.
  void start(platform::Console& console, RecoveryHooks hooks);
  // The data in memory are about to be replaced (a clear, a load): when
  // they differ from what was last saved or loaded, they are kept first. A
  // copy that cannot be kept is said in one line; the action goes ahead.
  void keepUnsaved();
  // The data in memory are now what a file holds or what a clear leaves:
  // the copy goes.
  void settled();
  // The examiner quit: data not saved are kept (the recovery copy turned
  // into a kept copy), and the copy goes. Where they could not be kept the
  // recovery copy stays, to be taken up by the next start.
  void discard();

  // This instance's copy, relative to the data directory ("" before one was
  // needed): for tests.
  std::string copyFileName() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace kit
