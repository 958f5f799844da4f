#pragma once

#include <functional>

#include "toolkit/application.hpp"

namespace toolkit::sdl {

/// Runs a program on the real desktop: `start` shows its first window, and events are handled
/// until it ends. Returns its exit status.
int run(const std::function<void(Application&)>& start);

}  // namespace toolkit::sdl
