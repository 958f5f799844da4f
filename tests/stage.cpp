/*
 * Plays keyboard and clock for the application and reads back the texts its front window draws.
 */
#include "tests/stage.hpp"

#include <algorithm>

namespace tests {

void Stage::type(const std::string& ascii) {
    for (const char character : ascii) {
        press(Key::other);
        application.key_press(std::string(1, character));
    }
}

void Stage::pass(std::chrono::milliseconds time) {
    const toolkit::Instant end = now_ + time;
    // The next tick is asked for anew each time, since a tick may start or stop timers.
    for (auto due = application.next_tick(); due && *due <= end; due = application.next_tick()) {
        // After stall() a tick can be overdue; the clock must not go back to it.
        now_ = std::max(now_, *due);
        application.tick();
    }
    now_ = end;
}

Lines Stage::texts() const {
    Lines found;
    for (const auto& stroke : strokes<toolkit::TextStroke>(*application.windows().back())) {
        found.push_back(stroke.text);
    }
    return found;
}

bool Stage::shows_text(const std::string& text) const {
    return std::ranges::count(texts(), text) > 0;
}

toolkit::Twips Stage::text_width(const std::string& text, const toolkit::Font& /*font*/) {
    return static_cast<double>(text.size()) * letter_width;
}

}  // namespace tests
