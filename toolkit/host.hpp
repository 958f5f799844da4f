#pragma once

#include <chrono>
#include <string>

#include "toolkit/font.hpp"
#include "toolkit/geometry.hpp"

namespace toolkit {

using Instant = std::chrono::steady_clock::time_point;

/// All that the toolkit needs of the outside world. The SDL back end answers with the real clock,
/// real fonts and standard error, a test with its own.
class Host {
public:
    virtual ~Host() = default;

    virtual Instant now() = 0;
    virtual Twips text_width(const std::string& text, const Font& font) = 0;
    virtual void log_error(const char* line) = 0;
};

}  // namespace toolkit
