/*
 * Drives the application from SDL. Each round draws what the last one changed, then sleeps until
 * an event arrives or the next timer is due, and either delivers the event or runs a tick.
 * EventLoop is also the application's Host, giving it the clock, text widths and error output.
 */
#include "toolkit/sdl/event_loop.hpp"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>

#include "toolkit/sdl/fonts.hpp"
#include "toolkit/sdl/keyboard.hpp"
#include "toolkit/sdl/library.hpp"
#include "toolkit/sdl/screen.hpp"

namespace toolkit::sdl {
namespace {

/// Not std::cerr: waking up the streams and their locale costs some 450 KiB of memory.
void print_error(const char* line) {
    std::fprintf(stderr, "%s\n", line);
}

class EventLoop : private Host {
public:
    int run(const std::function<void(Application&)>& start) {
        start(application_);
        while (application_.running()) {
            screen_.update();
            if (const std::optional<SDL_Event> event = wait_until(application_.next_tick())) {
                deliver(*event);
            } else {
                application_.tick();
            }
        }
        return application_.exit_status();
    }

private:
    Instant now() override { return std::chrono::steady_clock::now(); }

    Twips text_width(const std::string& text, const Font& font) override {
        return fonts_.width(text, font);
    }

    void log_error(const char* line) override { print_error(line); }

    /// Sleeps until the next event, or gives nothing if the deadline comes first.
    std::optional<SDL_Event> wait_until(std::optional<Instant> deadline) {
        int timeout = -1;  // SDL's word for "for ever"
        if (deadline) {
            // Rounding up keeps the wait from ending before the timer is due: 0.4 ms left becomes
            // 1 ms. Rounded down it would be 0, and the loop would spin through ticks that do
            // nothing until the time came.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - now());
            // An overdue tick goes ahead of events that wait in the queue.
            if (left.count() <= 0) {
                return std::nullopt;
            }
            timeout = static_cast<int>(left.count());
        }
        SDL_Event event{};
        return SDL_WaitEventTimeout(&event, timeout) != 0 ? std::optional(event) : std::nullopt;
    }

    void deliver(const SDL_Event& event) {
        switch (event.type) {
            case SDL_KEYDOWN: keyboard_.key_down(event.key.keysym); break;
            case SDL_TEXTINPUT: keyboard_.text_input(event.text.text); break;
            case SDL_WINDOWEVENT: deliver(event.window); break;
            case SDL_QUIT: application_.end(); break;
            default: break;
        }
    }

    void deliver(const SDL_WindowEvent& event) {
        switch (event.event) {
            // The pixels may be lost though the scene is unchanged, so the next update has to draw
            // again.
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: screen_.forget_drawings(); break;
            case SDL_WINDOWEVENT_CLOSE: application_.end(); break;
            default: break;
        }
    }

    // Members are destroyed in reverse order, so fonts_ closes its fonts before library_ shuts SDL
    // down.
    Library library_;
    Fonts fonts_;
    Application application_{*this};
    Screen screen_{application_, fonts_};
    Keyboard keyboard_{application_};
};

}  // namespace

int run(const std::function<void(Application&)>& start) {
    try {
        return EventLoop().run(start);
    } catch (const std::exception& error) {
        // Errors thrown by start land here, because it runs outside Application::handle and gets
        // no message window.
        print_error(error.what());
        return 1;
    }
}

}  // namespace toolkit::sdl
