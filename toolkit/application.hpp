#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/host.hpp"
#include "toolkit/key.hpp"
#include "toolkit/window.hpp"

namespace toolkit {

/// The running program: it owns the windows and hands them one event at a time. Only the window
/// shown last gets keys and ticks, so everything behind an error message stands still.
class Application {
public:
    explicit Application(Host& host) : host_(host) {}

    /// Creates a window and runs its load event.
    template <typename Form, typename... Arguments>
    Form& show(Arguments&&... arguments) {
        auto created = std::make_unique<Form>(*this, std::forward<Arguments>(arguments)...);
        Form& form = *created;
        windows_.push_back(std::move(created));
        windows_.back()->Form_Load();
        return form;
    }

    Host& host() const { return host_; }
    /// In the order in which they were shown.
    const std::vector<std::unique_ptr<Window>>& windows() const { return windows_; }

    void key_down(Key key);
    /// The character is in UTF-8.
    void key_press(std::string_view character);
    /// When there is next work for tick(); nothing while no timer is on.
    std::optional<Instant> next_tick() const;
    /// Runs one timer tick, if one is due.
    void tick();

    void end() { ended_ = true; }
    bool running() const { return !ended_ && !windows_.empty(); }
    int exit_status() const { return failed_ ? 1 : 0; }

private:
    void handle(const std::function<void(Window&)>& event);

    Host& host_;
    std::vector<std::unique_ptr<Window>> windows_;
    bool ended_ = false;
    bool failed_ = false;
};

}  // namespace toolkit
