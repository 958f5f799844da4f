#pragma once

#include <stdexcept>

namespace toolkit {

/// Thrown by a handler that cannot go on. Its text is one line for the user to read: the
/// application shows it in a message window and then ends.
class RunTimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace toolkit
