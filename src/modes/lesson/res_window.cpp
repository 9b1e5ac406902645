/*
 * Builds the lesson results window in code and fills it from an evaluation. The constructor
 * creates the controls with English texts; showing the window then loads the current language,
 * sets the drill-dependent buttons and, if the results object agrees, evaluates and renders.
 * Rendering writes the figures, grades, comments, recommendations and speed chart from a single
 * Evaluation. Object names tie the parts together: the text table, the label lookups and the
 * statistics fields all find their widgets by name, so a renamed widget must be renamed in each of
 * those places.
 */
#include "modes/lesson/res_window.h"

#include "base/colour_ui.h"
#include "lang/controltexts_ui.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

namespace quindle {

namespace {

using P = TextKind;

// The window's text order. The caption labels of the hand pages are shared: the
// right page's twin of "LabelLn" is "LabelRn".
const WindowText kTexts[TForm_res::kControlTexts] = {
    {"TabSheet_left", P::Tab, "Left hand"},
    {"TabSheet_right", P::Tab, "Right hand"},
    {"LabelL1", P::Caption, "Accuracy:"},
    {"Label_left_acc", P::Hint, "Accuracy of the left hand"},
    {"LabelL2", P::Caption, "Frequent mistypes:"},
    {"Label_left_common", P::Hint, "Most frequent mistypes of the left hand"},
    {"LabelL3", P::Caption, "Time Ratio:"},
    {"LabelL4", P::Caption, "Average speed:"},
    {"Label_speed_left", P::Hint, "Average speed of the left hand"},
    {"LabelL5", P::Caption, "Mistypes per finger:"},
    {"Label_indicator_left", P::Hint, "pinky finger : ring finger : middle finger : index finger"},
    {"Label_right_acc", P::Hint, "Accuracy of the right hand"},
    {"Label_right_common", P::Hint, "Most frequent mistypes of the right hand"},
    {"Label_speed_right", P::Hint, "Average speed of the right hand"},
    {"Label_indicator_right", P::Hint, "index finger : middle finger : ring finger : pinky finger"},
    {"TabSheet_stat", P::Tab, "Statistics"},
    {"LabelS1", P::Caption, "Average speed:"},
    {"Label_avg_speed", P::Hint, "Average typing speed"},
    {"LabelS2", P::Caption, "Max speed:"},
    {"Label_max_speed", P::Hint, "Highest speed reached"},
    {"LabelS3", P::Caption, "Accuracy:"},
    {"Label_accuracy", P::Hint, "Share of correct keystrokes"},
    {"LabelS4", P::Caption, "Time:"},
    {"Label_time", P::Hint, "Time taken for the whole text"},
    {"LabelS5", P::Caption, "Text Volume:"},
    {"Label_volume", P::Hint, "Number of symbols in the text including end-of-string symbol"},
    {"TabSheet_errors", P::Tab, " Mistypes "},
    {"LabelE1", P::Caption, "Amount:"},
    {"Label_num_errors", P::Hint, "Mistypes of the left hand + right hand = all"},
    {"LabelE2", P::Caption, "Repeating:"},
    {"Label_errors_common", P::Hint, "Most frequent mistypes: left hand \\ right hand"},
    {"LabelE3", P::Caption, "Symb. Interval:"},
    {"Label_int_sym", P::Hint, "Average number of symbols between two mistypes"},
    {"LabelE4", P::Caption, "Time Interval:"},
    {"Label_time_int", P::Hint, "Average time between two mistypes"},
    {"Label8", P::Caption, "Problem:"},
    {"Label10", P::Hint, "Number of mistypes on problematic symbols"},
    {"TabSheet1", P::Tab, "Comments"},
    {"Panel_res_acc", P::Hint, "Accuracy grade indicator"},
    {"Panel_res_speed", P::Hint, "Speed grade indicator"},
    {"Panel_res_sum", P::Hint, "Total lesson grade"},
    {"Label11", P::Caption, "Final Lesson Grade:"},
    {"TabSheet2", P::Tab, "Recommendations"},
    {"Label13", P::Caption, "Follow the recommendation No."},
    {"Chart1", P::Hint, "To scroll hold the right button of the mouse and move it to the right"},
    {"BitBtn1", P::Caption, "Finish"},
    {"BitBtn1", P::Hint, "Lesson Mode menu"},
    {"BitBtn2", P::Caption, "Try again"},
    {"BitBtn2", P::Hint, "Try once again"},
    {"BitBtn4", P::Caption, "Replay"},
    {"BitBtn4", P::Hint, "Replay record file"},
    {"BitBtn3", P::Caption, "Report"},
    {"BitBtn3", P::Hint, "View results report"},
};

// Looks up the built-in text by object name and kind together, since one object can have two rows:
// BitBtn1 has a caption, "Finish", and a hint, "Lesson Mode menu". The first match wins.
QString english(const char *object, P property = P::Caption)
{
    for (const WindowText &t : kTexts)
        if (t.kind == property && qstrcmp(t.object, object) == 0)
            return QString::fromLatin1(t.english);
    // No match gives a null string, which simply means no text: "Label_left_procent" has no hint
    // row, so its label gets an empty tooltip.
    return QString();
}

// Makes the right-hand cell of a figures row. It starts blank; showStatistics() and render() later
// find it by its object name and set the text.
QLabel *valueLabel(QWidget *parent, const char *object)
{
    auto *v = new QLabel(parent);
    v->setObjectName(QString::fromLatin1(object));
    v->setToolTip(english(object, P::Hint));
    QFont f = v->font();
    f.setBold(true);
    v->setFont(f);
    QPalette p = v->palette();
    p.setColor(QPalette::WindowText, storedColour(0x800000));
    v->setPalette(p);
    // Lets the user select a figure with the mouse and copy it, which a plain QLabel does not
    // allow.
    v->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return v;
}

// Makes a sunken box for one grade, showing "0" until render() fills it. The minimum size follows
// the font's pixel size: 26 gives 52 by 44, and 34 gives 68 by 52, so the total stands out beside
// the two partial grades.
QLabel *gradePanel(QWidget *parent, const char *object, int size)
{
    auto *l = new QLabel(QStringLiteral("0"), parent);
    l->setObjectName(QString::fromLatin1(object));
    l->setToolTip(english(object, P::Hint));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    // Without this a child label does not paint its own Window colour, and the pale background set
    // below would not show.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(0xFB, 0xFB, 0xF4));
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    f.setPixelSize(size);
    l->setFont(f);
    l->setMinimumSize(size * 2, size + 18);
    return l;
}

void setFontColour(QLabel *l, quint32 colour)
{
    // Starts from the label's current palette so that only the text colour changes; a grade panel
    // keeps its background.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, storedColour(colour));
    l->setPalette(p);
}

} // namespace

// Qt::Window makes this a separate top-level window even when a parent is given, while the parent
// still owns it. The title set here is provisional and is replaced by render().
TForm_res::TForm_res(AppContext &ctx, lesson::LessonResults &results, QWidget *parent)
    : QWidget(parent, Qt::Window), m_ctx(ctx), m_results(results)
{
    setObjectName(QStringLiteral("Form_res"));
    setWindowTitle(QStringLiteral("Lesson No.4 Results, Try 1"));
    buildControls();
}

// Builds a two-column page from pairs of caption name and value name, one grid row per pair.
// Captions get their English from the table, values get their hint. The page is created without a
// parent, so the caller must put it in a tab widget, which takes ownership.
QWidget *TForm_res::figuresPage(const char *page, const std::vector<std::pair<const char *, const char *>> &rows)
{
    auto *w = new QWidget;
    w->setObjectName(QString::fromLatin1(page));
    auto *grid = new QGridLayout(w);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(5);
    int r = 0;
    for (const auto &[caption, value] : rows) {
        const QString captionName = QString::fromLatin1(caption);
        auto *c = new QLabel(english(caption), w);
        c->setObjectName(captionName);
        grid->addWidget(c, r, 0);
        grid->addWidget(valueLabel(w, value), r, 1);
        ++r;
    }
    grid->setColumnStretch(1, 1);
    // After the loop r is one past the last row, so this empty row takes the spare height and
    // keeps the figures together at the top. With five pairs that is row 5.
    grid->setRowStretch(r, 1);
    return w;
}

// Both hands use the same five captions, and the text table lists them only under the LabelL
// names. The right page is therefore built with those names too, so that english() finds the
// captions, and is renamed afterwards.
QWidget *TForm_res::handPage(const char *page, bool left)
{
    QWidget *w = figuresPage(
        page, left ? std::vector<std::pair<const char *, const char *>>{{"LabelL1", "Label_left_acc"},
                                                                        {"LabelL2", "Label_left_common"},
                                                                        {"LabelL3", "Label_left_procent"},
                                                                        {"LabelL4", "Label_speed_left"},
                                                                        {"LabelL5", "Label_indicator_left"}}
                   : std::vector<std::pair<const char *, const char *>>{{"LabelL1", "Label_right_acc"},
                                                                        {"LabelL2", "Label_right_common"},
                                                                        {"LabelL3", "Label_right_procent"},
                                                                        {"LabelL4", "Label_speed_right"},
                                                                        {"LabelL5", "Label_indicator_right"}});
    // Renaming must follow figuresPage(): a label created as "LabelR1" would find no table row and
    // stay blank. It also keeps names unique in the window, so that loadTexts() can address each
    // side. The search is limited to this page and cannot touch the left one.
    if (!left)
        for (int i = 1; i <= 5; ++i)
            if (auto *c = w->findChild<QLabel *>(QStringLiteral("LabelL%1").arg(i)))
                c->setObjectName(QStringLiteral("LabelR%1").arg(i));
    return w;
}

// Creates the whole widget tree once: the hand and figure tabs on top, then comments and
// recommendations, the chart and the button row. Later code only changes these widgets, so the
// member pointers set here stay in use for the life of the window.
void TForm_res::buildControls()
{
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(10, 10, 10, 10);
    root->setSpacing(8);

    auto *top = new QHBoxLayout;
    m_hands = new QTabWidget(this);
    m_hands->setObjectName(QStringLiteral("PageControl_learn_left"));
    m_hands->addTab(handPage("TabSheet_left", true), english("TabSheet_left", P::Tab));
    m_hands->addTab(handPage("TabSheet_right", false), english("TabSheet_right", P::Tab));
    m_figures = new QTabWidget(this);
    m_figures->setObjectName(QStringLiteral("PageControl_learn_right"));
    m_figures->addTab(figuresPage("TabSheet_stat", {{"LabelS1", "Label_avg_speed"},
                                                    {"LabelS2", "Label_max_speed"},
                                                    {"LabelS3", "Label_accuracy"},
                                                    {"LabelS4", "Label_time"},
                                                    {"LabelS5", "Label_volume"}}),
                      english("TabSheet_stat", P::Tab));
    QWidget *errors = figuresPage("TabSheet_errors", {{"LabelE1", "Label_num_errors"},
                                                      {"LabelE2", "Label_errors_common"},
                                                      {"LabelE3", "Label_int_sym"},
                                                      {"LabelE4", "Label_time_int"},
                                                      {"Label8", "Label10"}});
    if (auto *bevel = new QFrame(errors)) {
        bevel->setObjectName(QStringLiteral("Bevel10"));
        bevel->setFrameShape(QFrame::HLine);
        bevel->hide();
    }
    m_figures->addTab(errors, english("TabSheet_errors", P::Tab));
    for (QTabWidget *t : {m_hands, m_figures}) {
        t->setMinimumWidth(300);
        // tabBarClicked fires on a user's click on the tab bar, unlike currentChanged, which also
        // reports changes made in code. That keeps render() silent when it selects the first page.
        connect(t, &QTabWidget::tabBarClicked, this, [this] { m_ctx.playSound(SoundCode::TabChange); });
    }
    top->addWidget(m_hands, 1);
    top->addWidget(m_figures, 1);
    root->addLayout(top);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    connect(m_pages, &QTabWidget::tabBarClicked, this, [this] { m_ctx.playSound(SoundCode::TabChange); });
    auto *commentsPage = new QWidget;
    commentsPage->setObjectName(QStringLiteral("TabSheet1"));
    auto *cl = new QHBoxLayout(commentsPage);
    m_comments = new QTextEdit(commentsPage);
    m_comments->setObjectName(QStringLiteral("RichEdit1"));
    m_comments->setReadOnly(true);
    cl->addWidget(m_comments, 1);
    auto *grades = new QVBoxLayout;
    m_gradeCaption = new QLabel(english("Label11"), commentsPage);
    m_gradeCaption->setObjectName(QStringLiteral("Label11"));
    m_gradeCaption->setAlignment(Qt::AlignCenter);
    QFont gf = m_gradeCaption->font();
    gf.setBold(true);
    m_gradeCaption->setFont(gf);
    grades->addWidget(m_gradeCaption);
    auto *sumRow = new QHBoxLayout;
    m_acc = gradePanel(commentsPage, "Panel_res_acc", 26);
    m_speed = gradePanel(commentsPage, "Panel_res_speed", 26);
    m_sum = gradePanel(commentsPage, "Panel_res_sum", 34);
    auto *plus = new QLabel(QStringLiteral("+"), commentsPage);
    plus->setObjectName(QStringLiteral("Label4"));
    auto *equals = new QLabel(QStringLiteral("="), commentsPage);
    equals->setObjectName(QStringLiteral("Label6"));
    for (QLabel *l : {plus, equals}) {
        QFont f = l->font();
        f.setPixelSize(24);
        f.setBold(true);
        l->setFont(f);
    }
    sumRow->addWidget(m_acc);
    sumRow->addWidget(plus);
    sumRow->addWidget(m_speed);
    sumRow->addWidget(equals);
    sumRow->addWidget(m_sum);
    grades->addLayout(sumRow);
    grades->addStretch();
    cl->addLayout(grades);
    m_pages->addTab(commentsPage, english("TabSheet1", P::Tab));

    auto *recPage = new QWidget;
    recPage->setObjectName(QStringLiteral("TabSheet2"));
    auto *rl = new QVBoxLayout(recPage);
    m_recommendations = new QTextEdit(recPage);
    m_recommendations->setObjectName(QStringLiteral("RichEdit2"));
    m_recommendations->setReadOnly(true);
    rl->addWidget(m_recommendations, 1);
    auto *follow = new QHBoxLayout;
    auto *followLabel = new QLabel(english("Label13"), recPage);
    followLabel->setObjectName(QStringLiteral("Label13"));
    follow->addWidget(followLabel);
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(QString::number(i + 1), recPage);
        b->setObjectName(QStringLiteral("BB%1").arg(i + 1));
        b->setFixedWidth(44);
        // Disabled until render() finds an action for the matching recommendation slot.
        b->setEnabled(false);
        // The index is captured by value because i changes with each pass. The handler receives
        // the number shown on the button, 1 to 4, while m_bb is indexed from 0.
        connect(b, &QPushButton::clicked, this, [this, i] { recommendationClick(i + 1); });
        follow->addWidget(b);
        m_bb[size_t(i)] = b;
    }
    follow->addStretch();
    rl->addLayout(follow);
    m_pages->addTab(recPage, english("TabSheet2", P::Tab));
    m_pages->setMinimumHeight(200);
    root->addWidget(m_pages, 1);

