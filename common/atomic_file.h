#pragma once
// Whole-file reads and atomic writes for the programs' data files.
#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace common {

// Instrument-text files and dictionaries are a few kilobytes; anything far
// larger is not one.
inline constexpr std::size_t kTextFileCap = 64 * 1024;

// Who replaces a file: an effective user and the groups it is in.
struct Writer {
  uid_t uid = 0;
  gid_t gid = 0;
  std::vector<gid_t> groups;
  static Writer self();  // this process
};

// Whether `writer` may replace a file of `mode` owned by `owner`:`group`. A
// rename would replace any file of a folder it may write, so the file's own
// write bit for the writer's class (owner, group or others) decides, as the
// file picker's "R" shows it. The superuser may replace a file that any
// class may write, and none without a write bit at all.
bool mayReplace(mode_t mode, uid_t owner, gid_t group, const Writer& writer);

// Writes `bytes` to `path` through a temporary file in the same directory
// (".NAME.EXT.tmpPID-XXXXXX", PID the writer's process number), flushed and
// renamed over the target, so a reader never sees half a file and a failed
// save leaves the earlier file whole. A file this process may not replace
// (mayReplace) is refused as read-only; a replaced file keeps its mode.
Result<void> writeFileAtomic(const std::string& path, std::string_view bytes);

// The writer's process number when `name` is one of writeFileAtomic's
// temporaries, else nothing.
std::optional<long> temporaryWriter(std::string_view name);

// Removes the temporaries that writes in `directory` ("" the current one)
// left behind when their writer was killed in the middle: those of this
// user whose process is gone, untouched for a minute (a writer on another
// machine sharing the folder is not known here). Returns how many went.
int removeAbandonedTemporaries(const std::string& directory);

// Reads a whole regular file of at most `maxBytes` bytes: the one way every
// program reads a file, so that a FIFO, a device or a huge stray file can
// neither block nor exhaust memory. Special files are opened without
// blocking and refused; a longer file is refused after reading `maxBytes`+1
// bytes.
Result<std::string> readWholeFile(const std::string& path, std::size_t maxBytes);

// Removes a file.
Result<void> removeFile(const std::string& path);

// Told of the data files a command replaces (writeFileAtomic over a regular
// file) and removes (removeFile) while it watches: how a save or a remove
// keeps a copy of what it discards without each caller naming its files.
class FileWatcher {
 public:
  virtual ~FileWatcher() = default;
  // `path`, a regular file, is about to be replaced.
  virtual void replacing(const std::string& path) = 0;
  // `path` is to be removed: true when the watcher has moved it away itself
  // (the removal then succeeded), false to let it be deleted.
  virtual bool removing(const std::string& path) = 0;
};
// Sets the watcher (nullptr for none) and returns the one before.
FileWatcher* watchFiles(FileWatcher* watcher);

// True when `name` names a file in the current directory and nothing else:
// not empty, no "/", not "." or "..".
bool isPlainFileName(std::string_view name);

}  // namespace common
