#pragma once
// The answer file's images for tests, on the shared byte writers.
#include <cstddef>
#include <string>

#include "tests/support/byte_image.h"

namespace pellivar::test_images {

using test_support::putText;
using test_support::putWord;

// Answer to item n of drawing d (1 female, 2 male) in a 104-byte image.
inline void putAnswer(std::string& image, int d, int n, unsigned lo, unsigned hi = 0) {
  putWord(image, static_cast<std::size_t>(52 * (d - 1) + 2 * (n - 1)), lo, hi);
}

}  // namespace pellivar::test_images