    m_series = new QLineSeries;
    m_series->setObjectName(QStringLiteral("Series1"));
    auto *chart = new QChart;
    // The series and both axes have to belong to the chart before attachAxis() can connect them,
    // so these calls must keep their order. The chart then owns the series and axes, and the view
    // owns the chart; m_series and m_chart are not to be deleted separately.
    chart->addSeries(m_series);
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundBrush(QColor(0xF7, 0xF9, 0xFC));
    chart->setPlotAreaBackgroundVisible(true);
    auto *x = new QValueAxis;
    auto *y = new QValueAxis;
    x->setLabelFormat(QStringLiteral("%.0f"));
    y->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    m_series->attachAxis(x);
    m_series->attachAxis(y);
    m_chart = new QChartView(chart, this);
    m_chart->setObjectName(QStringLiteral("Chart1"));
    m_chart->setToolTip(english("Chart1", P::Hint));
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setMinimumHeight(210);
    root->addWidget(m_chart);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // The array order is the order on screen, so BitBtn4 (Replay) stands before BitBtn3 (Report).
    // The name also serves as the key for the caption and the hint in the text table.
    const std::pair<const char *, void (TForm_res::*)()> defs[] = {{"BitBtn1", &TForm_res::BitBtn1Click},
                                                                   {"BitBtn2", &TForm_res::BitBtn2Click},
                                                                   {"BitBtn4", &TForm_res::BitBtn4Click},
                                                                   {"BitBtn3", &TForm_res::BitBtn3Click}};
    for (const auto &[name, slot] : defs) {
        auto *b = new QPushButton(english(name), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(english(name, P::Hint));
        b->setMinimumWidth(110);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        // Only these two buttons are kept as members, because formShow() changes them depending on
        // whether the results are from a drill.
        if (qstrcmp(name, "BitBtn1") == 0)
            m_finish = b;
        if (qstrcmp(name, "BitBtn3") == 0)
            m_report = b;
    }
    root->addLayout(buttons);
    setMinimumSize(800, 720);
}

void TForm_res::loadTexts()
{
    // The callback's index is a row of kTexts, so the table must follow the order in which the
    // texts are delivered. The row then says which widget and which property receive the text.
    m_results.loadTexts([this](int i, const QString &text) {
        const WindowText &t = kTexts[i];
        applyControlText(this, t, text);
        const QByteArray name(t.object);
        // The shared captions are delivered once and applied twice. Cutting the six characters of
        // "LabelL" leaves the number, so "LabelL3" also updates "LabelR3" on the right page. The
        // twin's name must stay alive during the call, as WindowText is given only a pointer to
        // it.
        if (name.startsWith("LabelL")) {
            const QByteArray twin = "LabelR" + name.mid(6);
            applyControlText(this, WindowText(twin.constData(), t.kind, t.english), text);
        }
    });
}

void TForm_res::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Leaving early avoids evaluating the same results again.
    if (event->spontaneous())
        return;
    // Texts and button states are set on each show made by the program, whereas evaluation happens
    // only when windowShown() returns true.
    formShow();
    if (m_results.windowShown())
        evaluateResults();
}

