/*
 * Holds the table of measures and, computed from it at compile time, the reverse table from an
 * item to its measure. The two lookups at the end index these tables without a range check, so
 * callers must keep to measures 1 to 21 and items 1 to 60. An item left out of the table stops the
 * build.
 */
#include "brunnel/core/instrument.h"

namespace brunnel {
namespace {

// Row k - 1 is measure k, so the order matters: scales, then behaviours, then the total. In the
// first row 223, 273 and 60 stand for a mean of 2.23, a deviation of 2.73 and a cutoff of 6.0.
constexpr std::array<Measure, kMeasureCount> kMeasures{{
    {"Anger/Self-Control   ", "Anger/Self-Control      ", {2, 26, 27, 30, 56}, 223, 273, 60},
    {"Anxiety Disorder     ", "Anxiety Disorder        ", {1, 3, 21, 47, 50}, 95, 168, 50},
    {"Attention Deficit    ", "Attention-Deficit       ", {16, 17, 37, 42, 57}, 240, 226, 60},
    {"Autism/Pervasive     ", "Autism/Pervasive        ", {9, 36, 45, 46, 58}, 133, 179, 50},
    {"Conduct Disorder     ", "Conduct Disorder        ", {10, 15, 39, 41, 52}, 129, 197, 50},
    {"Depression           ", "Depression              ", {11, 32, 38, 43, 51}, 84, 153, 50},
    {"Poor Self-Esteem     ", "Poor Self-Esteem        ", {19, 20, 22, 34, 55}, 72, 134, 60},
    {"Psychosis            ", "Psychosis               ", {6, 7, 12, 13, 54}, 191, 188, 50},
    {"Somatization         ", "Somatization            ", {4, 8, 25, 44, 53}, 43, 109, 50},
    {"Withdrawn/Isolated   ", "Withdrawn/Isolated      ", {5, 23, 28, 31, 60}, 200, 251, 60},
    {"Crying Spells        ", "Crying Spells           ", {14}, 30, 54, 15},
    {"Enuresis/Encopresis  ", "Enuresis/Encopresis     ", {18}, 40, 65, 15},
    {"Hallucinations       ", "Hallucinations          ", {24}, 10, 29, 15},
    {"Involuntary Movements", "Involuntary Movements   ", {29}, 36, 59, 15},
    {"Lies                 ", "Lies                    ", {33}, 18, 54, 15},
    {"Obese                ", "Obese                   ", {35}, 17, 50, 15},
    {"Pica                 ", "Pica                    ", {40}, 17, 45, 15},
    {"Sets Fires           ", "Sets Fires              ", {48}, 1, 6, 15},
    {"Sexual Problem       ", "Sexual Problem          ", {49}, 19, 48, 15},
    {"Verbally Abusive     ", "Verbally Abusive        ", {59}, 23, 63, 15},
    {"TOTAL SCORE  ", "TOTAL SCORE             ", {}, 1596, 1363, 290},
}};

constexpr std::array<int, kItemCount + 1> buildItemMeasures() {
  std::array<int, kItemCount + 1> of{};
  for (int k = 1; k < kTotal; ++k) {
    const Measure& m = kMeasures[k - 1];
    // A behaviour fills only items[0]; its other four entries are zero and would write to of[0].
    // Thus item 26 gives 1 and item 14 gives 11.
    for (int j = 0; j < (isScale(k) ? kScaleItems : 1); ++j) of[m.items[j]] = k;
  }
  return of;
}

constexpr std::array<int, kItemCount + 1> kItemMeasures = buildItemMeasures();

// Every item belongs to exactly one measure.
constexpr bool everyItemPlaced() {
  for (int i = 1; i <= kItemCount; ++i)
    if (kItemMeasures[i] == 0) return false;
  return true;
}
// Ten scales of five and ten behaviours of one make 60 entries for 60 items, so if none is left
// out, none is listed twice either.
static_assert(everyItemPlaced());

}  // namespace

const Measure& measure(int k) { return kMeasures[k - 1]; }

int measureOfItem(int item) { return kItemMeasures[item]; }

}  // namespace brunnel
