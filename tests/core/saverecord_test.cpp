/*
 * Saves a finished session into a buffer and checks both results: the account's totals, best
 * values and day figures, and the bytes written. The header is decoded again to show which fields
 * were filled in on the way.
 */
#include "accounts/saverecord.h"
#include "accounts/userrecord.h"
#include "engine/mode2.h"
#include "engine/recordheader.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace quindle;

TEST(SaveRecord, UpdatesTheAccountThenWritesHeaderAndEntries)
{
    UserRecord account;
    account.name = "Anna";
    account.layout = 4;
    account.lineEndMode = 2;
    account.systematic = 1;
    account.bestAvgSpeed = 3.0;
    account.bestMaxSpeed = 9;
    account.bestAccuracy = 99.0;
    account.totalTime.minutes = 59;
    account.totalTime.seconds = 30;

    Mode_2 s;
    s.typedSymbols = 120;
    s.leftMistypes = 2;
    s.rightMistypes = 1;
    s.avgSpeed = 3.0; // equal to the best: the best stays
    s.maxSpeed = 7;
    s.accuracy = 99.5;
    s.elapsed.seconds = 40;
    s.keystrokeLog = {{100, 'a'}, {201, 'x'}, {150, 'b'}};

    RecordHeader h;
    h.recordKind = RecordLesson;
    h.number = 3;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const StoredDate at{7, 5, 9, 1, 2, 111, 2, 59, 0};
    ASSERT_TRUE(saveRecord(s, h, out, account, 1, at));

    EXPECT_EQ(account.lastRunOn, at);
    // 59:30 plus 40 seconds carries through both units to 1:00:10.
    EXPECT_EQ(account.totalTime.hours, 1);
    EXPECT_EQ(account.totalTime.minutes, 0);
    EXPECT_EQ(account.totalTime.seconds, 10);
    EXPECT_EQ(account.bestAvgSpeed, 3.0);
    EXPECT_EQ(account.bestMaxSpeed, 9);
    EXPECT_EQ(account.bestAccuracy, 99.5);
    EXPECT_EQ(account.totalSymbols, 120);
    // Day 1 is the index passed to saveRecord().
    EXPECT_EQ(account.days[1].typedSymbols, 120);
    EXPECT_EQ(account.days[1].mistypes, 3);

    const QByteArray bytes = out.data();
    ASSERT_EQ(bytes.size(), RecordHeader::kSize + 3 * 8);
    const RecordHeader back = RecordHeader::decode(bytes);
    // Line end mode 2 is reduced to the flag 1. The caller set just the kind and number in the
    // header; name, layout, count and time were added while saving.
    EXPECT_EQ(back.lineEndFlag, 1);
    EXPECT_EQ(back.layout, 4);
    EXPECT_EQ(back.userName, "Anna");
    EXPECT_EQ(back.number, 3);
    EXPECT_EQ(back.count, 3);
    EXPECT_EQ(back.savedAt, at);
}
