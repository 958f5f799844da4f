#pragma once

#include <filesystem>
#include <string>

#include "board/form1.hpp"
#include "tests/scratch_folder.hpp"
#include "tests/stage.hpp"

namespace tests {

inline const std::string press_any_key = "Zmáčkni cokoli";
inline const std::string congratulation = "Blahopřejeme vám k úspěšnému dohrátí dema Tobrik II";

/// The game window on a stage, in a folder without level files. Boards are written as text:
///
///     #  wall     > < ^ v  locomotive     1 2 3 4  item, by its points     *  explosion
///     G  gate     .        nothing        a b c d  wagon loaded with 1 2 3 4
class Game : public Stage {
public:
    static std::string level_file_name(int level);
    static void write_level(int level, const std::string& text);
    /// The level file for a small board in the top-left corner, inside the ring. Without a G, the
    /// gate is the ring's block left of the first row.
    static std::string level_text(const Lines& rows);

    void enter_code(const std::string& code);
    /// Makes the rows level 1 and goes there.
    void lay_out(const Lines& rows);
    /// One step for each direction letter, after the arrow key for it.
    void drive(const std::string& letters);

    /// What the player sees where lay_out() put the rows.
    Lines view() const;
    /// What the player sees on all 15 by 18 cells.
    Lines whole_view() const;
    std::string score() const { return form.Label1.caption; }
    std::string code() const { return form.Label2.caption; }
    bool crashed() const { return shows_text(press_any_key); }

private:
    ScratchFolder folder_;
    Lines laid_out_;

public:
    board::Form1& form = application.show<board::Form1>();
};

std::string read_file(const std::filesystem::path& path);

}  // namespace tests
