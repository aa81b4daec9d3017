#pragma once
// A Result as a test compares it: "" when it succeeded, else its reason, so
// that an unexpected failure shows why.
#include <string>

#include "common/result.h"

namespace test_support {

template <class T>
std::string reasonOf(const common::Result<T>& result) {
  return result.ok() ? std::string() : result.error();
}

}  // namespace test_support
