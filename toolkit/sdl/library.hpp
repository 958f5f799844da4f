#pragma once

#include "toolkit/sdl/lost_wake_up_guard.hpp"

namespace toolkit::sdl {

/// Keeps SDL's video and fonts running for as long as it lives. Throws if there is no display.
class Library {
public:
    Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library();

private:
    /// Stands from before SDL_Init until after SDL_Quit: the last error comes as SDL disconnects.
    LostWakeUpGuard lost_wake_up_guard_;
};

}  // namespace toolkit::sdl
