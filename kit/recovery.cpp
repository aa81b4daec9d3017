#include "kit/recovery.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "common/atomic_file.h"
#include "kit/core/paths.h"
#include "kit/title.h"
#include "platform/run.h"
#include "textkit/form.h"

namespace kit {
namespace {

using recovery::Parts;
using recovery::Schedule;

// ---- what the fatal-signal handler writes: prepared on the main path,
// read in the handler with async-signal-safe calls only. The main path fills
// the buffer the handler is not pointed at, then points it there.
struct SignalCopy {
  static constexpr std::size_t kPath = 4096;
  char copyPath[kPath] = {};
  char tempPath[kPath + 8] = {};
  std::vector<char> buffer[2];
  // -1 nothing to do, 0 or 1 the buffer to write, 2 remove the copy.
  volatile sig_atomic_t ready = -1;
};
SignalCopy gSignal;
const void* gOwner = nullptr;  // the instance whose copy the handler writes
constexpr sig_atomic_t kNothing = -1;
constexpr sig_atomic_t kRemove = 2;

void writeCopyFromSignal() {
  const sig_atomic_t which = gSignal.ready;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  if (which == kRemove) {
    ::unlink(gSignal.copyPath);
    return;
  }
  if (which != 0 && which != 1) return;
  const std::vector<char>& bytes = gSignal.buffer[which];
  const int fd = ::open(gSignal.tempPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  const bool whole = done == bytes.size() && ::fsync(fd) == 0;
  ::close(fd);
  // A copy cut short must not replace a whole one.
  if (whole)
    ::rename(gSignal.tempPath, gSignal.copyPath);
  else
    ::unlink(gSignal.tempPath);
}

bool copyInto(char* to, std::size_t room, const std::string& from) {
  if (from.size() + 1 > room) return false;
  std::memcpy(to, from.c_str(), from.size() + 1);
  return true;
}

std::int64_t modifiedSeconds(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? static_cast<std::int64_t>(st.st_mtime) : 0;
}

bool exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// Whether files can be made in `directory`: 0, or why not.
int folderCheck(const std::string& directory) {
  const char* dir = directory.empty() ? "." : directory.c_str();
  struct stat st {};
  if (::stat(dir, &st) != 0) return errno;
  if (!S_ISDIR(st.st_mode)) return ENOTDIR;
  return ::faccessat(AT_FDCWD, dir, W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// Ten digits no one can foresee, for an instance whose own number is taken.
std::string unforeseeable() {
  std::random_device random;
  const std::uint64_t n = (static_cast<std::uint64_t>(random()) << 32 | random()) % 10000000000ull;
  std::string digits = std::to_string(n);
  return std::string(10 - digits.size(), '0') + digits;
}

// A console that shows a message to nobody: the program's own message
// window is drawn on a copy of the display, taken as it stands when the
// window asks for its key, and the key it gets is none of the examiner's.
class Rehearsal : public platform::Console {
 public:
  explicit Rehearsal(platform::Console& real) : colour_(real.isColour()), today_(real.today()) {
    screen_ = real.screen();
  }
  std::optional<platform::Screen> shown;

  bool keyPressed() override { return true; }
  void flushKeys() override {}
  void sound(int) override {}
  void noSound() override {}
  bool isColour() const override { return colour_; }
  platform::Date today() const override { return today_; }

 protected:
  void present() override {}
  int nextKey() override {
    if (!shown) shown = screen_;
    return ' ';
  }
  void wait(int) override {}

 private:
  bool colour_;
  platform::Date today_;
};

// How long the examiner may look at a notice before it is drawn again
// (it stays until a key anyway).
constexpr int kNoticeWaitMs = 60000;

}  // namespace

struct Recovery::State {
  std::string program;
  std::string directory;
  SteadyClock steady;
  WallClock wall;
  FolderCheck writable;
  RecoveryHooks hooks;
  platform::Console* console = nullptr;
  Schedule schedule;
  bool started = false;
  bool told = false;       // the one "cannot write" message was shown
  std::string instance;    // claimed when the data first needed a copy
  int lockFd = -1;
  std::string claimError;  // why no instance could be claimed
  Parts shown;             // the data as the display last shown holds them
  Parts prepared;          // the data the prepared copy holds
  bool preparedDirty = false;
  std::string preparedBytes;
  int active = -1;         // the signal buffer last filled
  bool signalHolds = false;  // the handler's buffer and step are those of `prepared`

  ~State();

  std::string path(std::string_view name) const { return inDirectory(directory, name); }
  std::string copyPath() const { return path(recovery::copyName(program, instance)); }

  // The lock of `inst`'s files, taken without waiting.
  struct Lock {
    bool running = false;  // held by a running instance, or cannot be told apart from one
    int fd = -1;           // held now (-1 in a directory where no lock file can be made)
    int error = 0;
  };
  Lock tryLock(const std::string& inst, bool create) const;
  bool claim(const std::string& takingUp = {});
  bool take(const std::string& inst, int fd);
  void prepare(const Parts& data);
  void atShow();
  int atQuietMoment(platform::Console& console);
  void removeCopy();
  bool keepUnsaved();
  void takeUp(platform::Console& console);
  // A line at start, waiting for its key like any message; the title's
  // prompt goes first, so that one prompt waits.
  void say(platform::Console& console, const std::string& line) const {
    if (!hooks.show) return;
    clearTitlePrompt(console.screen());
    hooks.show(console, line);
  }
  void tell(platform::Console& console, const std::string& reason) const { say(console, failureLine(reason, hooks.style)); }
  // A line while the examiner types: in the program's message window, but
  // waiting for nothing. It stands until the next key, which goes on to
  // the screen as if it had not been there.
  void pass(platform::Console& console, const std::string& reason) const;
};

Recovery::State::Lock Recovery::State::tryLock(const std::string& inst, bool create) const {
  const std::string lock = path(recovery::lockName(program, inst));
  const int fd = ::open(lock.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0), 0666);
  if (fd < 0) {
    const int err = errno;
    // No lock file: its instance ended (a clean end removes it); a new one
    // guards the take-up. Where none can be made, no instance could have
    // kept a copy up to date either.
    if (err == ENOENT && !create) return tryLock(inst, true);
    if (create && (err == EACCES || err == EROFS || err == EPERM) && !exists(lock)) return Lock{false, -1, err};
    return Lock{true, -1, err};
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    return Lock{true, -1, err};
  }
  return Lock{false, fd, 0};
}

bool Recovery::State::claim(const std::string& takingUp) {
  if (!instance.empty()) return true;
  const std::string pid = std::to_string(::getpid());
  const Lock own = tryLock(pid, true);
  if (own.fd >= 0) {
    // A copy left under this name by an earlier instance is not ours to overwrite.
    if (pid == takingUp || !exists(path(recovery::copyName(program, pid)))) return take(pid, own.fd);
    ::close(own.fd);
  } else if (!own.running) {
    claimError = "Cannot write " + recovery::copyName(program, pid) + ": " + std::strerror(own.error);
    return false;
  }
  // The process number is taken: by a running instance, a copy left
  // behind, or a name someone planted there (a folder, a link, a file of
  // theirs). A new name no one could have foreseen, made new, is this
  // instance's alone.
  for (int n = 0; n < 8; ++n) {
    const std::string inst = pid + "-" + unforeseeable();
    const int fd = ::open(path(recovery::lockName(program, inst)).c_str(),
                          O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      claimError = "Cannot write " + recovery::copyName(program, inst) + ": " + std::strerror(errno);
      return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && !exists(path(recovery::copyName(program, inst)))) return take(inst, fd);
    ::close(fd);
  }
  claimError = "Cannot write a recovery copy: every name for it is taken";
  return false;
}

bool Recovery::State::take(const std::string& inst, int fd) {
  instance = inst;
  lockFd = fd;
  claimError.clear();
  // One instance per process answers for the signal handler.
  const std::string copy = copyPath();
  if (gOwner == nullptr && copyInto(gSignal.copyPath, sizeof gSignal.copyPath, copy) &&
      copyInto(gSignal.tempPath, sizeof gSignal.tempPath, copy + ".signal")) {
    gOwner = this;
    gSignal.ready = kNothing;
    platform::setFatalSignalStep(writeCopyFromSignal);
  }
  return true;
}

void Recovery::State::pass(platform::Console& console, const std::string& reason) const {
  if (!hooks.show) return;
  const MessageStyle waitingForNothing{hooks.style.prefix, "", hooks.style.width};
  Rehearsal rehearsal(console);
  hooks.show(rehearsal, failureLine(reason, waitingForNothing));
  if (!rehearsal.shown) return;
  const platform::Screen before = console.screen();
  console.screen() = *rehearsal.shown;
  console.refresh();
  while (!console.waitForKey(kNoticeWaitMs)) {
  }
  console.screen() = before;
  console.refresh();
}

void Recovery::State::prepare(const Parts& data) {
  const bool dirty = schedule.dirty(data);
  if (dirty != preparedDirty || (dirty && data != prepared)) {
    preparedDirty = dirty;
    prepared = data;
    preparedBytes =
        dirty ? recovery::encodeCopy(program, recovery::Copy{static_cast<std::int64_t>(wall()), data}) : std::string();
    signalHolds = false;
  }
  if (gOwner != this || signalHolds) return;
  if (!dirty) {
    gSignal.ready = schedule.hasCopy() ? kRemove : kNothing;
  } else {
    const int next = active == 0 ? 1 : 0;
    gSignal.buffer[next].assign(preparedBytes.begin(), preparedBytes.end());
    // The buffer is whole before the handler is pointed at it.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    gSignal.ready = next;
    active = next;
  }
  signalHolds = true;
}

void Recovery::State::removeCopy() {
  if (!schedule.hasCopy()) return;
  (void)common::removeFile(copyPath());  // a copy left over is taken up, or set aside, next time
  schedule.removed();
  signalHolds = false;
}

bool Recovery::State::keepUnsaved() {
  if (!started || !hooks.kept || !hooks.keptFiles) return true;
  if (!schedule.dirty(hooks.snapshot())) return true;
  const common::Result<void> kept = hooks.kept->keep(hooks.keptFiles());
  if (!kept.ok() && console) tell(*console, kept.error());
  return kept.ok();
}

void Recovery::State::atShow() {
  shown = hooks.snapshot();
  // After a failed claim, the next try waits for the next write, at most
  // once a second, instead of costing system calls at every key.
  if (claimError.empty() && schedule.dirty(shown)) claim();
  prepare(shown);
}

// The console's quiet turns come right after the display was shown, with no
// program code run between: the data are those atShow() took.
int Recovery::State::atQuietMoment(platform::Console& console) {
  const Parts& data = shown;
  const auto now = steady();
  const Schedule::Decision d = schedule.atQuietMoment(data, now);
  if (d.step == Schedule::Step::Remove) {
    removeCopy();
    prepare(data);
  } else if (d.step == Schedule::Step::Write) {
    const common::Result<void> written = claim() ? common::writeFileAtomic(copyPath(), preparedBytes)
                                                 : common::Result<void>(common::failure(claimError));
    if (written.ok()) {
      schedule.written(data, now);
    } else {
      schedule.failed(now);
      if (!told) {
        told = true;
        pass(console, recovery::cannotWriteReason(written.error()));
      }
    }
  }
  return d.againMs;
}

void Recovery::State::takeUp(platform::Console& console) {
  std::vector<recovery::FoundCopy> found;
  // Read straight from the directory, one name at a time: only dot files
  // can be copies or locks, so the subjects' own files cost a byte compare.
  if (DIR* d = ::opendir(directory.empty() ? "." : directory.c_str())) {
    while (const dirent* e = ::readdir(d)) {
      const std::string_view name = e->d_name;
      if (name.front() != '.') continue;
      if (const std::optional<std::string> inst = recovery::instanceOfCopy(program, name)) {
        struct stat st {};
        if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
          found.push_back({*inst, modifiedSeconds(path(name))});
      }
      // A lock left by a killed instance that had no copy guards nothing.
      if (const std::optional<std::string> inst = recovery::instanceOfLock(program, name))
        if (!exists(path(recovery::copyName(program, *inst))))
          if (const Lock lock = tryLock(*inst, false); lock.fd >= 0) {
            ::unlink(path(name).c_str());
            ::close(lock.fd);
          }
    }
    ::closedir(d);
  }
  // Each stale copy stays locked while it is looked at, so that another
  // instance starting now leaves it alone.
  std::map<std::string, int> locks;
  const std::vector<recovery::FoundCopy> stale = recovery::staleCopies(found, [&](const std::string& inst) {
    const Lock lock = tryLock(inst, false);
    if (lock.fd >= 0) locks[inst] = lock.fd;
    return lock.running;
  });
  // Damaged copies are said once, in one line however many there are, then
  // the copy taken up.
  std::vector<std::string> setAside, leftAlone;
  std::string leftBecause;
  std::optional<std::string> offer;
  for (const recovery::FoundCopy& f : stale) {
    const std::string name = recovery::copyName(program, f.instance);
    std::string why;
    const common::Result<std::string> bytes = common::readWholeFile(path(name), recovery::kCopyCap);
    if (!bytes.ok()) why = bytes.error();
    std::optional<recovery::Copy> copy;
    if (bytes.ok()) copy = recovery::decodeCopy(program, *bytes, why);
    if (copy && hooks.restore)
      if (const common::Result<void> restored = hooks.restore(copy->parts); !restored.ok()) {
        why = restored.error();
        copy.reset();
      }
    if (!copy) {
      // Set aside under a name that says so, never deleted.
      std::string keptAs = recovery::damagedName(program, f.instance);
      for (int n = 2; exists(path(keptAs)) && n < 100; ++n)
        keptAs = recovery::damagedName(program, f.instance) + "-" + std::to_string(n);
      if (::rename(path(name).c_str(), path(keptAs).c_str()) == 0) {
        ::unlink(path(recovery::lockName(program, f.instance)).c_str());
        setAside.push_back(recovery::damagedReason(keptAs, why));
      } else {
        if (leftAlone.empty()) leftBecause = std::strerror(errno);
        leftAlone.push_back(recovery::notSetAsideReason(name, std::strerror(errno)));
      }
      continue;
    }
    // Taken up: the copy becomes this instance's own.
    if (claim(f.instance) && (instance == f.instance || ::rename(path(name).c_str(), copyPath().c_str()) == 0)) {
      if (instance != f.instance) ::unlink(path(recovery::lockName(program, f.instance)).c_str());
      schedule.written(hooks.snapshot(), steady() - std::chrono::hours(1));
    }
    const std::time_t at = static_cast<std::time_t>(copy->writtenAt);
    std::tm local{};
    localtime_r(&at, &local);
    const std::string subject = hooks.subject ? hooks.subject() : std::string();
    offer = recovery::offerLine(subject, recovery::whenText(local), hooks.saveKey, hooks.style);
    break;
  }
  for (const auto& [inst, fd] : locks) ::close(fd);
  if (setAside.size() == 1) tell(console, setAside[0]);
  if (setAside.size() > 1) tell(console, recovery::damagedCountReason(setAside.size()));
  if (leftAlone.size() == 1) tell(console, leftAlone[0]);
  if (leftAlone.size() > 1) tell(console, recovery::notSetAsideCountReason(leftAlone.size(), leftBecause));
  if (offer) say(console, *offer);
}

Recovery::State::~State() {
  const bool behind =
      schedule.atQuietMoment(prepared, steady() + std::chrono::hours(1)).step == Schedule::Step::Write;
  if (started && preparedDirty && !instance.empty() && behind) {
    // Ended without a quit (an exception, the terminal gone): what the last
    // key left stands.
    (void)common::writeFileAtomic(copyPath(), preparedBytes);
  }
  if (gOwner == this) {
    gSignal.ready = kNothing;
    platform::setFatalSignalStep(nullptr);
    gOwner = nullptr;
  }
  if (!instance.empty()) {
    ::unlink(path(recovery::lockName(program, instance)).c_str());
    ::close(lockFd);
  }
}

std::function<recovery::Parts()> formSnapshot(textkit::FormEngine* const& engine,
                                              std::function<recovery::Parts()> take) {
  return [&engine, take = std::move(take)] {
    if (!engine) return take();
    recovery::Parts parts;
    engine->withCurrentEditStored([&] { parts = take(); });
    return parts;
  };
}

Recovery::Recovery(std::string program, std::string directory, SteadyClock steady, WallClock wall,
                   FolderCheck writable)
    : state_(std::make_shared<State>()) {
  state_->writable = writable ? std::move(writable) : FolderCheck(folderCheck);
  state_->program = std::move(program);
  state_->directory = std::move(directory);
  state_->steady = steady ? std::move(steady) : SteadyClock([] { return std::chrono::steady_clock::now(); });
  state_->wall = wall ? std::move(wall) : WallClock([] { return std::time(nullptr); });
}

void Recovery::start(platform::Console& console, RecoveryHooks hooks) {
  if (!state_ || state_->started || !hooks.snapshot) return;
  State& s = *state_;
  s.hooks = std::move(hooks);
  s.console = &console;
  s.started = true;
  s.schedule.settle(s.hooks.snapshot());
  // Temporaries of saves cut short by a kill, before anything is written.
  common::removeAbandonedTemporaries(s.directory);
  const int cannot = s.writable(s.directory);
  if (cannot == EACCES || cannot == EROFS || cannot == EPERM) {
    // Said here, before any typing: the copy's own failure would say it later.
    s.told = true;
    s.tell(console, std::string(recovery::kReadOnlyFolder));
  }
  s.takeUp(console);
  console.setWaitHook([weak = std::weak_ptr<State>(state_), &console](bool keyWaiting) {
    const std::shared_ptr<State> state = weak.lock();
    if (!state) return -1;
    if (!keyWaiting) return state->atQuietMoment(console);
    state->atShow();
    return -1;
  });
}

void Recovery::settled() {
  if (!state_ || !state_->started) return;
  State& s = *state_;
  const Parts data = s.hooks.stored ? s.hooks.stored() : s.hooks.snapshot();
  s.schedule.settle(data);
  s.removeCopy();
  s.prepare(data);
}

void Recovery::keepUnsaved() {
  if (state_) state_->keepUnsaved();
}

void Recovery::discard() {
  if (!state_ || !state_->started) return;
  if (state_->keepUnsaved()) settled();
}

std::string Recovery::copyFileName() const {
  return state_ && !state_->instance.empty() ? recovery::copyName(state_->program, state_->instance) : std::string();
}

}  // namespace kit
