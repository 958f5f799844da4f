#pragma once

namespace toolkit::sdl {

/// Keeps SDL's video and fonts running for as long as it lives. Throws if there is no display.
class Library {
public:
    Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library();
};

}  // namespace toolkit::sdl
