#pragma once
// The outcome of something that can fail: its value, or one line that says
// why it failed. A failure is never an empty optional, and an optional is
// never a failure: a function that may find nothing returns std::optional, a
// function that may fail returns Result.
#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace common {

// Why something failed, as one line the examiner can read.
struct Failure {
  std::string reason;
};
inline Failure failure(std::string reason) { return Failure{std::move(reason)}; }

// The value, or the Failure. No conversion to bool: callers say ok(), so
// that an old "non-empty means failed" test cannot compile by accident.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : v_(std::in_place_index<0>, std::move(value)) {}
  Result(Failure f) : v_(std::in_place_index<1>, std::move(f)) {}

  bool ok() const { return v_.index() == 0; }
  T& value() & {
    assert(ok());
    return std::get<0>(v_);
  }
  const T& value() const& {
    assert(ok());
    return std::get<0>(v_);
  }
  T&& value() && {
    assert(ok());
    return std::get<0>(std::move(v_));
  }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  const std::string& error() const {
    assert(!ok());
    return std::get<1>(v_).reason;
  }
  // The failure itself, to hand on from a function of another Result type.
  Failure failure() const { return Failure{error()}; }

 private:
  std::variant<T, Failure> v_;
};

// An action: done, or the reason it was not.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure f) : failed_(true), reason_(std::move(f.reason)) {}

  bool ok() const { return !failed_; }
  const std::string& error() const {
    assert(!ok());
    return reason_;
  }
  Failure failure() const { return Failure{reason_}; }

 private:
  bool failed_ = false;
  std::string reason_;
};

inline Result<void> success() { return {}; }

}  // namespace common
