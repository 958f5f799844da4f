#pragma once

#include <SDL.h>

namespace toolkit::sdl {

/// Asks an X11 window manager to offer only moving and closing: SDL has no flag that takes the
/// minimise button away. Some managers ignore the request; without X11 nothing happens.
void allow_only_move_and_close(SDL_Window* window);

}  // namespace toolkit::sdl
