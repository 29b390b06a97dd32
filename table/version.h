#pragma once

// The version line the splash and the About dialog show. The build checks that it names the
// version the CMake project declares (version.cpp).
inline constexpr char kVersionText[] = "Version 1.2";