void TForm_res::formShow()
{
    loadTexts();
    const bool drill = m_results.isDrill();
    // The Finish hint depends on the mode, message 72 for a drill and 73 for a lesson, and a drill
    // has no report to open.
    m_finish->setToolTip(message(drill ? 72 : 73));
    m_report->setEnabled(!drill);
    m_finish->setFocus();
}

// Copies the prepared strings into labels found by object name. The fields hold pointers into the
// evaluation, so it must outlive this call, which it does as nothing here is stored.
void TForm_res::showStatistics(const lesson::Evaluation &e)
{
    const StatisticsTexts &t = e.statistics;
    const StatisticsTexts::Field own[] = {
        {"Label_time", &e.time},
        {"Label_volume", &e.volume},
        {"Label_indicator_left", &e.leftFingers},
        {"Label_indicator_right", &e.rightFingers},
    };
    auto show = [this](const StatisticsTexts::Field &field) {
        // A field whose label does not exist is skipped without notice, so a misspelt name shows
        // up only as a figure that stays blank.
        if (auto *l = findChild<QLabel *>(QString::fromLatin1(field.first)))
            l->setText(*field.second);
    };
    for (const StatisticsTexts::Field &field : t.labelled())
        show(field);
    // Runs after the general fields, so a label named in both lists ends up with the text from
    // this one.
    for (const StatisticsTexts::Field &field : own)
        show(field);
}

