#include "table/version.h"

#include <string_view>

// QUORVANE_PROJECT_VERSION comes from the CMake project's VERSION.
static_assert(std::string_view(kVersionText) == "Version " QUORVANE_PROJECT_VERSION,
              "the version the windows show differs from the CMake project version");
