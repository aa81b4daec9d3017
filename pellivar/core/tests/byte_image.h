#pragma once
// Data file images for tests, written out by offset independently of the
// encoder, so that a fault in it cannot hide in the expected bytes.
#include <cstddef>
#include <string>

namespace pellivar::test_images {

// A length byte at `offset`, the text right after it.
inline void putText(std::string& image, std::size_t offset, const std::string& text) {
  image[offset] = static_cast<char>(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) image[offset + 1 + i] = text[i];
}

// A 16-bit value as its two bytes, low first.
inline void putWord(std::string& image, std::size_t offset, unsigned lo, unsigned hi) {
  image[offset] = static_cast<char>(lo);
  image[offset + 1] = static_cast<char>(hi);
}

// Answer to item n of drawing d (1 female, 2 male) in a 104-byte image.
inline void putAnswer(std::string& image, int d, int n, unsigned lo, unsigned hi = 0) {
  putWord(image, static_cast<std::size_t>(52 * (d - 1) + 2 * (n - 1)), lo, hi);
}

}  // namespace pellivar::test_images
