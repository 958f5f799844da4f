/*
 * Passes each event to the window shown last through handle, which turns a RunTimeError into a
 * message window and then clears away unloaded windows. With no window left, or after end, events
 * are dropped.
 */
#include "toolkit/application.hpp"

#include "toolkit/message_window.hpp"
#include "toolkit/run_time_error.hpp"
#include "toolkit/timer.hpp"

namespace toolkit {

void Application::key_down(Key key) {
    handle([key](Window& window) { window.key_down(key); });
}

void Application::key_press(std::string_view character) {
    handle([character](Window& window) { window.key_press(character); });
}

std::optional<Instant> Application::next_tick() const {
    const Timer* timer = running() ? windows_.back()->next_timer() : nullptr;
    return timer != nullptr ? timer->due() : std::nullopt;
}

void Application::tick() {
    handle([](Window& window) {
        if (Timer* timer = window.next_timer()) {
            timer->tick_if_due();
        }
    });
}

void Application::handle(const std::function<void(Window&)>& event) {
    if (!running()) {
        return;
    }
    try {
        event(*windows_.back());
    } catch (const RunTimeError& error) {
        // Nothing resets this, so the exit status is 1 however the message window is left.
        failed_ = true;
        host_.log_error(error.what());
        show<MessageWindow>(error.what());
    }
    // This waits until the handler has returned, because a window may unload itself and must
    // outlive its own code.
    std::erase_if(windows_, [](const auto& window) { return window->unloaded_; });
}

}  // namespace toolkit
