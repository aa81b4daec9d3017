#pragma once
// The small subject that the analysis and scoring tests both work through by
// hand, so that their figures describe the same stories.
#include <array>
#include <cstddef>
#include <initializer_list>

#include "tolvane/core/records.h"

namespace tolvane::test_fixtures {

// Ratings from scale 1 on; the scales not given stay 0.
inline std::array<int, kScaleCount> ratings(std::initializer_list<int> values) {
  std::array<int, kScaleCount> r{};
  std::size_t i = 0;
  for (int v : values) r[i++] = v;
  return r;
}

// Story 1, two characters, hero 1, outcome 4:
//   character 1: relationship a (child, male), feelings c, actions a,
//                ratings 2 6 3 0 5 4 1 2 3
//   character 2: relationship d (parent, male), feelings f, actions b,
//                ratings 4 2 4 5 0 0 6 7 4
// Story 2, one character, hero 1, outcome 5, ratings 1 7 2 2 6 3 2 1 1
//   (female by story; its codes are not read)
// Story 3 rejected; stories 5 to 8 not coded.
// Story 4, two characters, hero 2, outcome 1:
//   character 1: relationship k (friend; female by story), feelings q,
//                actions h, ratings 4 0 4 4 4 4 4 4 4
//   character 2: relationship, feelings empty (blank), actions r,
//                ratings 7 0 0 0 0 0 0 0 0 (male by story)
inline Stories handFixture() {
  Stories stories{};
  StoryRecord& s1 = storyAt(stories, 1);
  s1.charCount = "2";
  s1.hero = 1;
  s1.outcome = 4;
  s1.relation12 = "a";
  s1.feeling12 = "c";
  s1.action12 = "a";
  s1.ratings1 = ratings({2, 6, 3, 0, 5, 4, 1, 2, 3});
  s1.relation21 = "d";
  s1.feeling21 = "f";
  s1.action21 = "b";
  s1.ratings2 = ratings({4, 2, 4, 5, 0, 0, 6, 7, 4});

  StoryRecord& s2 = storyAt(stories, 2);
  s2.charCount = "1";
  s2.hero = 1;
  s2.outcome = 5;
  s2.relation12 = "d";
  s2.feeling12 = "c";
  s2.action12 = "a";
  s2.ratings1 = ratings({1, 7, 2, 2, 6, 3, 2, 1, 1});

  storyAt(stories, 3).charCount = "0";

  StoryRecord& s4 = storyAt(stories, 4);
  s4.charCount = "2";
  s4.hero = 2;
  s4.outcome = 1;
  s4.relation12 = "K";
  s4.feeling12 = "q";
  s4.action12 = "h";
  s4.ratings1 = ratings({4, 0, 4, 4, 4, 4, 4, 4, 4});
  s4.action21 = "r";
  s4.ratings2 = ratings({7});
  return stories;
}

}  // namespace tolvane::test_fixtures
