/*
 * Sends sound codes through a sound board into a sink that records file paths, then compares the
 * recording with the expected paths. The first test goes through account switches and the replay
 * state; the second starts without sound files and then adds one. Both send the same list of
 * codes, so a code that should be silent shows up as an extra path.
 */
#include "base/soundboard.h"
#include "base/soundsink.h"
#include "support/testfolders.h"

#include <gtest/gtest.h>

using namespace quindle;
using quindle::test::TestFolders;

namespace {

using S = SoundCode;

// Every named code plus the unused and out-of-range slots around them.
const SoundCode allCodes[] = {S(-1),       S::CorrectSymbol, S::StartBeep, S::StartBeepLast, S(3),
                              S(4),        S::MenuButton,    S::TabChange, S::LessonNormal,  S::LessonGood,
                              S::RaceLost, S::RaceWon,       S(11)};

// Gives the bare file name, which the test joins to the program folder and "sounds/". Codes
// without a name yield nullptr, so a row may list only named codes as heard.
const char *fileOf(SoundCode code)
{
    switch (code) {
    case S::CorrectSymbol:
        return "but1.wav";
    case S::StartBeep:
        return "Beep.wav";
    case S::StartBeepLast:
        return "Beep2.wav";
    case S::MenuButton:
        return "click.wav";
    case S::TabChange:
        return "fp.wav";
    case S::LessonNormal:
        return "lesson_n.wav";
    case S::LessonGood:
        return "lesson_g.wav";
    case S::RaceLost:
        return "lose_e.wav";
    case S::RaceWon:
        return "win_ex_g.wav";
    }
    return nullptr;
}

SoundSwitches allSwitches(bool on)
{
    return {on, on, on, on, on, on};
}

} // namespace

TEST(SoundBoard, CodesAndSwitches)
{
    TestFolders folders; // the shipped sounds
    RecordingSoundSink sink;
    SoundBoard board(folders.programFolder(), sink);

    const SoundSwitches on = allSwitches(true);
    const SoundSwitches off = allSwitches(false);
    SoundSwitches onlyCorrect = off;
    onlyCorrect.soundCorrect = true;
    SoundSwitches onlyReplay = off;
    onlyReplay.soundCorrectReplay = true;
    SoundSwitches onlyTab = off;
    onlyTab.soundTab = true;
    SoundSwitches onlyMenu = off;
    onlyMenu.soundMenuButton = true;
    SoundSwitches onlyVictory = off;
    onlyVictory.soundVictory = true;
    SoundSwitches onlyLoss = off;
    onlyLoss.soundLoss = true;

    // A null switches pointer means there is no account: the menu and tab sounds are heard and the
    // start beeps are not. With a table, the start beeps are heard even when every switch is off.
    struct Row {
        const char *name;
        const SoundSwitches *switches;
        bool replay;
        // Has to follow the order of allCodes, because the played paths are compared as an ordered
        // list.
        std::vector<SoundCode> heard;
    };
    const Row rows[] = {
        {"no account table", nullptr, false, {S::MenuButton, S::TabChange}},
        {"no account table during a replay", nullptr, true, {S::MenuButton, S::TabChange}},
        {"all switches on",
         &on,
         false,
         {S::CorrectSymbol, S::StartBeep, S::StartBeepLast, S::MenuButton, S::TabChange, S::LessonNormal, S::LessonGood,
          S::RaceLost, S::RaceWon}},
        {"all switches off", &off, false, {S::StartBeep, S::StartBeepLast}},
        {"correct symbol", &onlyCorrect, false, {S::CorrectSymbol, S::StartBeep, S::StartBeepLast}},
        {"correct symbol is not the replay switch", &onlyCorrect, true, {S::StartBeep, S::StartBeepLast}},
        {"replay switch during a replay", &onlyReplay, true, {S::CorrectSymbol, S::StartBeep, S::StartBeepLast}},
        {"replay switch outside a replay", &onlyReplay, false, {S::StartBeep, S::StartBeepLast}},
        {"tab", &onlyTab, false, {S::StartBeep, S::StartBeepLast, S::TabChange}},
        {"menu button", &onlyMenu, false, {S::StartBeep, S::StartBeepLast, S::MenuButton}},
        {"victory", &onlyVictory, false, {S::StartBeep, S::StartBeepLast, S::LessonNormal, S::LessonGood, S::RaceWon}},
        {"loss", &onlyLoss, false, {S::StartBeep, S::StartBeepLast, S::RaceLost}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one sink, so paths left from the previous row would break the comparison.
        sink.clear();
        for (SoundCode code : allCodes)
            board.playSound(code, row.switches, row.replay);
        QStringList expected;
        for (SoundCode code : row.heard)
            expected << folders.programFolder() + "sounds/" + fileOf(code);
        EXPECT_EQ(sink.played(), expected);
    }
}

TEST(SoundBoard, MissingFilesAreSilent)
{
    TestFolders folders(false);
    RecordingSoundSink sink;
    SoundBoard board(folders.programFolder(), sink);
    // With every switch on, the silence of the named codes can only come from their files being
    // absent.
    const SoundSwitches on = allSwitches(true);
    for (SoundCode code : allCodes)
        board.playSound(code, &on, false);
    EXPECT_TRUE(sink.played().isEmpty());

    // Only the missing one is skipped.
    TestFolders::writeFile(folders.programFolder() + "sounds/click.wav", "RIFF");
    // The board had already tried click.wav before the file appeared, so it has to look for the
    // file again at the next play and not remember the earlier miss.
    board.playSound(S::CorrectSymbol, &on, false);
    board.playSound(S::MenuButton, &on, false);
    EXPECT_EQ(sink.played(), QStringList{folders.programFolder() + "sounds/click.wav"});
}
