#pragma once

namespace toolkit::sdl {

/// Keeps a wake-up that finds its window gone from ending the program, for as long as it lives.
///
/// When an event ends a wait, SDL sends one of our windows a wake-up message, on a second X
/// connection and without waiting for the server. A busy server may come to our closing of that
/// window first. The message is not missed, but Xlib would exit on the error. Every other X error
/// stays as fatal as it was; without X11 nothing happens.
class LostWakeUpGuard {
public:
    LostWakeUpGuard();
    LostWakeUpGuard(const LostWakeUpGuard&) = delete;
    LostWakeUpGuard& operator=(const LostWakeUpGuard&) = delete;
    ~LostWakeUpGuard();
};

}  // namespace toolkit::sdl
