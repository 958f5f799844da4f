#include "toolkit/sdl/screen.hpp"

#include <algorithm>
#include <utility>

namespace toolkit::sdl {

void Screen::update() {
    // The views left in here at the end have lost their windows. They close last, so that the
    // keyboard passes straight from an old window to its successor.
    std::list<View> previous = std::exchange(views_, {});

    for (const auto& window : application_.windows()) {
        const auto known =
            std::ranges::find_if(previous, [&](const View& view) { return view.shows(*window); });
        if (known != previous.end()) {
            views_.splice(views_.end(), previous, known);
        } else {
            const View* behind = views_.empty() ? nullptr : &views_.back();
            views_.emplace_back(*window, fonts_, behind);
        }
        views_.back().refresh();
    }
}

void Screen::forget_drawings() {
    std::ranges::for_each(views_, &View::forget_drawing);
}

}  // namespace toolkit::sdl
