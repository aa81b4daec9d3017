#pragma once
// The suite's package version, from the one version in the top CMakeLists;
// each program's own version is its instrument's.
#include <string_view>

namespace kit {

#ifndef SUITE_PACKAGE_VERSION
#error "SUITE_PACKAGE_VERSION comes from the build"
#endif
inline constexpr std::string_view kSuitePackage = "scoring-suite";
inline constexpr std::string_view kSuiteVersion = SUITE_PACKAGE_VERSION;

}  // namespace kit
