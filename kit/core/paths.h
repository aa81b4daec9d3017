#pragma once
// The kit names data files as the shared subject files do.
#include "common/paths.h"

namespace kit {

using common::inDirectory;

}  // namespace kit
