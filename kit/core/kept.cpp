#include "kit/core/kept.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "common/kept_names.h"
#include "common/os_error.h"
#include "common/paths.h"

namespace kit {
namespace {

namespace fs = std::filesystem;

// Copies are data files: a few kilobytes.
constexpr std::size_t kKeptFileCap = 1 << 20;

std::string baseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// `path` made absolute and free of "." and ".." without following a final
// link, for telling whether it lies inside kept/.
fs::path plain(const std::string& path) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::absolute(path.empty() ? "." : path, ec), ec);
  return ec ? fs::path(path).lexically_normal() : p;
}

}  // namespace

std::string notKeptReason(const std::string& cause) { return "No copy kept: " + cause; }

KeptCopies::KeptCopies(std::string directory, WallClock wall)
    : on_(true), directory_(std::move(directory)), wall_(wall ? std::move(wall) : WallClock([] {
                                                      return std::time(nullptr);
                                                    })) {}

KeptCopies KeptCopies::fromEnvironment(std::string directory) {
  const char* off = std::getenv(kKeepingOffVariable);
  if (off != nullptr && *off != '\0') return KeptCopies();
  return KeptCopies(std::move(directory));
}

bool KeptCopies::holds(const std::string& path) const {
  if (!on_) return false;
  const fs::path kept = plain(common::inDirectory(directory_, common::kKeptFolder));
  const fs::path file = plain(path);
  auto k = kept.begin();
  auto f = file.begin();
  for (; k != kept.end(); ++k, ++f)
    if (f == file.end() || *k != *f) return false;
  return f != file.end();
}

common::Result<std::string> KeptCopies::newFolder() const {
  const std::string kept = common::inDirectory(directory_, common::kKeptFolder);
  if (::mkdir(kept.c_str(), 0777) != 0 && errno != EEXIST)
    return common::failure("cannot make " + std::string(common::kKeptFolder) + ": " + common::osErrorText(errno));
  struct stat st {};
  if (::lstat(kept.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return common::failure(std::string(common::kKeptFolder) + " is not a folder");
  const std::time_t now = wall_();
  std::tm local{};
  localtime_r(&now, &local);
  // Two instances differ in their process numbers; one instance keeping
  // twice in a second takes the next number after its own.
  for (int n = 1; n <= 99; ++n) {
    const std::string folder = common::inDirectory(kept, common::keptFolderName(local, ::getpid(), n));
    if (::mkdir(folder.c_str(), 0777) == 0) return folder;
    if (errno != EEXIST)
      return common::failure("cannot make a folder in " + std::string(common::kKeptFolder) + ": " +
                             common::osErrorText(errno));
  }
  return common::failure("every folder name of this second is taken");
}

common::Result<void> KeptCopies::keep(const std::vector<File>& files) const {
  if (!on_ || files.empty()) return common::success();
  const common::Result<std::string> folder = newFolder();
  if (!folder.ok()) return common::failure(notKeptReason(folder.error()));
  for (const File& f : files)
    if (const common::Result<void> written = common::writeFileAtomic(common::inDirectory(*folder, f.name), f.bytes);
        !written.ok()) {
      // A folder with only part of the files would load as something else.
      std::error_code ec;
      fs::remove_all(*folder, ec);
      return common::failure(notKeptReason(written.error()));
    }
  prune();
  return common::success();
}

std::vector<std::string> KeptCopies::beyondBounds(const std::vector<std::string>& names, std::time_t now) {
  std::vector<std::pair<std::time_t, std::string>> dated;
  for (const std::string& name : names)
    if (const std::optional<std::time_t> at = common::keptFolderTime(name)) dated.emplace_back(*at, name);
  std::sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) { return a > b; });
  const std::time_t oldest = now - static_cast<std::time_t>(kKeptDaysMax) * 24 * 60 * 60;
  std::vector<std::string> beyond;
  for (std::size_t i = 0; i < dated.size(); ++i)
    if (i >= kKeptFoldersMax || dated[i].first < oldest) beyond.push_back(dated[i].second);
  return beyond;
}

