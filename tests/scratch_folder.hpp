#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace tests {

/// An empty folder that is the current directory for as long as it lives.
class ScratchFolder {
public:
    ScratchFolder() {
        std::filesystem::create_directory(path_);
        std::filesystem::current_path(path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }

private:
    std::filesystem::path previous_ = std::filesystem::current_path();
    std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                  ("tobrik-" + std::to_string(std::random_device{}()));
};

}  // namespace tests
