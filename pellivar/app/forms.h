#pragma once
// The two forms on the form-entry engine: the start-up form (8 fields) and
// the entry form (52 fields, both drawings side by side), each field bound
// directly to its member of the program state.
#include "textkit/form.h"
#include "pellivar/app/state.h"

namespace pellivar {

inline constexpr int kStartupFieldCount = 8;
inline constexpr int kEntryStartField = kFirstRating;  // the female drawing's item 6

// The moving keys' targets of an entry field: up, down, left, right.
struct Neighbours {
  int up, down, left, right;
  bool operator==(const Neighbours&) const = default;
};
Neighbours entryNeighbours(int field);

// Where entry field f stands (column, row).
struct FieldPosition {
  int column, row;
};
FieldPosition entryPosition(int field);

// The group of entry field f: 1 the female particulars (1-5), 2 the female
// ratings (6-26), 3 the male particulars (27-31), 4 the male ratings (32-52).
int fieldGroup(int field);
inline bool isRatingField(int field) { return fieldGroup(field) % 2 == 0; }

// Form 1, left current.
void defineStartupForm(textkit::FormEngine& engine, Program& state);
// Form 2, left current; the key hook is the caller's.
void defineEntryForm(textkit::FormEngine& engine, Program& state);

}  // namespace pellivar
