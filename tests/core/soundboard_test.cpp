#include "base/soundboard.h"
#include "base/soundsink.h"
#include "support/testfolders.h"

#include <gtest/gtest.h>

using namespace quindle;
using quindle::test::TestFolders;

namespace
{

const int allCodes[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

const char *fileOf(int code)
{
    switch (code) {
    case 0:
        return "but1.wav";
    case 1:
        return "Beep.wav";
    case 2:
        return "Beep2.wav";
    case 5:
        return "click.wav";
    case 6:
        return "fp.wav";
    case 7:
        return "lesson_n.wav";
    case 8:
        return "lesson_g.wav";
    case 9:
        return "lose_e.wav";
    case 10:
        return "win_ex_g.wav";
    default:
        return nullptr;
    }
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

    struct Row {
        const char *name;
        const SoundSwitches *switches;
        bool replay;
        std::vector<int> heard;
    };
    const Row rows[] = {
        {"no account table", nullptr, false, {5, 6}},
        {"no account table during a replay", nullptr, true, {5, 6}},
        {"all switches on", &on, false, {0, 1, 2, 5, 6, 7, 8, 9, 10}},
        {"all switches off", &off, false, {1, 2}},
        {"correct symbol", &onlyCorrect, false, {0, 1, 2}},
        {"correct symbol is not the replay switch", &onlyCorrect, true, {1, 2}},
        {"replay switch during a replay", &onlyReplay, true, {0, 1, 2}},
        {"replay switch outside a replay", &onlyReplay, false, {1, 2}},
        {"tab", &onlyTab, false, {1, 2, 6}},
        {"menu button", &onlyMenu, false, {1, 2, 5}},
        {"victory", &onlyVictory, false, {1, 2, 7, 8, 10}},
        {"loss", &onlyLoss, false, {1, 2, 9}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        sink.clear();
        for (int code : allCodes)
            board.playSound(code, row.switches, row.replay);
        QStringList expected;
        for (int code : row.heard)
            expected << folders.programFolder() + "sounds/" + fileOf(code);
        EXPECT_EQ(sink.played(), expected);
    }
}

TEST(SoundBoard, MissingFilesAreSilent)
{
    TestFolders folders(false);
    RecordingSoundSink sink;
    SoundBoard board(folders.programFolder(), sink);
    const SoundSwitches on = allSwitches(true);
    for (int code : allCodes)
        board.playSound(code, &on, false);
    EXPECT_TRUE(sink.played().isEmpty());

    // Only the missing one is skipped.
    TestFolders::writeFile(folders.programFolder() + "sounds/click.wav", "RIFF");
    board.playSound(0, &on, false);
    board.playSound(5, &on, false);
    EXPECT_EQ(sink.played(), QStringList{folders.programFolder() + "sounds/click.wav"});
}
