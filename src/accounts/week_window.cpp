/*
 * Shows a plan account's finished week as figures, a score banner, graded comments and two charts,
 * and closes that week in the same call. The constructor builds the controls with English texts;
 * showWeekReport then loads the interface language, computes the report into m_report and has it
 * copied into the widgets. Object names tie the parts together, because the text table, the label
 * rows and the value list refer to the same widgets by string. The report has to be computed
 * before the week is closed, since both steps work on the current account.
 */
#include "accounts/week_window.h"

#include "accounts/modepicture_widget.h"
#include "accounts/planbar_chart.h"
#include "accounts/userrecord.h"
#include "base/colour_ui.h"
#include "keyboard/codepage.h"
#include "lang/controltexts_ui.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace quindle {

namespace {

using CT = TextKind;

// The position of an entry matters: loadTexts receives each translated text with an index and
// applies it to the entry at that index. Adding or removing an entry means changing kControlTexts
// too. A longer list would not compile, while a shorter one would leave empty entries at the end.
const WindowText kTexts[TForm_week::kControlTexts] = {
    {"", CT::WindowCaption, "Last Week Results"},
    {"GroupBox1", CT::Caption, "Week statistics"},
    {"Label1", CT::Caption, "First Day:"},
    {"Label2", CT::Caption, "Last Day:"},
    {"Label3", CT::Caption, "Learning plan:"},
    {"Label4", CT::Caption, "Working time:"},
    {"Label5", CT::Caption, "Time Left:"},
    {"Label_time_remain", CT::Hint, "Time left unused"},
    {"GroupBox2", CT::Caption, "Typing statistics"},
    {"Label6", CT::Caption, "Text Volume:"},
    {"Label7", CT::Caption, "Av. Accuracy:"},
    {"Label8", CT::Caption, "Av. Speed:"},
    {"Label9", CT::Caption, "Progress (lessons):"},
    {"Label_prog_learn", CT::Hint, "Lesson grade sum increase this week"},
    {"Label10", CT::Caption, "Progress (exams):"},
    {"Label_prog_exam", CT::Hint, "Exam grade sum increase this week"},
    {"Label11", CT::Caption, "Lesson Mode:"},
    {"Label_lessons", CT::Hint, "Number of Launches of this mode in one week"},
    {"Label12", CT::Caption, "Extreme-TXT:"},
    {"Label_extreme_txt", CT::Hint, "Number of Launches of this mode in one week"},
    {"Label13", CT::Caption, "Extreme-QLR"},
    {"Label_extreme_qlr", CT::Hint, "Number of Launches of this mode in one week"},
    {"Label14", CT::Caption, "Probl. symb:"},
    {"Label_problematic", CT::Hint, "Number of Launches of this mode in one week"},
    {"Label15", CT::Caption, "Free typing:"},
    {"Label_freestyle", CT::Hint, "Number of Launches of this mode in one week"},
    {"Label16", CT::Caption, "Attestation:"},
    {"Label_exam", CT::Hint, "Number of Launches of this mode in one week"},
    {"Label17", CT::Caption, "Total in a week:"},
    {"Label_total_week", CT::Hint, "Total Number of Launches"},
    {"Chart2", CT::Hint, "Learning mode completion plot day-by-day (time)"},
    {"Chart1", CT::Hint, "Learning mode completion plot day-by-day (symbols)"},
    {"BitBtn3", CT::Caption, "New Week"},
    {"BitBtn3", CT::Hint, "Begin the new plan week"},
    {"Panel_good_words", CT::Hint, "Your score for the week"},
};

// Looks a text up by object name and kind together, because one object can have two entries:
// BitBtn3 has both a caption and a hint.
QString english(const char *object, TextKind kind)
{
    return englishText(kTexts, object, kind);
}

// A form of caption : value rows; value labels carry their hint.
QGroupBox *rows(QWidget *parent, const char *box, const std::vector<std::pair<const char *, const char *>> &items)
{
    auto *g = new QGroupBox(english(box, CT::Caption), parent);
    // The box and its labels get their names here, and fill and loadTexts search for those names
    // later. A label renamed in only one place would no longer receive its text.
    g->setObjectName(QString::fromLatin1(box));
    auto *form = new QFormLayout(g);
    form->setLabelAlignment(Qt::AlignLeft);
    for (const auto &[caption, value] : items) {
        auto *c = new QLabel(english(caption, CT::Caption), g);
        c->setObjectName(QString::fromLatin1(caption));
        auto *v = new QLabel(g);
        v->setObjectName(QString::fromLatin1(value));
        v->setToolTip(english(value, CT::Hint));
        QFont f = v->font();
        f.setBold(true);
        v->setFont(f);
        QPalette p = v->palette();
        // Stored colours keep blue in the high byte, so 0x800000 gives red 0, green 0, blue 128: a
        // dark blue, not a dark red.
        p.setColor(QPalette::WindowText, storedColour(0x800000));
        v->setPalette(p);
        form->addRow(c, v);
    }
    return g;
}

} // namespace

