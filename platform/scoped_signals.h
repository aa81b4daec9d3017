#pragma once
// Sets how some signals are handled for the length of a scope and puts back
// what was there before.
#include <signal.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace platform {

class ScopedSignals {
 public:
  // While `handler` runs for one of `signals`, the others wait. `flags` are
  // sigaction's (SA_ONSTACK...).
  ScopedSignals(const std::vector<int>& signals, void (*handler)(int), int flags = 0) {
    Action act{};
    act.sa_handler = handler;
    act.sa_flags = flags;
    sigemptyset(&act.sa_mask);
    for (int sig : signals) sigaddset(&act.sa_mask, sig);
    saved_.reserve(signals.size());
    for (int sig : signals) {
      saved_.emplace_back(sig, Action{});
      ::sigaction(sig, &act, &saved_.back().second);
    }
  }
  ScopedSignals(std::initializer_list<int> signals, void (*handler)(int), int flags = 0)
      : ScopedSignals(std::vector<int>(signals), handler, flags) {}
  ~ScopedSignals() {
    for (const auto& [sig, old] : saved_) ::sigaction(sig, &old, nullptr);
  }
  ScopedSignals(const ScopedSignals&) = delete;
  ScopedSignals& operator=(const ScopedSignals&) = delete;

 private:
  using Action = struct sigaction;
  std::vector<std::pair<int, Action>> saved_;
};

}  // namespace platform
