#include "platform/run.h"

#include <cstdio>

namespace platform {

// Placeholder until the terminal backend lands: keeps every program linkable.
int runOnTerminal(const std::function<int(Console&)>&) {
  std::fputs("this build has no terminal backend\n", stderr);
  return 1;
}

}  // namespace platform
