// A lesson as a user takes it, from the lesson window's Start! to the stored result:
// the real windows of the lesson, the typing screen and the results window.
#include "engine/recordheader.h"
#include "mainwin/main_window.h"
#include "mainwin/typingbox_widget.h"
#include "mainwin/typingscreen_widget.h"
#include "modes/lesson/lessonmode.h"
#include "modes/lesson/lessonresults.h"
#include "modes/lesson/lessonwindows_ui.h"
#include "modes/lesson/resultwindows_ui.h"
#include "support/fakewindow.h"
#include "support/testapp.h"
#include "support/uidriver.h"

#include <gtest/gtest.h>

using namespace quindle;
using namespace quindle::test;

TEST(LessonEndToEnd, RealizationIsGradedRecordedAndStored)
{
    TestApp app;
    app.ctx.language.currentLanguageName = "eng";
    UserRecord &anna = app.openAccount("Anna", LayoutEng, 0);
    // Lesson 1 passed once with 60 points: its parts may be skipped.
    anna.lessons[0].tries = 1;
    anna.lessons[0].bestAccuracyGrade = 30;
    anna.lessons[0].bestSpeedGrade = 30;
    TForm_main main(app.ctx);
    main.resize(1024, 740);
    main.show();
    lesson::LessonMode lesson(app.ctx);
    lesson::LessonResults results(app.ctx, lesson, app.ctx.accounts, app.ctx.messages);
    registerLessonWindows(app.ctx, lesson);
    registerResultWindows(app.ctx, lesson, results);
    FakeWindow modeMenu;
    app.ctx.windows.add(WindowId::ModeMenu, &modeMenu);

    ASSERT_TRUE(app.ctx.windows.show(WindowId::Lesson));
    click(widget(app.ctx, WindowId::Lesson), "BitBtn4");
    click(widget(app.ctx, WindowId::LessonPart1), "BitBtn1");
    click(widget(app.ctx, WindowId::LessonPart2), "BitBtn1");
    click(widget(app.ctx, WindowId::LessonPart3), "BitBtn4");
    ASSERT_EQ(app.ctx.typing.session.kind, SessionKind::Realization);

    typeTextFile(main.typingScreen()->typingBox(), app.folders.programFolder() + "library/eng/lessons/les01_4.txt",
                 app.clock, 180);
    ASSERT_EQ(app.ctx.typing.session.typedSymbols, app.ctx.typing.session.totalSymbols);
    app.clock.advance(100); // the hand-over to the results window
    EXPECT_TRUE(app.ctx.windows.isShown(WindowId::LessonResults));

    // The try is the lesson's second: learn0101_eng.qlr, a lesson record of lesson 1.
    const QString record = app.folders.dataFolder() + "users/Anna_eng/learn/learn0101_eng.qlr";
    const QByteArray bytes = TestFolders::readFile(record);
    ASSERT_GE(bytes.size(), RecordHeader::kSize) << record.toStdString();
    const RecordHeader h = RecordHeader::decode(bytes);
    EXPECT_EQ(h.recordKind, RecordLesson);
    EXPECT_EQ(h.number, 1);
    EXPECT_EQ(h.userName, "Anna");
    EXPECT_EQ(h.count, int((bytes.size() - RecordHeader::kSize) / 8));
    EXPECT_GT(h.speedGrade + h.accuracyGrade, 0);

    // users.dat on disk holds the new try.
    const UserRecord stored = UserRecord::decode(TestFolders::readFile(app.folders.dataFolder() + "users.dat"));
    EXPECT_EQ(stored.lessons[0].tries, 2);
    EXPECT_EQ(stored.lessonRecordCount, 1);
    EXPECT_GE(stored.totalSymbols, app.ctx.typing.session.totalSymbols);
}