// Qt::Window makes this a top-level window even when a parent is given; the parent then only owns
// it. The controls exist from here on, but the figures stay empty until showWeekReport runs.
TForm_week::TForm_week(AppContext &ctx, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_ctx(ctx)
{
    setObjectName(QStringLiteral("Form_week"));
    setWindowTitle(QString::fromLatin1(kTexts[0].english));
    buildControls();
}

// Runs once, from the constructor. Members are kept just for the widgets that later code addresses
// directly; the value labels are found by name instead. Everything is parented to this window, so
// Qt deletes it along with the window.
void TForm_week::buildControls()
{
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(10, 10, 10, 10);

    auto *head = new QHBoxLayout;
    auto *picture = new ModePictureWidget(4, this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setFixedSize(72, 72);
    head->addWidget(picture);
    m_banner = new QLabel(this);
    m_banner->setObjectName(QStringLiteral("Panel_good_words"));
    m_banner->setToolTip(english("Panel_good_words", CT::Hint));
    m_banner->setWordWrap(true);
    m_banner->setFrameShape(QFrame::StyledPanel);
    m_banner->setAlignment(Qt::AlignCenter);
    m_banner->setMinimumHeight(56);
    QFont bf = m_banner->font();
    bf.setPointSizeF(bf.pointSizeF() * 1.3);
    bf.setBold(true);
    m_banner->setFont(bf);
    // The stretch of 1 gives the banner all the spare width, while the picture keeps its fixed 72
    // by 72 size.
    head->addWidget(m_banner, 1);
    root->addLayout(head);

    auto *figures = new QHBoxLayout;
    figures->addWidget(rows(this, "GroupBox1",
                            {{"Label1", "Label_first_day"},
                             {"Label2", "Label_cur_day"},
                             {"Label3", "Label_learn_plan"},
                             {"Label4", "Label_work_time"},
                             {"Label5", "Label_time_remain"}}));
    figures->addWidget(rows(this, "GroupBox2",
                            {{"Label6", "Label_text_volume"},
                             {"Label7", "Label_accuracy"},
                             {"Label8", "Label_speed_avg"},
                             {"Label9", "Label_prog_learn"},
                             {"Label10", "Label_prog_exam"}}));
    figures->addWidget(rows(this, "GroupBox3",
                            {{"Label11", "Label_lessons"},
                             {"Label12", "Label_extreme_txt"},
                             {"Label13", "Label_extreme_qlr"},
                             {"Label14", "Label_problematic"},
                             {"Label15", "Label_freestyle"},
                             {"Label16", "Label_exam"},
                             {"Label17", "Label_total_week"}}));
    root->addLayout(figures);

    m_comments = new QTextEdit(this);
    m_comments->setObjectName(QStringLiteral("RichEdit1"));
    m_comments->setReadOnly(true);
    m_comments->setMinimumHeight(150);
    root->addWidget(m_comments);

    auto *charts = new QHBoxLayout;
    // The hint text doubles as the chart's title, which is why loadTexts has to set the title as
    // well as the hint.
    m_planChart = new PlanBarChart(english("Chart2", CT::Hint), this);
    m_planChart->setObjectName(QStringLiteral("Chart2"));
    m_volumeChart = new PlanBarChart(english("Chart1", CT::Hint), this);
    m_volumeChart->setObjectName(QStringLiteral("Chart1"));
    for (PlanBarChart *c : {m_planChart, m_volumeChart}) {
        c->setMinimumSize(380, 220);
        charts->addWidget(c);
    }
    root->addLayout(charts);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    m_newWeek = new QPushButton(english("BitBtn3", CT::Caption), this);
    m_newWeek->setObjectName(QStringLiteral("BitBtn3"));
    m_newWeek->setToolTip(english("BitBtn3", CT::Hint));
    m_newWeek->setDefault(true);
    m_newWeek->setMinimumWidth(120);
    connect(m_newWeek, &QPushButton::clicked, this, &TForm_week::BitBtn3Click);
    bottom->addWidget(m_newWeek);
    root->addLayout(bottom);
}

void TForm_week::loadTexts()
{
    // The callback captures this and finds widgets by name, so buildControls must have run first.
    // The cast gives null for anything that is not a chart, and those entries get just the
    // ordinary control text.
    m_texts.load(m_ctx.interfaceLanguageId(), kControlTexts, m_ctx.programFolder, m_ctx.language, m_ctx.messages,
                 [this](int i, const QString &text) {
                     applyControlText(this, kTexts[i], text);
                     if (auto *chart = qobject_cast<PlanBarChart *>(findChild<QWidget *>(kTexts[i].object)))
                         chart->setTitle(text);
                 });
}

void TForm_week::showWeekReport()
{
    // Without a current account nothing is shown and no week is closed.
    UserRecord *account = m_ctx.accounts.currentAccount();
    if (!account)
        return;
    // Texts are loaded before message() is used below, because the banner, the status panels and
    // the comments take their wording from m_texts.
    loadTexts();
    show();
    raise();
    activateWindow();
    // This has to come before closeWeek, which starts the next plan week on the same account.
    // m_report holds its own values, so report() still describes the finished week afterwards.
    m_report = WeekReport::compute(*account, m_ctx.clock.now());
    fill();
    // With the focus on the button, the space bar is enough to leave the report.
    m_newWeek->setFocus();
    QString name = codepage::toUnicode(account->name, account->layout);
    QString banner = message(m_report.bannerMessage);
    // The account name goes in only where the message has a %s; a message without one is shown
    // unchanged.
    m_banner->setText(banner.contains(QLatin1String("%s")) ? banner.replace(QLatin1String("%s"), name) : banner);
    m_ctx.status->setStatusPanel(3, message(m_report.statusMessage));
    m_ctx.status->setStatusPanel(2, message(WeekReport::kStatusPanel2Message));
    writeComments();
    // The week is closed as soon as the report is on screen, not when the button is pressed.
    // Dismissing the window in some other way therefore does not leave the old week open.
    WeekReport::closeWeek(m_ctx.accounts, m_ctx.clock.now());
}

void TForm_week::fill()
{
    const WeekReport &r = m_report;
    // Pairs each label name with its finished text. The launch texts are picked by enum value, so
    // their order here need not follow the order of WeekReport::Launch.
    const std::pair<const char *, QString> values[] = {
        {"Label_first_day", r.week.firstDay},
        {"Label_cur_day", r.week.curDay},
        {"Label_learn_plan", r.week.learnPlan},
        {"Label_work_time", r.week.workTime},
        {"Label_time_remain", r.week.timeRemain},
        {"Label_text_volume", r.textVolume},
        {"Label_accuracy", r.accuracy},
        {"Label_speed_avg", r.speedAvg},
        {"Label_prog_learn", r.progLearn},
        {"Label_prog_exam", r.progExam},
        {"Label_total_week", r.totalWeek},
        {"Label_lessons", r.launchLabels[WeekReport::Lessons]},
        {"Label_extreme_txt", r.launchLabels[WeekReport::ExtremeTxt]},
        {"Label_extreme_qlr", r.launchLabels[WeekReport::ExtremeQlr]},
        {"Label_problematic", r.launchLabels[WeekReport::Problematic]},
        {"Label_freestyle", r.launchLabels[WeekReport::Freestyle]},
        {"Label_exam", r.launchLabels[WeekReport::Exam]},
    };
    // findChild searches recursively, which is needed here because the labels are children of the
    // group boxes and not direct children of the window.
    for (const auto &[object, text] : values)
        if (auto *l = findChild<QLabel *>(QString::fromLatin1(object)))
            l->setText(text);
    m_planChart->setSeries(r.planChart);
    m_volumeChart->setSeries(r.volumeChart);
}

// Writes each comment as two paragraphs, a heading in its mood colour and a plain line, so three
// comments give six blocks. Clearing first keeps an earlier report from staying above the new one.
void TForm_week::writeComments()
{
    m_comments->clear();
    QTextCursor cursor(m_comments->document());
    QTextBlockFormat block;
    block.setTextIndent(5);
    QTextCharFormat heading;
    QFont hf = m_comments->font();
    hf.setBold(true);
    hf.setPointSizeF(hf.pointSizeF() * 1.15);
    QTextCharFormat line;
    line.setFont(m_comments->font());
    bool first = true;
    // A copy of the block format with space above it, which sets one comment apart from the next;
    // the line under a heading goes back to the plain format.
    QTextBlockFormat headingBlock = block;
    headingBlock.setTopMargin(6);
    for (const WeekReport::Comment &c : m_report.comments) {
        heading.setFont(hf);
        heading.setForeground(storedColour(WeekReport::moodColor(c.mood)));
        // A cleared document already contains one empty block. The first heading reuses it, as
        // inserting another would leave a blank line at the top.
        if (first)
            cursor.setBlockFormat(block), first = false;
        else
            cursor.insertBlock(headingBlock);
        cursor.insertText(message(c.heading).trimmed(), heading);
        cursor.insertBlock(block);
        cursor.insertText(message(c.line).trimmed(), line);
    }
}

// Does no accounting, because showWeekReport has already closed the week; it only swaps this
// window for the mode menu.
void TForm_week::BitBtn3Click()
{
    m_ctx.playSound(SoundCode::MenuButton);
    hide();
    m_ctx.windows.show(WindowId::ModeMenu);
}

} // namespace quindle
