#pragma once

#include <string_view>

namespace toolkit {

enum class Weight { regular, bold };

struct Font {
    std::string_view family;
    double points = 0;
    Weight weight = Weight::regular;

    bool operator==(const Font&) const = default;
};

/// The two families that a back end has to provide.
inline constexpr std::string_view serif = "Times New Roman";
inline constexpr std::string_view sans_serif = "MS Sans Serif";

}  // namespace toolkit
