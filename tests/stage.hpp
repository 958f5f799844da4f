#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "toolkit/application.hpp"

namespace tests {

using namespace std::chrono_literals;
using toolkit::Key;
using Lines = std::vector<std::string>;

/// An application without a display, on a clock that moves only when the test says so.
class Stage : private toolkit::Host {
public:
    /// Every byte of a text is this wide, in any font.
    static constexpr toolkit::Twips letter_width = 100;

    void press(Key key) { application.key_down(key); }
    /// Each character comes as from a real keyboard: a key-down, then a key-press.
    void type(const std::string& ascii);

    /// Lets time pass, with every tick on time.
    void pass(std::chrono::milliseconds time);
    /// Lets time pass while the program gets no chance to run.
    void stall(std::chrono::milliseconds time) { now_ += time; }

    /// The texts in the front window, back to front.
    Lines texts() const;
    bool shows_text(const std::string& text) const;

    Lines error_log;
    toolkit::Application application{*this};

private:
    toolkit::Instant now() override { return now_; }
    toolkit::Twips text_width(const std::string& text, const toolkit::Font& font) override;
    void log_error(const char* line) override { error_log.emplace_back(line); }

    toolkit::Instant now_;
};

/// The scene's strokes of one kind, back to front.
template <typename Kind>
std::vector<Kind> strokes(const toolkit::Window& window) {
    std::vector<Kind> found;
    for (const toolkit::Stroke& stroke : window.scene()) {
        if (const auto* wanted = std::get_if<Kind>(&stroke)) {
            found.push_back(*wanted);
        }
    }
    return found;
}

/// Whether the picture was made from that file under assets/.
inline bool is_drawing(const toolkit::Picture& picture, const std::string& file) {
    return picture.file().data() == toolkit::resource(file).data();
}

}  // namespace tests
