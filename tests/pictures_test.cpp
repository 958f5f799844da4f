/*
 * Reads size and format from the headers of the built-in pictures and compares them with a table.
 * description() turns a header into a short text such as "37x32 BMP24", so a wrong picture shows
 * up by name with both texts. The pixels themselves are not looked at.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/resource.hpp"

namespace tests {
namespace {

// Low byte first: the bytes 60 and 1 give 60 + 256 = 316. BMP stores sizes in four bytes, of which
// the lower two are enough here.
unsigned number_at(toolkit::Resource file, std::size_t offset) {
    return file[offset] + 256U * file[offset + 1];
}

/// Format and size, from the file's header.
std::string description(const std::string& name) {
    const toolkit::Resource file = toolkit::resource(name);
    const auto size_at = [&](std::size_t width, std::size_t height) {
        return std::to_string(number_at(file, width)) + "x" +
               std::to_string(number_at(file, height));
    };
    // A GIF starts with its six-letter signature, which holds the version. Whatever does not start
    // with G is read as a BMP.
    if (file[0] == 'G') {
        return size_at(6, 8) + " " + std::string(file.begin(), file.begin() + 6);
    }
    return size_at(18, 22) + " BMP" + std::to_string(number_at(file, 28)) +
           (number_at(file, 30) == 0 ? "" : " compressed");
}

// A picture is drawn at its natural size, so one that came out too large would cover its
// neighbours.
TEST(Pictures, HaveTheSizesAndFormatsThatTheWindowsAreDesignedFor) {
    // At 15 twips a pixel, 37x32 is 555 by 480, exactly one cell of the board.
    std::vector<std::pair<std::string, std::string>> pictures{
        {"board/icon.bmp", "32x32 BMP8"},
        {"board/wall.bmp", "37x32 BMP24"},
        {"board/gate.bmp", "37x32 BMP24"},
        {"title/logo.gif", "316x203 GIF87a"},
        {"title/presents.gif", "316x203 GIF87a"},
        {"title/title.gif", "316x203 GIF89a"},
        {"title/gate.bmp", "216x144 BMP24"},
        {"title/wall-block.bmp", "216x144 BMP24"},
        {"title/wall-with-apples.bmp", "216x144 BMP24"},
        {"title/apple.bmp", "134x137 BMP24"},
        {"title/locomotive.bmp", "316x217 BMP24"}};
    for (const std::string facing : {"left", "right", "up", "down"}) {
        pictures.emplace_back("board/locomotive-" + facing + ".bmp", "37x32 BMP8");
    }
    for (const std::string kind : {"sweet", "apple", "can", "banana"}) {
        pictures.emplace_back("board/item-" + kind + ".bmp", "37x32 BMP24");
        pictures.emplace_back("board/wagon-" + kind + ".bmp", "37x32 BMP24");
    }
    for (int frame = 0; frame < 17; ++frame) {
        const std::string stem = frame < 10 ? "board/explosion-0" : "board/explosion-";
        pictures.emplace_back(stem + std::to_string(frame) + ".bmp", "32x32 BMP24");
    }
    for (const auto& [name, expected] : pictures) {
        EXPECT_EQ(description(name), expected) << name;
    }
}

}  // namespace
}  // namespace tests
