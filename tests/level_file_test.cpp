/*
 * Feeds hand-written level files to the game and checks the board or the error they lead to. A
 * file is three digits for the number of records, two for the gate's index and then five per
 * record: row, column and kind. Entering TROKE makes the game read level 1, so load() writes the
 * file before it enters the code. A fault puts up a message, which expect_stop_with() confirms and
 * closes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "board/numbers.hpp"
#include "tests/game.hpp"

namespace tests {
namespace {

void load(Game& game, const std::string& text) {
    Game::write_level(1, text);
    game.enter_code("TROKE");
}

void expect_stop_with(Game& game, const std::string& message) {
    EXPECT_TRUE(game.shows_text(message)) << game.texts().back();
    EXPECT_EQ(game.error_log, Lines{message});
    // The program runs on until the message is confirmed, so the exit status can be checked only
    // after this key.
    game.press(Key::enter);
    EXPECT_FALSE(game.application.running());
    EXPECT_EQ(game.application.exit_status(), 1);
}

TEST(LevelFile, FieldsAreReadLenientlyInTheHeaderAndStrictlyInRecords) {
    struct Case {
        std::string field;
        int lenient;
        std::optional<int> strict;
    };
    // The lenient reader takes what number it finds and gives 0 if there is none: "7x" is 7 and "1
    // 2" is 12. The strict one allows spaces around the number but nothing else beside it.
    const std::vector<Case> cases{{"07", 7, 7},   {" 7", 7, 7},  {"7 ", 7, 7},    {"+7", 7, 7},
                                  {"-7", -7, -7}, {"7x", 7, {}}, {"1 2", 12, {}}, {"\t\n7", 7, {}},
                                  {"\r7", 0, {}}, {"x7", 0, {}}, {"  ", 0, {}},   {"", 0, {}},
                                  {"-", 0, {}},   {"+-7", 0, {}}};
    for (const auto& [field, lenient, strict] : cases) {
        EXPECT_EQ(board::read_leniently(field), lenient) << field;
        EXPECT_EQ(board::read_strictly(field), strict) << field;
    }
}

TEST(LevelFile, PlacesItsRecordsAndIsReadAfreshEachTime) {
    Game game;
    // Three records: a block at row 7, column 8, the locomotive at 6, 1 and an apple at 3, 4. Gate
    // 62 is the first block after the ring's, here the one at 7, 8.
    load(game, "00362070800601103043\r\n");
    Lines board = game.whole_view();
    EXPECT_EQ(board[3], "#...2............#");
    EXPECT_EQ(board[6], "#>...............#");
    EXPECT_EQ(board[7], "#.......G........#");

    // Gate 63 would be a second block of the level's own. There is just one, so it stays a wall.
    load(game, "00363060110602106030");
    board = game.whole_view();
    EXPECT_EQ(board[3], "#................#") << "a level without items shows none";
    EXPECT_EQ(board[6], "#.>#.............#") << "the last locomotive record decides";
}

TEST(LevelFile, TheLongestLevelIsLaidOutToItsLastRecordWhateverFollows) {
    std::string text = "99901";
    // Gives 998 records, all for the same cell; the one appended below is number 999.
    for (int record = 1; record < 999; ++record) {
        text += "07080";
    }
    Game game;
    load(game, text + "03043" + std::string(10'000, 'x'));

    EXPECT_EQ(game.error_log, Lines{});
    EXPECT_EQ(game.whole_view()[3], "#...2............#");
}

TEST(LevelFile, AGateIndexThatNamesNoBlockOpensNothing) {
    for (const std::string gate : {"62", "-1"}) {
        Game game;
        // With no items the gate would open by itself, so the wait below would reveal a missing
        // block.
        load(game, "001" + gate + "01011");
        const Lines before = game.whole_view();
        game.pass(1s);
        EXPECT_EQ(game.whole_view(), before);
        game.drive("P");
        EXPECT_EQ(game.whole_view()[1].substr(0, 3), "#.>");
    }
}

TEST(LevelFile, ATrainOutsideTheRingRunsOnAndOn) {
    Game game;
    // The record puts the locomotive at row 20, column 20, beyond the ring.
    load(game, "0010120201");
    game.press(Key::right);
    game.pass(4h);

    EXPECT_FALSE(game.crashed());
    // Five steps a second for four hours are 72000 cells, counted from column 20.
    EXPECT_EQ(game.form.P[0].position.left, (20 + 4 * 3600 * 5) * 555);
}

TEST(LevelFile, AFaultStopsTheProgramWithAMessage) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "Soubor lev0001.lev je prázdný."},
        {"00162\r\n07080", "Soubor lev0001.lev, záznam 1: řádek není číslo."},
        {"002620708007  0", "Soubor lev0001.lev, záznam 2: sloupec není číslo."},
        {"001620708x", "Soubor lev0001.lev, záznam 1: druh není číslo."},
        {"0016207086", "Soubor lev0001.lev, záznam 1: druh 6 neexistuje."},
        {"0016203", "Soubor lev0001.lev, záznam 1: sloupec není číslo."},
        {"0026207080", "Soubor lev0001.lev, záznam 2: v souboru chybí."},
        {"1", "Soubor lev0001.lev, záznam 1: v souboru chybí."}};
    for (const auto& [text, message] : cases) {
        Game game;
        load(game, text);
        expect_stop_with(game, message);
    }
}

TEST(LevelFile, AMissingOneStopsTheProgram) {
    Game game;
    game.enter_code("BLAVO");
    expect_stop_with(game, "Soubor lev0020.lev nebyl nalezen.");
}

TEST(LevelFile, AnUnreadableOneStopsTheProgram) {
    Game game;
    // A folder of that name exists but cannot be read as a file, which gives another message than
    // a missing one.
    std::filesystem::create_directory("lev0001.lev");
    game.enter_code("TROKE");
    expect_stop_with(game, "Soubor lev0001.lev nelze přečíst.");
}

TEST(LevelFile, TheBoardStandsStillBehindTheMessageAsFarAsItWasLaidOut) {
    Game game;
    // Records 1 and 2 are placed and record 3 is unreadable, so the block of record 4 does not
    // appear in column 3.
    Game::write_level(2, "004010101101013xxxxx01030");
    game.lay_out({">1G"});
    game.drive("PP");  // through the gate, so the step timer is running
    const toolkit::Scene behind = game.form.scene();
    EXPECT_EQ(game.view(), Lines{"2.."});

    game.drive("PP");
    game.press(Key::f10);
    EXPECT_TRUE(game.application.running());
    EXPECT_EQ(game.form.scene(), behind);
}

}  // namespace
}  // namespace tests
