// What the rating shell's recovery copy keeps: the subject's data file as
// F3 would write it, with the ratings the grid holds in its rater's place;
// and how a file is taken in, by a load and by the copy's restore alike.
#include "common/atomic_file.h"
#include "ratingshell/app/shell.h"
#include "ratingshell/core/datafile.h"

namespace ratingshell {

kit::RecoveryHooks Program::recoveryHooks() {
  kit::RecoveryHooks hooks;
  hooks.snapshot = [this] {
    RatingFile file{fields, sets};
    // With several entry sets the grid edits a working copy that goes back
    // to its set when the grid is left.
    if (severalSets() && currentSet >= 1 && currentSet <= static_cast<int>(file.sets.size()))
      file.sets[static_cast<std::size_t>(currentSet - 1)] = working;
    return kit::recovery::Parts{encodeRatingFile(file, d.layout)};
  };
  hooks.restore = [this](const kit::recovery::Parts& parts) -> common::Result<void> {
    if (parts.size() != 1) return common::failure("not one data file");
    return takeFile(decodeRatingFile(parts[0], d.layout));
  };
  hooks.subject = [this] { return field(fields, Field::Name); };
  hooks.kept = &io.kept;
  hooks.keptFiles = [this, snapshot = hooks.snapshot] {
    const std::string& name = field(fields, Field::Name);
    const std::string fileName = ratingFileName(common::isPlainFileName(name) ? name : "NONAME", d.extension);
    return std::vector<kit::KeptCopies::File>{{fileName, snapshot()[0]}};
  };
  hooks.style = kFailureStyle;
  hooks.show = [this](platform::Console& console, std::string_view line) { notice(console, line); };
  return hooks;
}

common::Result<void> Program::takeFile(const RatingFile& file) {
  if (d.checkLoad)
    if (common::Result<void> loadable = d.checkLoad(file); !loadable.ok()) return loadable;
  // Unsaved data a load replaces are kept first.
  recovery.keepUnsaved();
  fields = file.fields;
  sets = file.sets;
  currentSet = 0;
  itemsMissing.assign(sets.size(), false);
  return common::success();
}

}  // namespace ratingshell
