#pragma once
// Data file images for tests, written out by offset independently of the
// encoder, so that a fault in it cannot hide in the expected bytes.
#include <cstddef>
#include <string>

namespace test_support {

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

}  // namespace test_support
