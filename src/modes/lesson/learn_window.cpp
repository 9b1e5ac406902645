/*
 * Shows one lesson at a time and hands the user's choices to LessonMode. The constructor builds
 * the widgets once with English texts; each showEvent() then loads the window texts, settles which
 * lesson is selected and fills the pages and the chart. The combo box and the arrow buttons go
 * through select(), which updates m_selected and calls showSelectedLesson(). m_selected is
 * zero-based, while captions and library paths use the number plus one. Widget object names tie
 * the parts together: they are the keys of the text table and the way value labels are found
 * again.
 */
#include "modes/lesson/learn_window.h"

#include "accounts/accountwindows_ui.h"
#include "accounts/userrecord.h"
#include "base/paths.h"
#include "engine/typingtext.h"
#include "lang/richtext_view.h"
#include "modes/lesson/lesson_chart.h"
#include "modes/lesson/lessoncatalogue.h"
#include "modes/lesson/lessonmode.h"
#include "modes/lesson/lessonpage.h"
#include "modes/lesson/lessonrules.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace quindle {

using lesson::LessonRules;

namespace {

// One row per translatable text, keyed by object name, kind and index; the index tells the three
// tabs apart and is 0 elsewhere. The same table supplies the English texts at construction and is
// handed to loadWindowTexts() later. Its 52 rows agree with kControlTexts in the header, so adding
// or removing a row affects that constant too.
const std::vector<WindowText> &textOrder()
{
    using T = TextKind;
    static const std::vector<WindowText> order = {
        {"Label1", T::Caption, 0, "New symbols:"},
        {"ComboBox1", T::Other, 0, "Lesson No.%i"},
        {"ComboBox1", T::Hint, 0, "Select a lesson"},
        {"SpeedButton1", T::Hint, 0, "Lesson recommended"},
        {"SpeedButton2", T::Hint, 0, "Previous lesson"},
        {"SpeedButton3", T::Hint, 0, "Next Lesson"},
        {"Panel6", T::Hint, 0, "New symbols"},
        {"BitBtn4", T::Caption, 0, "Start!"},
        {"BitBtn4", T::Hint, 0, "Start the selected lesson"},
        {"BitBtn1", T::Caption, 0, "Back..."},
        {"BitBtn1", T::Hint, 0, "Return to Typing Mode Menu"},
        {"RichEdit1", T::Hint, 0, "Explanation of the mode"},
        {"PageControl1", T::Tab, 0, "Statistics"},
        {"PageControl1", T::Tab, 1, "High Score"},
        {"PageControl1", T::Tab, 2, "Reports"},
        {"Label2", T::Caption, 0, "Keyboard layout:"},
        {"Label3", T::Caption, 0, "New symbols:"},
        {"Label4", T::Caption, 0, "Already learned:"},
        {"Label_before", T::Hint, 0, "Symbols of the lessons before this one / symbols of the course"},
        {"Label5", T::Caption, 0, "Text Volume:"},
        {"Label_text2_tot", T::Hint, 0, "Symbols of the Realization text"},
        {"Label6", T::Caption, 0, "Runs:"},
        {"Label_run", T::Hint, 0, "How many times the lesson was run"},
        {"Label7", T::Caption, 0, "Last run:"},
        {"Label_last", T::Hint, 0, "Date of the last run"},
        {"Label8", T::Caption, 0, "Total time:"},
        {"Label_time", T::Hint, 0, "Time spent on the lesson (minutes:seconds)"},
        {"Label9", T::Caption, 0, "Date:"},
        {"Label_best_date", T::Hint, 0, "Date of the best result"},
        {"Label10", T::Caption, 0, "Max. speed:"},
        {"Label_speed", T::Hint, 0, "Maximum speed of the best result"},
        {"Label11", T::Caption, 0, "Av. speed:"},
        {"Label_speed_average", T::Hint, 0, "Average speed of the best result"},
        {"Label12", T::Caption, 0, "Accuracy:"},
        {"Label_accuracy", T::Hint, 0, "Accuracy of the best result in percent"},
        {"Label13", T::Caption, 0, "Time:"},
        {"Label_time_text", T::Hint, 0, "Typing time of the best result"},
        {"Label14", T::Caption, 0, "Result:"},
        {"Label_res_sum", T::Hint, 0, "Accuracy grade + speed grade = result"},
        {"BitBtn5", T::Caption, 0, "Replay"},
        {"BitBtn5", T::Hint, 0, "Repeat the Record of the REALISATION"},
        {"Label15", T::Caption, 0, "Report on this lesson:"},
        {"BitBtn2", T::Caption, 0, "View report"},
        {"BitBtn2", T::Hint, 0, "Report on the best result of this lesson"},
        {"Label16", T::Caption, 0, "Progress in all lessons:"},
        {"BitBtn3", T::Caption, 0, "View report"},
        {"BitBtn3", T::Hint, 0, "Report on the progress in all lessons"},
        {"GroupBox1", T::Caption, 0, "Lesson chart"},
        {"RadioButton1", T::Caption, 0, "Result"},
        {"RadioButton2", T::Caption, 0, "Speed"},
        {"RadioButton3", T::Caption, 0, "Accuracy"},
        {"MonthCalendar1", T::Hint, 0, "Calendar: current date"},
    };
    return order;
}

// Searches the table from the top and returns the first row that matches in all three keys. A
// missing row gives an empty string, not an error, so a misspelt name shows up only as a blank
// caption or tooltip.
QString english(const char *object, TextKind kind, int index = 0)
{
    for (const WindowText &s : textOrder())
        if (s.kind == kind && s.index == index && qstrcmp(s.object, object) == 0)
            return QString::fromLatin1(s.english);
    return {};
}

// The name serves both as the key into the text table and as the widget's object name, so the two
// cannot drift apart.
QLabel *captionLabel(const char *name, QWidget *parent)
{
    auto *l = new QLabel(english(name, TextKind::Caption), parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

// Both references are kept for the window's lifetime, so the context and the lesson mode must
// outlive it. Qt::Window makes this a top-level window even when it has a parent.
TForm_learn::TForm_learn(AppContext &ctx, lesson::LessonMode &lesson, QWidget *parent)
    : QWidget(parent, Qt::Window), m_ctx(ctx), m_lesson(lesson)
{
    setObjectName(QStringLiteral("Form_learn"));
    setWindowTitle(QStringLiteral(" LESSON mode"));
    buildControls();
}

// The label starts as a child of the window and moves to its tab page when the page's grid takes
// it; findChild() searches recursively, so it is still found there. Label_lang and Label_new_syms
// have no hint row and therefore get an empty tooltip.
QLabel *TForm_learn::valueLabel(const char *name)
{
    auto *l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setToolTip(english(name, TextKind::Hint));
    // Lesson symbols can include characters such as <, which must appear as they are and not be
    // read as markup.
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

void TForm_learn::buildControls()
{
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(10, 10, 10, 10);
    root->setSpacing(8);

    auto *top = new QHBoxLayout;
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("ComboBox1"));
    m_combo->setToolTip(english("ComboBox1", TextKind::Hint));
    m_combo->setMinimumWidth(150);
    // Needs m_combo to exist already. The entries use the default m_itemFormat for now and are
    // rebuilt once loadTexts() has a translated one.
    fillLessonList();
    // activated is emitted only for a choice made by the user, so setting the index from code does
    // not select the lesson a second time.
    connect(m_combo, &QComboBox::activated, this, [this] { ComboBox1Select(); });
    top->addWidget(m_combo);
    // Listed in screen order, left to right: previous, recommended, next. This differs from the
    // numbering of the names, so check the slot as well as the position when changing a row.
    const struct {
        const char *name;
        const char *glyph;
        void (TForm_learn::*slot)();
    } arrows[] = {{"SpeedButton2", "\u25c0", &TForm_learn::SpeedButton2Click},
                  {"SpeedButton1", "\u2605", &TForm_learn::SpeedButton1Click},
                  {"SpeedButton3", "\u25b6", &TForm_learn::SpeedButton3Click}};
    for (const auto &a : arrows) {
        auto *b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(a.name));
        // The glyphs are non-ASCII narrow literals, so this conversion relies on the compiler
        // storing them as UTF-8.
        b->setText(QString::fromUtf8(a.glyph));
        b->setToolTip(english(a.name, TextKind::Hint));
        b->setMinimumSize(30, 26);
        connect(b, &QToolButton::clicked, this, a.slot);
        top->addWidget(b);
    }
    top->addSpacing(16);
    top->addWidget(captionLabel("Label1", this));
    m_newSymbols = new QLabel(this);
    m_newSymbols->setObjectName(QStringLiteral("Panel6"));
    m_newSymbols->setToolTip(english("Panel6", TextKind::Hint));
    m_newSymbols->setTextFormat(Qt::PlainText);
    m_newSymbols->setFrameShape(QFrame::StyledPanel);
    m_newSymbols->setAlignment(Qt::AlignCenter);
    m_newSymbols->setMinimumWidth(180);
    QFont big = m_newSymbols->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    m_newSymbols->setFont(big);
    top->addWidget(m_newSymbols, 1);
    root->addLayout(top);

    auto *middle = new QHBoxLayout;
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    // The tab position and the index passed to english() must agree, because the text table
    // identifies a tab by its index alone.
    m_pages->addTab(buildStatisticsPage(), english("PageControl1", TextKind::Tab, 0));
    m_pages->addTab(buildHighScorePage(), english("PageControl1", TextKind::Tab, 1));
    m_pages->addTab(buildReportsPage(), english("PageControl1", TextKind::Tab, 2));
    m_pages->setMinimumWidth(330);
    // Connected after the tabs are added, because adding the first one changes the current index
    // from -1 to 0 and would play the sound while the window is being built.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { m_ctx.playSound(SoundCode::TabChange); });
    middle->addWidget(m_pages);
    m_explanation = new QTextEdit(this);
    m_explanation->setObjectName(QStringLiteral("RichEdit1"));
    m_explanation->setReadOnly(true);
    m_explanation->setToolTip(english("RichEdit1", TextKind::Hint));
    m_explanation->setMinimumWidth(300);
    middle->addWidget(m_explanation, 1);
    root->addLayout(middle);

    auto *chartBox = new QGroupBox(english("GroupBox1", TextKind::Caption), this);
    chartBox->setObjectName(QStringLiteral("GroupBox1"));
    auto *chartRow = new QHBoxLayout(chartBox);
    m_chart = new LessonChart(chartBox);
    m_chart->setMinimumSize(560, 200);
    chartRow->addWidget(m_chart, 1);
    auto *radios = new QVBoxLayout;
    auto *group = new QButtonGroup(this);
    // The loop index is at once the button id, the slot in m_radios and the chart mode, while the
    // object names count from 1: RadioButton2 selects mode 1, the speed chart.
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = "RadioButton" + QByteArray::number(i + 1);
        auto *r = new QRadioButton(english(name.constData(), TextKind::Caption), chartBox);
        r->setObjectName(QString::fromLatin1(name));
        group->addButton(r, i);
        // clicked, unlike toggled, is not emitted by setChecked(), so setChartMode() can check the
        // button itself without calling back into itself.
        connect(r, &QRadioButton::clicked, this, [this, i] { setChartMode(i); });
        m_radios[size_t(i)] = r;
        radios->addWidget(r);
    }
    radios->addStretch();
    chartRow->addLayout(radios);
    m_calendar = new QCalendarWidget(chartBox);
    m_calendar->setObjectName(QStringLiteral("MonthCalendar1"));
    m_calendar->setToolTip(english("MonthCalendar1", TextKind::Hint));
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setMaximumWidth(240);
    chartRow->addWidget(m_calendar);
    root->addWidget(chartBox, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_start = new QPushButton(english("BitBtn4", TextKind::Caption), this);
    m_start->setObjectName(QStringLiteral("BitBtn4"));
    m_start->setToolTip(english("BitBtn4", TextKind::Hint));
    m_start->setDefault(true);
    m_start->setMinimumWidth(120);
    connect(m_start, &QPushButton::clicked, this, &TForm_learn::BitBtn4Click);
    auto *back = new QPushButton(english("BitBtn1", TextKind::Caption), this);
    back->setObjectName(QStringLiteral("BitBtn1"));
    back->setToolTip(english("BitBtn1", TextKind::Hint));
    back->setMinimumWidth(120);
    connect(back, &QPushButton::clicked, this, &TForm_learn::BitBtn1Click);
    buttons->addWidget(m_start);
    buttons->addWidget(back);
    root->addLayout(buttons);
}

// Each pair names a caption label and the value label beside it. The value names must match those
// in showSelectedLesson(), which looks the labels up to fill them.
QWidget *TForm_learn::buildStatisticsPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    const std::pair<const char *, const char *> rows[] = {{"Label2", "Label_lang"},   {"Label3", "Label_new_syms"},
                                                          {"Label4", "Label_before"}, {"Label5", "Label_text2_tot"},
                                                          {"Label6", "Label_run"},    {"Label7", "Label_last"},
                                                          {"Label8", "Label_time"}};
    int r = 0;
    for (const auto &[caption, value] : rows) {
        grid->addWidget(captionLabel(caption, page), r, 0);
        grid->addWidget(valueLabel(value), r++, 1);
    }
    // After seven rows r is 7, an empty row that takes the spare height and keeps the others
    // packed at the top.
    grid->setRowStretch(r, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

// Works like the statistics page, with six rows of the best result. The replay button then takes
// row 6 and the stretch goes to row 7.
QWidget *TForm_learn::buildHighScorePage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    const std::pair<const char *, const char *> rows[] = {
        {"Label9", "Label_best_date"}, {"Label10", "Label_speed"},     {"Label11", "Label_speed_average"},
        {"Label12", "Label_accuracy"}, {"Label13", "Label_time_text"}, {"Label14", "Label_res_sum"}};
    int r = 0;
    for (const auto &[caption, value] : rows) {
        grid->addWidget(captionLabel(caption, page), r, 0);
        grid->addWidget(valueLabel(value), r++, 1);
    }
    m_replay = new QPushButton(english("BitBtn5", TextKind::Caption), page);
    m_replay->setObjectName(QStringLiteral("BitBtn5"));
    m_replay->setToolTip(english("BitBtn5", TextKind::Hint));
    connect(m_replay, &QPushButton::clicked, this, &TForm_learn::BitBtn5Click);
    grid->addWidget(m_replay, r++, 1, Qt::AlignLeft);
    grid->setRowStretch(r, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget *TForm_learn::buildReportsPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->addWidget(captionLabel("Label15", page), 0, 0);
    // Kept in a member because showSelectedLesson() enables it according to the lesson. The
    // progress button below needs no member, as it stays enabled for every lesson.
    m_lessonReport = new QPushButton(english("BitBtn2", TextKind::Caption), page);
    m_lessonReport->setObjectName(QStringLiteral("BitBtn2"));
    m_lessonReport->setToolTip(english("BitBtn2", TextKind::Hint));
    connect(m_lessonReport, &QPushButton::clicked, this, &TForm_learn::BitBtn2Click);
    grid->addWidget(m_lessonReport, 0, 1);
    grid->addWidget(captionLabel("Label16", page), 1, 0);
    auto *all = new QPushButton(english("BitBtn3", TextKind::Caption), page);
    all->setObjectName(QStringLiteral("BitBtn3"));
    all->setToolTip(english("BitBtn3", TextKind::Hint));
    connect(all, &QPushButton::clicked, this, &TForm_learn::BitBtn3Click);
    grid->addWidget(all, 1, 1);
    grid->setRowStretch(2, 1);
    return page;
}

// Rebuilds all entries from m_itemFormat, so the entry at index 0 carries the number 1. Clearing
// the list loses the current index, which is why it is restored from m_selected at the end, with
// the combo's signals blocked throughout.
void TForm_learn::fillLessonList()
{
    const QSignalBlocker block(m_combo);
    m_combo->clear();
    for (int n = 1; n <= lesson::kLessonCount; ++n)
        m_combo->addItem(formatMessage(m_itemFormat, QString::number(n)));
    m_combo->setCurrentIndex(m_selected);
}

void TForm_learn::loadTexts()
{
    // The ComboBox1 text is a pattern for the list entries, not a text for one widget, so the
    // callback stores it in m_itemFormat. The list is refilled only when the load succeeds;
    // otherwise the existing entries stay.
    const bool loaded =
        loadWindowTexts(m_ctx, m_texts, this, textOrder(), [this](const WindowText &slot, const QString &text) {
            if (qstrcmp(slot.object, "ComboBox1") == 0)
                m_itemFormat = text;
        });
    if (loaded)
        fillLessonList();
}

// ---- opening and showing a lesson ---------------------------------------------------------

void TForm_learn::applyPreset(const QVariantMap &preset)
{
    // Only remembers the lesson; the next showEvent() uses it. The 1-based number becomes an
    // index, so 5 gives 4. A missing or unreadable value converts to 0 and is clamped to index 0,
    // which also keeps the result apart from -1, the mark for no preset.
    m_forcedLesson = std::clamp(preset.value(QStringLiteral("lesson")).toInt() - 1, 0, lesson::kLessonCount - 1);
}

// Runs on each showing, so the window picks up changes made while it was hidden. The texts have to
// be loaded before showSelectedLesson() and drawChart(), since both take captions or hints from
// message().
void TForm_learn::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    const UserRecord *a = m_ctx.accounts.currentAccount();
    const bool recommended = m_lesson.lessonWindowOpened();
    loadTexts();
    m_pages->setCurrentIndex(0);
    // A preset wins over the recommendation. With neither, the lesson selected before the window
    // was hidden stays selected.
    if (m_forcedLesson >= 0)
        m_selected = m_forcedLesson;
    else if (recommended && a)
        m_selected = LessonRules::recommendedLesson(a->lessons);
    // Cleared so that a preset applies to one opening only.
    m_forcedLesson = -1;
    showSelectedLesson();
    m_chartMode = 0;
    // Checking the button from code emits no clicked signal, so the chart has to be drawn
    // explicitly afterwards.
    m_radios[0]->setChecked(true);
    drawChart();
    m_start->setFocus();

    const QString tail = QStringLiteral("\\00_learn.rtf");
    const QString first = QStringLiteral("system\\") + QString::fromLatin1(m_ctx.language.currentLanguageName) + tail;
    const QString second = QStringLiteral("system\\") + QString::fromLatin1(m_ctx.language.defaultLanguageName) + tail;
    // The default language's file is tried only when the current language's file fails to load. If
    // both fail, the message names the first path, the one for the current language.
    if (!loadRichTextInto(m_explanation, joinPath(m_ctx.programFolder, first)) &&
        !loadRichTextInto(m_explanation, joinPath(m_ctx.programFolder, second)))
        m_ctx.messages.information(message(14) + first);
}

// Common path for the combo box and the three arrow buttons. Clamping turns the -1 of a combo
// without a current entry into the first lesson. The chart is not redrawn, because its series is
// built from all lessons and only the marked one moves.
void TForm_learn::select(int index)
{
    m_selected = std::clamp(index, 0, lesson::kLessonCount - 1);
    showSelectedLesson();
}

// Refreshes what depends on the selected lesson: combo, status panels, title, value labels and
// button states. Without a current account it returns at once and leaves the window as it was.
void TForm_learn::showSelectedLesson()
{
    const UserRecord *a = m_ctx.accounts.currentAccount();
    if (!a)
        return;
    const int i = m_selected;
    {
        // The inner scope limits the blocking to this one index change.
        const QSignalBlocker block(m_combo);
        m_combo->setCurrentIndex(i);
    }
    m_ctx.status->setStatusPanel(2, formatMessage(message(0), QString::number(i + 1)));
    m_ctx.status->setStatusPanel(3, message(1));
    m_ctx.status->setStatusPanel(4, QStringLiteral("Press F1 to view help"));
    m_chart->setSelected(i);
    // The German caption names the lesson; the others have no number to fill.
    const QString caption =
        formatMessage(message(LessonRules::lessonCaptionMessage(a->layout)), QString::number(i + 1));
    // An empty caption leaves the previous title in place, at first the one set by the
    // constructor.
    if (!caption.isEmpty())
        setWindowTitle(caption);

    m_lesson.browse(i);
    // The library path takes the 1-based lesson number, whereas browse() and LessonPage::build()
    // take the zero-based index.
    const QString realization =
        joinPath(m_ctx.programFolder, lesson::libraryLessonPath(a->layout, i + 1, lesson::PartRealization));
    // The text object is needed only for the count and goes away with this call; the page receives
    // just the volume.
    TypingText text;
    const int volume = countTextSymbols(text, realization, m_ctx.messages);
    const lesson::LessonPage p = lesson::LessonPage::build(*a, i, volume, message(2));

    m_newSymbols->setText(p.newSymbols);
    // The 13 names are those created by buildStatisticsPage() and buildHighScorePage(), seven and
    // six. The loop uses the result of findChild() directly, so a label renamed on one side only
    // would give a null pointer here.
    const std::pair<const char *, const QString *> values[] = {
        {"Label_lang", &p.lang},         {"Label_new_syms", &p.newSymbols},
        {"Label_before", &p.before},     {"Label_text2_tot", &p.textVolume},
        {"Label_run", &p.runs},          {"Label_last", &p.last},
        {"Label_time", &p.time},         {"Label_best_date", &p.bestDate},
        {"Label_speed", &p.speed},       {"Label_speed_average", &p.averageSpeed},
        {"Label_accuracy", &p.accuracy}, {"Label_time_text", &p.bestTime},
        {"Label_res_sum", &p.resultSum}};
    for (const auto &[name, value] : values)
        findChild<QLabel *>(QString::fromLatin1(name))->setText(*value);
    // Returns the calendar to the current date at each refresh, so a day clicked by the user does
    // not last beyond the next lesson change.
    m_calendar->setSelectedDate(m_ctx.clock.now().date());

    // The report needs only the record file, while the replay also needs a best date in the
    // account's data. The check is made here, at refresh time, so the buttons reflect the files as
    // they were when the lesson was shown.
    const bool recorded = QFileInfo::exists(bestRecordPath());
    m_lessonReport->setEnabled(recorded);
    m_replay->setEnabled(recorded && p.hasBestDate);
}

// Derived afresh from the account and m_selected on each call, so it follows the selection without
// being stored. The result is empty when there is no current account.
QString TForm_learn::bestRecordPath() const
{
    const UserRecord *a = m_ctx.accounts.currentAccount();
    return a ? LessonRules::bestRecordPath(m_ctx.dataFolder, *a, m_selected) : QString();
}

// Needed when the mode changes or the window is shown again; a mere change of lesson only moves
// the mark through setSelected(). The tooltip changes with the mode as well.
void TForm_learn::drawChart()
{
    const UserRecord *a = m_ctx.accounts.currentAccount();
    if (!a)
        return;
    m_chart->setSeries(LessonRules::chart(a->lessons, m_chartMode));
    m_chart->setSelected(m_selected);
    m_chart->setToolTip(message(LessonRules::chartHintMessage(m_chartMode)));
}

// Callable from code as well as from the radio buttons, so it limits the mode to the three that
// exist, 5 becoming 2, and checks the matching button itself.
void TForm_learn::setChartMode(int mode)
{
    m_chartMode = std::clamp(mode, 0, 2);
    m_radios[size_t(m_chartMode)]->setChecked(true);
    drawChart();
}

// ---- selection -------------------------------------------------------------------------------

void TForm_learn::ComboBox1Select()
{
    select(m_combo->currentIndex());
}

void TForm_learn::SpeedButton1Click()
{
    m_ctx.playSound(SoundCode::TabChange);
    // The recommendation is worked out from the account's lessons at the moment of the click, so
    // it can differ from the one used on opening.
    if (const UserRecord *a = m_ctx.accounts.currentAccount())
        select(LessonRules::recommendedLesson(a->lessons));
}

void TForm_learn::SpeedButton2Click()
{
    // The list does not wrap round: at the first lesson the button only beeps, and neither the
    // selection nor the page is touched.
    if (m_selected == 0) {
        m_ctx.messages.beep();
        return;
    }
    m_ctx.playSound(SoundCode::TabChange);
    select(m_selected - 1);
}

void TForm_learn::SpeedButton3Click()
{
    // The last index is one below the count, so with 21 lessons the beep comes at index 20.
    if (m_selected == lesson::kLessonCount - 1) {
        m_ctx.messages.beep();
        return;
    }
    m_ctx.playSound(SoundCode::TabChange);
    select(m_selected + 1);
}

// ---- the buttons -----------------------------------------------------------------------------

void TForm_learn::BitBtn4Click()
{
    // The layout for the caption comes from the lesson mode, not from the account as in
    // showSelectedLesson(). The caption carries the 1-based number, while start() gets the index.
    const QString caption =
        formatMessage(message(LessonRules::partOneCaptionMessage(m_lesson.layout())), QString::number(m_selected + 1));
    // The window hides only if the lesson really starts; otherwise it stays open with the same
    // selection.
    if (m_lesson.start(m_selected, caption, message(10)))
        hide();
}

void TForm_learn::BitBtn1Click()
{
    m_ctx.playSound(SoundCode::MenuButton);
    // Hidden, not closed or deleted, so the selected lesson is still there when the window is next
    // shown.
    hide();
    openModeMenu(m_ctx);
}

void TForm_learn::BitBtn5Click()
{
    // The record is prepared while the window is still visible, so a failure leaves the user here.
    // Only after that does the window hide and the replay begin, which keeps startBestReplay()
    // from running without a prepared record.
    if (!m_lesson.prepareBestReplay(bestRecordPath()))
        return;
    hide();
    m_lesson.startBestReplay();
}

void TForm_learn::BitBtn2Click()
{
    // The window stays open behind both reports. This one depends on the selected lesson through
    // the record path, while the progress report takes no lesson at all.
    m_lesson.showLessonReport(bestRecordPath());
}

void TForm_learn::BitBtn3Click()
{
    m_lesson.showProgressReport();
}

} // namespace quindle
