/*
 * Turns each SDL key event into a key-down and, for control characters, a key-press as well. Other
 * characters come as SDL text events, which text_input passes on unless the key before them was a
 * shortcut; last_key_was_shortcut_ carries that from one call to the next.
 */
#include "toolkit/sdl/keyboard.hpp"

#include <optional>
#include <string>

namespace toolkit::sdl {
namespace {

bool holds(const SDL_Keysym& key, int modifiers) {
    return (key.mod & modifiers) != 0;
}

/// Ctrl or Alt makes a key a shortcut, which types nothing. The right Alt is the exception: it is
/// how many keyboards reach their further letters.
bool is_shortcut(const SDL_Keysym& key) {
    return holds(key, KMOD_CTRL | KMOD_LALT) && !holds(key, KMOD_RALT);
}

Key virtual_key(const SDL_Keysym& key) {
    // With Num Lock on and Shift up the keypad types digits, so its 4 must not also move left.
    // Holding Shift turns it back into an arrow.
    const bool keypad_types_digits = holds(key, KMOD_NUM) && !holds(key, KMOD_SHIFT);
    const auto on_keypad = [&](Key meaning) { return keypad_types_digits ? Key::other : meaning; };

    switch (key.sym) {
        case SDLK_LEFT: return Key::left;
        case SDLK_UP: return Key::up;
        case SDLK_RIGHT: return Key::right;
        case SDLK_DOWN: return Key::down;
        case SDLK_HOME: return Key::home;
        case SDLK_END: return Key::end;
        case SDLK_DELETE: return Key::del;
        case SDLK_KP_4: return on_keypad(Key::left);
        case SDLK_KP_8: return on_keypad(Key::up);
        case SDLK_KP_6: return on_keypad(Key::right);
        case SDLK_KP_2: return on_keypad(Key::down);
        case SDLK_KP_7: return on_keypad(Key::home);
        case SDLK_KP_1: return on_keypad(Key::end);
        case SDLK_KP_PERIOD: return on_keypad(Key::del);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::enter;
        case SDLK_BACKSPACE: return Key::backspace;
        case SDLK_F3: return Key::f3;
        case SDLK_F6: return Key::f6;
        case SDLK_F10: return Key::f10;
        default: return Key::other;
    }
}

/// The characters for which SDL sends no text event.
std::optional<char> control_character(const SDL_Keysym& key) {
    // The letter codes are consecutive, so Ctrl+A gives 1, Ctrl+C gives 3 and Ctrl+Z gives 26.
    // With the right Alt held is_shortcut is false, and the letter is left to the text event.
    if (holds(key, KMOD_CTRL) && is_shortcut(key) && key.sym >= SDLK_a && key.sym <= SDLK_z) {
        return static_cast<char>(key.sym - SDLK_a + 1);
    }
    switch (key.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return '\r';
        case SDLK_BACKSPACE: return '\b';
        case SDLK_ESCAPE: return '\x1B';
        default: return std::nullopt;
    }
}

}  // namespace

void Keyboard::key_down(const SDL_Keysym& key) {
    // Set anew at each key-down, so an ordinary key after a shortcut lets text through again.
    last_key_was_shortcut_ = is_shortcut(key);
    application_.key_down(virtual_key(key));
    if (const std::optional<char> character = control_character(key)) {
        application_.key_press(std::string(1, *character));
    }
}

void Keyboard::text_input(const char* text) {
    if (!last_key_was_shortcut_) {
        application_.key_press(text);
    }
}

}  // namespace toolkit::sdl
