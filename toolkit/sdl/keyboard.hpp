#pragma once

#include <SDL.h>

#include "toolkit/application.hpp"

namespace toolkit::sdl {

/// Translates SDL's key and text events into the application's key-downs and key-presses.
class Keyboard {
public:
    explicit Keyboard(Application& application) : application_(application) {}

    void key_down(const SDL_Keysym& key);
    void text_input(const char* text);

private:
    Application& application_;
    bool last_key_was_shortcut_ = false;
};

}  // namespace toolkit::sdl
