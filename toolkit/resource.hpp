#pragma once

#include <span>
#include <string_view>

namespace toolkit {

/// The contents of a file that was compiled into the program.
using Resource = std::span<const unsigned char>;

/// The resource of that name; throws std::out_of_range if there is none.
/// The build writes the definition: see cmake/embed.cmake.
Resource resource(std::string_view name);

}  // namespace toolkit
