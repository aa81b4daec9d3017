#pragma once
// The recovery copy's pure pieces: its file names, its file format, when to
// write it, which copy left behind to take up, and the lines that tell the
// examiner about it. The file system, the locks and the screen are in
// kit/recovery.h.
#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/messages.h"

namespace kit::recovery {

// The data as the program's data file(s) hold them, one string per file.
using Parts = std::vector<std::string>;

// ---- names: hidden (a leading ".") so the file picker never lists them,
// and one set per running instance ("4242", or "4242-2" when that is taken).

std::string copyName(std::string_view program, std::string_view instance);     // ".halvex-4242.recovery"
std::string lockName(std::string_view program, std::string_view instance);     // ".halvex-4242.lock"
std::string damagedName(std::string_view program, std::string_view instance);  // ".halvex-4242.damaged"
// The instance a file name is the copy (or the lock) of, for `program`;
// nothing when it is not one of its copies (locks).
std::optional<std::string> instanceOfCopy(std::string_view program, std::string_view fileName);
std::optional<std::string> instanceOfLock(std::string_view program, std::string_view fileName);

// ---- the file: a header naming the program, when the copy was written, the
// parts with their lengths, and a checksum over all of it.

struct Copy {
  std::int64_t writtenAt = 0;  // seconds since 1970
  Parts parts;
};

// Far more than any program's data files together.
inline constexpr std::size_t kCopyCap = 256 * 1024;

std::string encodeCopy(std::string_view program, const Copy& copy);
// The copy in `bytes`, checked whole: the header, every length, the
// checksum and nothing after it. Nothing and `error` when any is wrong.
std::optional<Copy> decodeCopy(std::string_view program, std::string_view bytes, std::string& error);

// ---- when to write

class Schedule {
 public:
  using Clock = std::chrono::steady_clock;
  explicit Schedule(std::chrono::milliseconds interval = std::chrono::seconds(1)) : interval_(interval) {}

  // The data are now what a file holds (after a start, save, load or clear):
  // no copy is needed until they change.
  void settle(Parts data) { baseline_ = std::move(data); }
  bool dirty(const Parts& data) const { return data != baseline_; }

  enum class Step { None, Write, Remove };
  struct Decision {
    Step step = Step::None;
    int againMs = -1;  // when nothing is done now: ask again after this long (-1: not before a change)
  };
  // At a quiet moment with `data` in memory: write when they differ from the
  // settled data and from the copy, at most once per interval; remove a copy
  // the data no longer need.
  Decision atQuietMoment(const Parts& data, Clock::time_point now) const;

  // What became of the step: written (the copy now holds `data`), a failed
  // attempt (the interval counts from it too), removed.
  void written(const Parts& data, Clock::time_point now) {
    onDisk_ = data;
    lastAttempt_ = now;
  }
  void failed(Clock::time_point now) { lastAttempt_ = now; }
  void removed() { onDisk_.reset(); }
  bool hasCopy() const { return onDisk_.has_value(); }

 private:
  std::chrono::milliseconds interval_;
  Parts baseline_;
  std::optional<Parts> onDisk_;
  std::optional<Clock::time_point> lastAttempt_;
};

// ---- which copy to take up

struct FoundCopy {
  std::string instance;
  std::int64_t modified = 0;  // seconds since 1970
};
// The copies that may be taken up, the newest first: those of instances
// that are not running. `running` is asked only about copies found.
std::vector<FoundCopy> staleCopies(std::vector<FoundCopy> found, const std::function<bool(const std::string&)>& running);

// ---- what the examiner is told

// "24 Dec 10:32" for the broken-down local time.
std::string whenText(const std::tm& local);
// "Unsaved data of SMITH from 24 Dec 10:32 restored:  F3 saves them" and
// the style's suffix, within the style's width: where that is too long, the
// end shortened ("restored: F3 saves"), then the subject ("..."), or left
// out; "Unsaved data from ..." without a subject. The subject is shown
// printable.
std::string offerLine(std::string_view subject, std::string_view when, std::string_view saveKey,
                      const MessageStyle& style);
// The reasons handed to failureLine: the copy could not be written (the
// cause of `error`, "Cannot write X: cause"); a copy left behind was damaged
// and set aside as `keptAs`, or could not be set aside.
std::string cannotWriteReason(std::string_view error);
std::string damagedReason(std::string_view keptAs, std::string_view why);
std::string notSetAsideReason(std::string_view copy, std::string_view error);
// The same for several copies at one start, said in one line each.
std::string damagedCountReason(std::size_t count);
std::string notSetAsideCountReason(std::size_t count, std::string_view error);

// Said once at start, before the first screen, when nothing can be written
// in the data folder (which also means no recovery copy).
inline constexpr std::string_view kReadOnlyFolder = "This folder is read-only: nothing can be saved here";
}  // namespace kit::recovery
