/*
 * Finds the embedded font file for a Font, opens it at the right pixel size and keeps it open for
 * later calls. Both width and render go through open, so text is measured with the same font that
 * draws it.
 */
#include "toolkit/sdl/fonts.hpp"

#include <string_view>

#include "toolkit/sdl/pixels.hpp"

namespace toolkit::sdl {
namespace {

constexpr Twips twips_per_point = 20;

/// The Liberation font that stands for the font. Nothing is set in a regular serif.
std::string_view file_of(const Font& font) {
    if (font.family == serif) {
        return "LiberationSerif-Bold.ttf";
    }
    return font.weight == Weight::bold ? "LiberationSans-Bold.ttf" : "LiberationSans-Regular.ttf";
}

}  // namespace

Twips Fonts::width(const std::string& text, const Font& font) {
    int pixels = 0;
    TTF_SizeUTF8(open(font), text.c_str(), &pixels, nullptr);
    return pixels * twips_per_pixel;
}

Handle<SDL_Surface> Fonts::render(const std::string& text, const Font& font, Colour colour) {
    const SDL_Color ink{colour.red, colour.green, colour.blue, SDL_ALPHA_OPAQUE};
    return Handle<SDL_Surface>(TTF_RenderUTF8_Blended(open(font), text.c_str(), ink));
}

TTF_Font* Fonts::open(const Font& font) {
    for (const auto& [known, handle] : opened_) {
        if (known == font) {
            return handle.get();
        }
    }
    // 12 points are 240 twips, which at 15 twips to a pixel makes 16 pixels.
    const int pixels = to_pixels(font.points * twips_per_point);
    Handle<TTF_Font> handle(
        checked(TTF_OpenFontRW(stream_of(resource(file_of(font))), SDL_TRUE, pixels)));
    // The returned pointer stays good when opened_ grows, since the handles move but the fonts do
    // not.
    return opened_.emplace_back(font, std::move(handle)).second.get();
}

}  // namespace toolkit::sdl