void KeptCopies::prune() const {
  if (!on_) return;
  const std::string kept = common::inDirectory(directory_, common::kKeptFolder);
  std::vector<std::string> names;
  std::error_code ec;
  for (auto it = fs::directory_iterator(kept, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->symlink_status(ec).type() == fs::file_type::directory) names.push_back(it->path().filename().string());
  for (const std::string& name : beyondBounds(names, wall_())) fs::remove_all(common::inDirectory(kept, name), ec);
}

Keeping::Keeping(const KeptCopies& kept) : kept_(kept) {
  if (!kept_.on()) return;
  before_ = common::watchFiles(this);
  watching_ = true;
}

Keeping::~Keeping() {
  if (watching_) common::watchFiles(before_);
}

void Keeping::replacing(const std::string& path) {
  if (replaced_.count(path) || kept_.holds(path)) return;
  if (common::Result<std::string> bytes = common::readWholeFile(path, kKeptFileCap); bytes.ok())
    replaced_[path] = std::move(*bytes);
  else if (failed_.ok())
    failed_ = common::failure(notKeptReason(bytes.error()));
}

bool Keeping::folder() {
  if (folder_) return true;
  const common::Result<std::string> made = kept_.newFolder();
  if (made.ok())
    folder_ = *made;
  else if (failed_.ok())
    failed_ = common::failure(notKeptReason(made.error()));
  return folder_.has_value();
}

bool Keeping::removing(const std::string& path) {
  struct stat st {};
  if (kept_.holds(path)) {
    // Deleted for real; a dated folder left empty goes with its last file.
    if (const std::size_t slash = path.rfind('/'); slash != std::string::npos && slash > 0)
      if (common::keptFolderTime(baseName(path.substr(0, slash)))) emptied_.push_back(path.substr(0, slash));
    return false;
  }
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (!folder()) return false;
  if (::rename(path.c_str(), common::inDirectory(*folder_, baseName(path)).c_str()) == 0) return true;
  if (failed_.ok())
    failed_ = common::failure(notKeptReason("cannot move " + baseName(path) + ": " + common::osErrorText(errno)));
  return false;
}

common::Result<void> Keeping::finish() {
  if (!watching_) return common::success();
  common::watchFiles(before_);
  watching_ = false;
  // What the command wrote back as it was (a save that put a file back
  // after a failure, the same bytes saved again) lost nothing. Once one file
  // changed, every file it replaced is kept: a pair saved with new stories
  // but the same particulars must stay whole, or the picker could not load
  // it back from kept/.
  bool changed = false;
  for (const auto& [path, bytes] : replaced_) {
    const common::Result<std::string> now = common::readWholeFile(path, kKeptFileCap);
    changed = changed || !now.ok() || *now != bytes;
  }
  std::vector<KeptCopies::File> lost;
  if (changed)
    for (const auto& [path, bytes] : replaced_) lost.push_back({baseName(path), bytes});
  if (!lost.empty()) {
    if (!folder_) {
      if (const common::Result<void> kept = kept_.keep(lost); !kept.ok())
        return common::failure(failed_.ok() ? kept.error() : failed_.error());
    } else {
      for (const KeptCopies::File& f : lost)
        if (const common::Result<void> written = common::writeFileAtomic(common::inDirectory(*folder_, f.name), f.bytes);
            !written.ok() && failed_.ok())
          failed_ = common::failure(notKeptReason(written.error()));
    }
  }
  if (folder_) {
    ::rmdir(folder_->c_str());  // only when nothing went into it
    kept_.prune();
  }
  for (const std::string& emptied : emptied_) ::rmdir(emptied.c_str());  // only when empty
  return failed_;
}

}  // namespace kit
