#pragma once

#include <string>
#include <utility>
#include <vector>

#include "toolkit/colour.hpp"
#include "toolkit/font.hpp"
#include "toolkit/geometry.hpp"
#include "toolkit/sdl/handle.hpp"

namespace toolkit::sdl {

/// Measures and renders UTF-8 text in the compiled-in fonts, each opened at its first use.
class Fonts {
public:
    Twips width(const std::string& text, const Font& font);
    /// Gives nothing for a text without width.
    Handle<SDL_Surface> render(const std::string& text, const Font& font, Colour colour);

private:
    TTF_Font* open(const Font& font);

    std::vector<std::pair<Font, Handle<TTF_Font>>> opened_;
};

}  // namespace toolkit::sdl
