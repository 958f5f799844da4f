#include "toolkit/timer.hpp"

#include <utility>

#include "toolkit/window.hpp"

namespace toolkit {

Timer::Timer(Window& window, std::chrono::milliseconds interval, std::function<void()> on_tick)
    : host_(window.host()), interval_(interval), on_tick_(std::move(on_tick)) {
    window.timers_.push_back(this);
}

void Timer::turn_on() {
    if (!due_) {
        due_ = host_.now() + interval_;
    }
}

void Timer::tick_if_due() {
    const Instant now = host_.now();
    if (!due_ || now < *due_) {
        return;
    }
    // Counting from when the tick was due keeps the beat free of drift. After a stall that would
    // bring the next tick hard on this one's heels, so the beat starts afresh.
    const bool stalled = now - *due_ > interval_ / 2;
    due_ = (stalled ? now : *due_) + interval_;
    on_tick_();
}

}  // namespace toolkit
