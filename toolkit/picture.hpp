#pragma once

#include <memory>
#include <string_view>

#include "toolkit/resource.hpp"

namespace toolkit {

/// A handle to a picture object. Copies share the object, and only they compare equal: two
/// pictures made from the same file look alike but are different pictures.
class Picture {
public:
    explicit Picture(std::string_view resource_name)
        : object_(std::make_shared<const Resource>(resource(resource_name))) {}

    /// The BMP or GIF file, for a back end to decode.
    Resource file() const { return *object_; }

    bool operator==(const Picture&) const = default;

private:
    std::shared_ptr<const Resource> object_;
};

}  // namespace toolkit
