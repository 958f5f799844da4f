#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "toolkit/host.hpp"

namespace toolkit {

class Window;

/// Calls its handler once in every interval while it is on. It starts off, and must be a member
/// of its window, which keeps it ticking.
class Timer {
public:
    Timer(Window& window, std::chrono::milliseconds interval, std::function<void()> on_tick);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Starts a full interval, unless the timer is on already.
    void turn_on();
    void turn_off() { due_.reset(); }

    /// When the next tick should come; nothing while the timer is off.
    std::optional<Instant> due() const { return due_; }
    void tick_if_due();

private:
    Host& host_;
    std::chrono::milliseconds interval_;
    std::function<void()> on_tick_;
    std::optional<Instant> due_;
};

}  // namespace toolkit