// Replaces the contents of a text box with result lines, one paragraph each. Headings are bold,
// 1.15 times the box's font size and coloured by mood; other lines are black. The indent is
// doubled for the first line of a paragraph, so the comments' 5 becomes 10 and the
// recommendations' 3 becomes 6.
void TForm_res::writeLines(QTextEdit *box, const QList<lesson::ResultLine> &lines, int indent)
{
    box->clear();
    QTextCursor cursor(box->document());
    const auto text = [this](int n) { return message(n); };
    bool first = true;
    for (const lesson::ResultLine &line : lines) {
        QTextBlockFormat block;
        block.setTextIndent(indent * 2);
        // A heading gets a gap of 8 above it to set off its group, except at the very top, where
        // there is nothing to separate.
        block.setTopMargin(line.heading && !first ? 8 : 1);
        QTextCharFormat chars;
        if (line.heading) {
            chars.setFontWeight(QFont::Bold);
            chars.setFontPointSize(box->font().pointSizeF() * 1.15);
            chars.setForeground(storedColour(lesson::moodColour(line.mood)));
        } else {
            chars.setForeground(Qt::black);
        }
        // A cleared document still contains one empty paragraph. The first line reuses it by
        // setting its format; inserting a block here would leave a blank line at the top.
        if (first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        cursor.insertText(line.text(text), chars);
        first = false;
    }
    // The text was written through a separate cursor, so the box's own cursor is moved to make it
    // show the beginning of a long text.
    box->moveCursor(QTextCursor::Start);
}

// Reads the speeds back from the plotted series, in order. The conversion loses nothing, since
// drawChart() puts in whole numbers.
QList<int> TForm_res::chartPoints() const
{
    QList<int> out;
    for (const QPointF &p : m_series->points())
        out << int(p.y());
    return out;
}

void TForm_res::drawChart(const std::vector<int> &speed, quint32 colour)
{
    QList<QPointF> points;
    // Starting at 1 keeps the vertical axis from collapsing when there are no speeds or all of
    // them are zero.
    int top = 1;
    for (size_t i = 0; i < speed.size(); ++i) {
        points << QPointF(double(i), speed[i]);
        top = qMax(top, speed[i]);
    }
    // Swaps in the complete list at once, so points from an earlier result do not remain.
    m_series->replace(points);
    QPen pen(storedColour(colour));
    pen.setWidth(2);
    m_series->setPen(pen);
    const auto axes = m_chart->chart()->axes();
    for (QAbstractAxis *axis : axes) {
        auto *v = qobject_cast<QValueAxis *>(axis);
        if (!v)
            continue;
        if (axis->orientation() == Qt::Horizontal) {
            // The last point sits at index size - 1. With one point or none the span is raised to
            // 1, because an axis needs a length above zero.
            const double span = double(qMax<qsizetype>(1, points.size() - 1));
            v->setRange(0, span);
            v->setTickType(QValueAxis::TicksDynamic);
            v->setTickAnchor(0);
            // Gives about ten labels at most on whole positions: 95 points make a span of 94, 9.4
            // rounds up to 10, and ticks fall at 0, 10, 20 up to 90.
            v->setTickInterval(qMax(1.0, std::ceil(span / 10.0)));
        } else {
            // Five even steps of whole symbols.
            const int step = (top + 5) / 5;
            // Whole-number division makes step * 5 larger than the highest speed, so the line
            // never touches the upper edge: 47 gives a step of 10 and an axis to 50, while 50
            // gives 11 and 55. Six ticks mark the five steps, which keeps the labels whole.
            v->setTickType(QValueAxis::TicksFixed);
            v->setRange(0, step * 5);
            v->setTickCount(6);
        }
    }
}

void TForm_res::evaluateResults()
{
    // Must come before render(), which replaces the caption of Label11 with one that fits the
    // grade; loading the texts afterwards would put the general caption back.
    loadTexts();
    // A null result means there is nothing to show, and the window keeps its present contents.
    if (const lesson::Evaluation *e = m_results.evaluate())
        render(*e);
}

// Expects the controls from buildControls() to exist under their names, as several lookups are
// used without a check. Everything comes from the one evaluation, so figures, grades and chart
// always belong together.
void TForm_res::render(const lesson::Evaluation &e)
{
    const lesson::Grading &g = e.grading;
    // The "Problem:" row concerns drills only. Visibility is set in both directions so that the
    // row returns or disappears when the same window shows another kind of result.
    findChild<QLabel *>(QStringLiteral("Label8"))->setVisible(e.drill);
    findChild<QLabel *>(QStringLiteral("Label10"))->setVisible(e.drill);
    m_pages->setCurrentIndex(0);
    // A lesson title is built from message 27 with the lesson number first and the try number
    // second; a drill uses message 65 as it stands.
    setWindowTitle(e.drill ? message(65) : lesson::fillPlaceholders(message(27), {e.lessonNumber, e.tryNumber}));
    showStatistics(e);
    m_acc->setText(QString::number(g.accuracyGrade));
    m_speed->setText(QString::number(g.speedGrade));
    m_sum->setText(QString::number(g.gradeSum));
    setFontColour(m_acc, g.accuracyColour);
    setFontColour(m_speed, g.speedColour);
    setFontColour(m_sum, g.sumColour);
    writeLines(m_comments, g.comments, 5);
    m_gradeCaption->setText(message(g.gradeCaptionMessage));
    // The chart line takes the colour of the total grade, matching the number in the sum panel.
    drawChart(e.speed, g.sumColour);
    writeLines(m_recommendations, e.recommendations.lines, 3);
    // Button and slot share the same index, so recommendationSlots needs an entry for each button.
    // Setting every button on each pass also disables those left enabled by an earlier result.
    for (size_t i = 0; i < m_bb.size(); ++i)
        m_bb[i]->setEnabled(e.recommendations.recommendationSlots[i] != lesson::ActionNone);
    if (e.drill) {
        if (auto *bevel = findChild<QFrame *>(QStringLiteral("Bevel10")))
            bevel->hide();
        findChild<QLabel *>(QStringLiteral("Label10"))->setText(QString::number(e.problemMistypes));
    }
}

} // namespace quindle
