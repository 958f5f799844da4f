/*
 * Turns a level number into a file name, reads that file into memory once, and cuts numbers out of
 * the text by fixed offsets. The constructor does all the file access; the other methods only
 * parse what it kept. The two header numbers are read leniently and fall back to 0, while a record
 * with a bad number throws.
 */
#include "board/level_file.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

#include "board/numbers.hpp"
#include "toolkit/run_time_error.hpp"

namespace board {
namespace {

using toolkit::RunTimeError;

constexpr std::size_t header_length = 5;
constexpr std::size_t record_length = 5;
constexpr std::size_t most_records = 999;  // the header counts them in three digits
// 5 + 999 * 5 = 5000 characters.
constexpr std::size_t longest_level = header_length + most_records * record_length;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
/// Not std::ifstream: the program does without streams, to stay small in memory.
using File = std::unique_ptr<std::FILE, CloseFile>;

// Level 7 gives "lev0007.lev"; a number of more than four digits keeps them all.
std::string file_name(int level) {
    std::string number = std::to_string(level);
    while (number.size() < 4) {
        number.insert(number.begin(), '0');
    }
    return "lev" + number + ".lev";
}

/// Whatever follows the last possible record is left unread, however long the file is.
std::string read_level_text(const std::string& name) {
    std::error_code error;
    const std::uintmax_t length = std::filesystem::file_size(name, error);
    if (error == std::errc::no_such_file_or_directory) {
        throw RunTimeError("Soubor " + name + " nebyl nalezen.");
    }
    // Any other error leaves the pointer null, which ends in the "cannot be read" message below;
    // unique_ptr does not call CloseFile on null.
    const File file(error ? nullptr : std::fopen(name.c_str(), "rb"));
    std::string text(file ? std::min<std::uintmax_t>(length, longest_level) : 0, '\0');
    if (!file || std::fread(text.data(), 1, text.size(), file.get()) != text.size()) {
        throw RunTimeError("Soubor " + name + " nelze přečíst.");
    }
    // A file of length 0 passes the check above, since reading 0 characters counts as success.
    if (text.empty()) {
        throw RunTimeError("Soubor " + name + " je prázdný.");
    }
    return text;
}

/// Comes out short, or empty, where the text ends sooner.
std::string_view field(std::string_view text, std::size_t start, std::size_t length) {
    return text.substr(std::min(start, text.size()), length);
}

}  // namespace

// LevelText is read through name_, so name_ must stay declared first in the class.
LevelFile::LevelFile(int level) : name_(file_name(level)), LevelText(read_level_text(name_)) {}

int LevelFile::record_count() const {
    return read_leniently(field(LevelText, 0, 3));
}

int LevelFile::gate_index() const {
    return read_leniently(field(LevelText, 3, 2));
}

Record LevelFile::record(int number) const {
    const auto fault = [&](const std::string& what) {
        return RunTimeError("Soubor " + name_ + ", záznam " + std::to_string(number) + ": " + what);
    };
    const auto number_in = [&](std::string_view digits, const std::string& meaning) {
        const std::optional<std::int16_t> value = read_strictly(digits);
        if (!value) {
            throw fault(meaning + " není číslo.");
        }
        return *value;
    };

    // Record 3 starts at 5 + 5 * 2 = 15.
    const std::size_t start = header_length + record_length * static_cast<std::size_t>(number - 1);
    const std::string_view RecordText = field(LevelText, start, record_length);  // RRCCK
    // Must come before the kind is read: size() - 1 would wrap round on an empty text.
    if (RecordText.empty()) {
        throw fault("v souboru chybí.");
    }
    const Record record{.RecordKind = number_in(RecordText.substr(RecordText.size() - 1), "druh"),
                        .RecordRow = number_in(field(RecordText, 0, 2), "řádek"),
                        .RecordColumn = number_in(field(RecordText, 2, 2), "sloupec")};
    // No lower check is needed, because a single character cannot hold a negative number.
    if (record.RecordKind > Record::last_item) {
        throw fault("druh " + std::to_string(record.RecordKind) + " neexistuje.");
    }
    return record;
}

}  // namespace board
