/*
 * Lists the user accounts and shows the figures of the chosen one on four pages, with buttons to
 * open, archive, create or delete. FormShow() runs at each show: it hides the related windows,
 * loads the accounts, marks none as active and fills the list. From then on the store's current
 * account drives the display: choosing a row changes it, after which applyPersonalColour() and
 * showDetails() read it again. Controls are found by object name, so textSlots(), kValueLabels,
 * buildPages() and showDetails() must use the same names.
 */
#include "accounts/user_window.h"

#include "accounts/appcontext.h"
#include "accounts/planweek.h"
#include "accounts/userrecord.h"
#include "base/windowhandle_widget.h"
#include "keyboard/codepage.h"
#include "lang/controltexts_ui.h"
#include "lang/languagefiles.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace quindle {

namespace {
// Labels that show the account's own data take its personal colour.
const char *const kValueLabels[] = {"Label_name",      "Label_run",
                                    "Label_lang",      "Label_reg",
                                    "Label_last",      "Label_time",
                                    "Label_les_tot",   "Label_les_good",
                                    "Label_res_les",   "Label_res_med",
                                    "Label_syms",      "Label_speed_mom",
                                    "Label_speed_med", "Label_speed_extreme",
                                    "Label_acc",       "Label_total_syms",
                                    "Label_res_exam",  "Label_p1",
                                    "Label_p2",        "Label_p3",
                                    "Label_p4",        "Label_exam_num"};
} // namespace

const std::vector<WindowText> &TForm_user::textSlots()
{
    using K = TextKind;
    // The number is a column for a header and a page for a tab: Progress, tab 1, is the second
    // page. The names must match the object names set in the constructor and buildPages(), and the
    // tab numbers the order in which pages are added.
    static const std::vector<WindowText> order = {
        {"", K::WindowCaption, 0, "User accounts menu"},
        {"StringGrid1", K::Hint, 0, "List of user accounts"},
        {"StringGrid1", K::Header, 0, "No."},
        {"StringGrid1", K::Header, 1, "User"},
        {"BitBtn2", K::Caption, 0, "New"},
        {"BitBtn2", K::Hint, 0, "Create a new user account"},
        {"BitBtn_del", K::Caption, 0, "Delete"},
        {"BitBtn_del", K::Hint, 0, "Delete selected user"},
        {"BitBtn_sel", K::Caption, 0, "Select"},
        {"BitBtn_sel", K::Hint, 0, "Activate selected user"},
        {"BitBtn_stat", K::Caption, 0, "Archive"},
        {"BitBtn_stat", K::Hint, 0, "Records' Archive of the chosen user"},
        {"BitBtn_exit", K::Caption, 0, "Exit"},
        {"BitBtn_exit", K::Hint, 0, "Close the program"},
        {"PageControl1", K::Tab, 0, "Main"},
        {"PageControl1", K::Tab, 1, "Progress"},
        {"PageControl1", K::Tab, 2, "High Scores"},
        {"PageControl1", K::Tab, 3, "Exams"},
        {"TabSheet1", K::Hint, 0, "General information about the user"},
        {"TabSheet2", K::Hint, 0, "Progress in the lessons"},
        {"TabSheet3", K::Hint, 0, "Personal bests of the user"},
        {"TabSheet4", K::Hint, 0, "Results of the exams"},
        {"GroupBox1", K::Caption, 0, " User "},
        {"Label1", K::Caption, 0, "Name:"},
        {"Label_name", K::Hint, 0, "Name of the user"},
        {"Label2", K::Caption, 0, "Number of trainings:"},
        {"Label_run", K::Hint, 0, "How many times the account was opened"},
        {"Label4", K::Caption, 0, "Keyboard layout:"},
        {"Label_lang", K::Hint, 0, "Keyboard layout of the account"},
        {"Label6", K::Caption, 0, "Registered:"},
        {"Label_reg", K::Hint, 0, "Date of registration"},
        {"Label7", K::Caption, 0, "Last run:"},
        {"Label_last", K::Hint, 0, "Date of the last saved session"},
        {"Label8", K::Caption, 0, "Total time:"},
        {"Label_time", K::Hint, 0, "Typing time of all saved sessions"},
        {"GroupBox2", K::Caption, 0, " Lessons "},
        {"Label9", K::Caption, 0, "Lessons begun:"},
        {"Label_les_tot", K::Hint, 0, "Lessons with a result"},
        {"Label10", K::Caption, 0, "Good lessons (80 points or more):"},
        {"Label_les_good", K::Hint, 0, "Lessons whose best result is 80 points or more"},
        {"Label11", K::Caption, 0, "Best lesson result:"},
        {"Label_res_les", K::Hint, 0, "The highest sum of the speed and accuracy grades"},
        {"Label12", K::Caption, 0, "Average lesson result:"},
        {"Label_res_med", K::Hint, 0, "Average result of the begun lessons"},
        {"Label13", K::Caption, 0, "General progress:"},
        {"CGauge1", K::Hint, 0, "Share of the course finished with 80 points or more"},
        {"Label14", K::Caption, 0, "Symbols mastered:"},
        {"Label_syms", K::Hint, 0, "Keys of the begun lessons / keys of the whole course"},
        {"Chart1", K::Hint, 0, "Best results of the 21 lessons"},
        {"Chart1", K::Other, 0, "Lesson Grade Plot"},
        {"GroupBox3", K::Caption, 0, " Personal bests "},
        {"Label15", K::Caption, 0, "Momentary Speed"},
        {"Label_speed_mom", K::Hint, 0, "Most symbols typed within one second"},
        {"Label16", K::Caption, 0, "Average Speed"},
        {"Label_speed_med", K::Hint, 0, "Best average speed of a session"},
        {"Label17", K::Caption, 0, "Opponent's Speed"},
        {"Label_speed_extreme", K::Hint, 0, "Speed of the fastest Extreme opponent beaten"},
        {"Label18", K::Caption, 0, "Accuracy"},
        {"Label_acc", K::Hint, 0, "Best accuracy of a session"},
        {"GroupBox4", K::Caption, 0, " Exams "},
        {"Label19", K::Caption, 0, "Symbols typed"},
        {"Label_total_syms", K::Hint, 0, "Symbols typed in all modes"},
        {"Label20", K::Caption, 0, "Best exam result:"},
        {"Label_res_exam", K::Hint, 0, "Best result of exams No.1 to No.3"},
        {"Label21", K::Caption, 0, "Exam No.1"},
        {"Label22", K::Caption, 0, "Exam No.2"},
        {"Label23", K::Caption, 0, "Exam No.3"},
        {"Label24", K::Caption, 0, "Exam No.4"},
        {"Label25", K::Caption, 0, "Number of tries"},
        {"Label_exam_num", K::Hint, 0, "Tries of all four exams"},
    };
    return order;
}

// Makes a label without text; the caption comes from textSlots() and the value from showDetails(),
// both found through the object name.
static QLabel *namedLabel(const char *name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// A group of caption/value rows.
static QGroupBox *rowsGroup(const char *groupName, const std::vector<std::pair<const char *, const char *>> &rows,
                            QWidget *parent)
{
    auto *group = new QGroupBox(parent);
    group->setObjectName(QLatin1String(groupName));
    auto *grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(16);
    int r = 0;
    // r moves on only after the value is placed, so a caption and its value share a row.
    for (const auto &[caption, value] : rows) {
        grid->addWidget(namedLabel(caption, group), r, 0);
        QLabel *v = namedLabel(value, group);
        QFont f = v->font();
        f.setBold(true);
        v->setFont(f);
        grid->addWidget(v, r++, 1);
    }
    // r is now one past the last pair, and this empty row takes the spare height. buildPages()
    // relies on it to find room for the gauge.
    grid->setRowStretch(r, 1);
    return group;
}

TForm_user::TForm_user(AppContext &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("Form_user"));
    // The main window is looked up when the action runs, not now; if there is none, nothing is
    // closed.
    m_exit = [this] {
        if (auto *main = dynamic_cast<WidgetWindowHandle *>(m_ctx.windows.get(WindowId::Main)))
            main->widget()->close();
    };

    m_grid = new QTableWidget(0, 2, this);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->verticalHeader()->hide();
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setColumnWidth(0, 44);
    m_grid->setMinimumWidth(220);
    // Fires for changes made by code as well as by the user, hence m_filling. The row is -1 when
    // no cell is current, and StringGrid1SelectCell() counts from 1, so the first row is passed as
    // 1.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (!m_filling && row >= 0)
            StringGrid1SelectCell(row + 1);
    });
    m_grid->installEventFilter(this);
    // The first click of a double click has chosen the row already.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] {
        // The button doubles as the flag for having an account to open: showNoAccounts() disables
        // it.
        if (m_select->isEnabled())
            BitBtn_selClick();
    });

    auto button = [this](const char *name, void (TForm_user::*slot)()) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setMinimumWidth(110);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    m_new = button("BitBtn2", &TForm_user::BitBtn2Click);
    m_delete = button("BitBtn_del", &TForm_user::BitBtn_delClick);
    m_select = button("BitBtn_sel", &TForm_user::BitBtn_selClick);
    m_archive = button("BitBtn_stat", &TForm_user::BitBtn_statClick);
    QPushButton *exit = button("BitBtn_exit", &TForm_user::BitBtn_exitClick);
    m_select->setDefault(true);

    m_noAccounts = new QLabel(QStringLiteral("Press the button \"New\""), this);
    m_noAccounts->setObjectName(QStringLiteral("Panel3"));
    m_noAccounts->setAlignment(Qt::AlignCenter);
    m_noAccounts->setFrameShape(QFrame::StyledPanel);
    QFont big = m_noAccounts->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    m_noAccounts->setFont(big);

    // Must come before the texts are applied below, as they need the pages and labels to exist.
    buildPages();

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_new, m_delete, m_select, m_archive})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(exit);

    auto *right = new QVBoxLayout;
    right->addWidget(m_pages, 1);
    right->addWidget(m_noAccounts, 1);
    auto *top = new QHBoxLayout;
    top->addWidget(m_grid);
    top->addLayout(right, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    // English first, so that the window has texts before FormShow() calls loadWindowTexts().
    for (const WindowText &s : textSlots())
        applyControlText(this, s, QString::fromUtf8(s.english));
    // Kept because showDetails() replaces the title with the account's caption; showNoAccounts()
    // puts this one back.
    m_title = windowTitle();
    resize(820, 540);
}

void TForm_user::buildPages()
{
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));

    // Adds a tab with no title yet and returns the layout to fill. The calls below fix the page
    // numbers 0 to 3 that textSlots() and PageControl1Change() use.
    auto page = [this](const char *name) {
        auto *w = new QWidget(m_pages);
        w->setObjectName(QLatin1String(name));
        m_pages->addTab(w, QString());
        return new QVBoxLayout(w);
    };

    page("TabSheet1")
        ->addWidget(rowsGroup("GroupBox1",
                              {{"Label1", "Label_name"},
                               {"Label2", "Label_run"},
                               {"Label4", "Label_lang"},
                               {"Label6", "Label_reg"},
                               {"Label7", "Label_last"},
                               {"Label8", "Label_time"}},
                              m_pages));

    QVBoxLayout *progress = page("TabSheet2");
    QGroupBox *lessons = rowsGroup("GroupBox2",
                                   {{"Label9", "Label_les_tot"},
                                    {"Label10", "Label_les_good"},
                                    {"Label11", "Label_res_les"},
                                    {"Label12", "Label_res_med"},
                                    {"Label14", "Label_syms"}},
                                   m_pages);
    auto *grid = static_cast<QGridLayout *>(lessons->layout());
    // Five pairs fill rows 0 to 4 and the stretch row is 5, so rowCount() is 6 and the gauge goes
    // into row 5. Its stretch is taken back, or the gauge row would swallow the spare height.
    const int gaugeRow = grid->rowCount() - 1;
    grid->setRowStretch(gaugeRow, 0);
    grid->addWidget(namedLabel("Label13", lessons), gaugeRow, 0);
    m_gauge = new QProgressBar(lessons);
    m_gauge->setObjectName(QStringLiteral("CGauge1"));
    m_gauge->setRange(0, 100);
    grid->addWidget(m_gauge, gaugeRow, 1);
    progress->addWidget(lessons);

    auto *chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    m_chartView = new QChartView(chart, m_pages);
    m_chartView->setObjectName(QStringLiteral("Chart1"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumHeight(200);
    progress->addWidget(m_chartView, 1);

    page("TabSheet3")
        ->addWidget(rowsGroup("GroupBox3",
                              {{"Label15", "Label_speed_mom"},
                               {"Label16", "Label_speed_med"},
                               {"Label17", "Label_speed_extreme"},
                               {"Label18", "Label_acc"}},
                              m_pages));
    page("TabSheet4")
        ->addWidget(rowsGroup("GroupBox4",
                              {{"Label19", "Label_total_syms"},
                               {"Label20", "Label_res_exam"},
                               {"Label21", "Label_p1"},
                               {"Label22", "Label_p2"},
                               {"Label23", "Label_p3"},
                               {"Label24", "Label_p4"},
                               {"Label25", "Label_exam_num"}},
                              m_pages));
    // Connected last: adding the first tab changes the current page, which would otherwise play
    // the tab sound during construction.
    connect(m_pages, &QTabWidget::currentChanged, this, &TForm_user::PageControl1Change);
}

void TForm_user::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    FormShow();
}

bool TForm_user::eventFilter(QObject *watched, QEvent *e)
{
    // Enter on the list opens the chosen account like "Select".
    if (watched == m_grid && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        // Key_Enter is the one on the numeric keypad. Without a current row or with Select
        // disabled the key goes on to the table.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_grid->currentRow() >= 0 && m_select->isEnabled()) {
            BitBtn_selClick();
            // True ends the handling here, so the table does not get the key too.
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void TForm_user::FormShow()
{
    m_ctx.windows.hide(WindowId::DeleteAccount);
    m_ctx.windows.hide(WindowId::NewAccount);
    m_ctx.windows.hide(WindowId::Password);
    m_ctx.windows.hide(WindowId::ModeMenu); // stops the plan clock

    const int count = m_ctx.accounts.loadAccounts();
    // With no account active, PlanClock has no account to count for, even if its timer fires once
    // more.
    m_ctx.accounts.setAccountActive(false);
    // Changing the row count and the current cell can emit currentCellChanged; the flag keeps that
    // from selecting accounts while the list is half filled.
    m_filling = true;
    m_grid->clearSelection();
    m_grid->setRowCount(count);
    for (int i = 0; i < count; ++i) {
        // Names are stored as bytes in the code page of the account's layout, so each needs its
        // own layout to be read.
        const UserRecord &r = m_ctx.accounts.accounts()[i];
        m_grid->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        m_grid->setItem(i, 1, new QTableWidgetItem(codepage::toUnicode(r.name, r.layout)));
    }
    // This only marks the row; with m_filling set, selectAccount() is not called, and the details
    // below come from the store's current account.
    if (count > 0)
        m_grid->setCurrentCell(0, 1);
    m_filling = false;

    // When texts were loaded, the title is the plain caption again, so it is saved here before
    // showDetails() overwrites it.
    if (loadWindowTexts(m_ctx, m_texts, this, textSlots()))
        m_title = windowTitle();

    if (count == 0) {
        showNoAccounts();
        return;
    }
    m_pages->show();
    m_noAccounts->hide();
    // Undoes showNoAccounts() from an earlier show, for example after the first account has been
    // created.
    for (QPushButton *b : {m_delete, m_select, m_archive})
        b->setEnabled(true);
    m_ctx.status->setStatusLineVisible(true);
    applyPersonalColour();
    showDetails();
    m_grid->setFocus();
}

void TForm_user::showNoAccounts()
{
    m_pages->hide();
    m_noAccounts->show();
    // New and Exit stay enabled, since neither needs an account.
    for (QPushButton *b : {m_delete, m_select, m_archive})
        b->setEnabled(false);
    m_chartView->chart()->removeAllSeries();
    m_ctx.status->setStatusLineVisible(false);
    setWindowTitle(m_title);
    m_new->setFocus();
}

void TForm_user::StringGrid1SelectCell(int row)
{
    // row counts from 1. With fewer than two accounts there is no other one to change to.
    if (row < 1 || m_ctx.accounts.accounts().size() < 2)
        return;
    // Row 3 is account index 2. If the store refuses, the details stay as they were.
    if (!m_ctx.accounts.selectAccount(row - 1))
        return;
    applyPersonalColour();
    showDetails();
}

void TForm_user::applyPersonalColour()
{
    const UserRecord *a = m_ctx.accounts.currentAccount();
    if (!a)
        return;
    const QColor c = colorFromRef(a->colorPersonal);
    // Captions are not in kValueLabels and keep their colour; a name with no label is skipped.
    for (const char *name : kValueLabels)
        if (auto *l = findChild<QLabel *>(QLatin1String(name)))
            setTextColor(l, c);
}

void TForm_user::showDetails()
{
    const UserRecord *a = m_ctx.accounts.currentAccount();
    if (!a)
        return;
    // AccountFigures works out the figures at once, taking message() as a callback for its texts;
    // the rest of the method only puts the results in place.
    const AccountFigures f = AccountFigures::of(*a, m_ctx.accounts.planDay(), [this](int n) { return message(n); });
    setWindowTitle(f.caption);
    const std::pair<const char *, QString> texts[] = {
        {"Label_name", f.name},
        {"Label_run", f.trainings},
        {"Label_lang", f.layoutName},
        {"Label_reg", f.registered},
        {"Label_last", f.lastRun},
        {"Label_time", f.totalTime},
        {"Label_les_tot", QString::number(f.lessonsBegun)},
        {"Label_les_good", QString::number(f.lessonsGood)},
        {"Label_res_les", QString::number(f.bestLesson)},
        {"Label_res_med", QString::number(f.averageLesson)},
        {"Label_syms", f.symbols},
        {"Label_speed_mom", f.speedMomentary},
        {"Label_speed_med", f.speedAverage},
        {"Label_speed_extreme", f.speedOpponent},
        {"Label_acc", f.accuracy},
        {"Label_total_syms", f.totalSymbols},
        {"Label_res_exam", f.bestExam},
        {"Label_p1", f.examParts[0]},
        {"Label_p2", f.examParts[1]},
        {"Label_p3", f.examParts[2]},
        {"Label_p4", f.examParts[3]},
        {"Label_exam_num", f.examTries},
    };
    for (const auto &[name, text] : texts)
        if (auto *l = findChild<QLabel *>(QLatin1String(name)))
            l->setText(text);
    // QProgressBar ignores values outside its range, here 0 to 100, and would keep the former
    // account's bar.
    m_gauge->setValue(f.progress);
    fillChart(f);

    m_ctx.status->setStatusPanel(0, f.statusAccount);
    m_ctx.status->setStatusPanel(1, f.planStatus);
    {
        // Showing an account goes back to its first page without the tab sound.
        const QSignalBlocker quiet(m_pages);
        m_pages->setCurrentIndex(0);
    }
    // The blocked signal also kept PageControl1Change() from running, so the message of page 0 is
    // set here.
    m_ctx.status->setStatusPanel(3, message(0));
}

void TForm_user::fillChart(const AccountFigures &f)
{
    QChart *chart = m_chartView->chart();
    // The chart owns its series and deletes them here.
    chart->removeAllSeries();
    // removeAxis() hands the axis back to the caller, so it has to be deleted or axes would pile
    // up with every account shown. axes() returns a separate list, which the removal does not
    // disturb.
    for (QAbstractAxis *axis : chart->axes())
        chart->removeAxis(axis), delete axis;

    // One set per colour, stacked, so that each bar keeps the colour of its grade.
    auto *series = new QStackedBarSeries;
    series->setObjectName(QStringLiteral("Series1"));
    series->setBarWidth(0.7);
    const quint32 colours[] = {AccountFigures::kGoodColor, AccountFigures::kFairColor, AccountFigures::kPoorColor};
    QStringList categories;
    for (const AccountFigures::Bar &b : f.bars)
        categories << b.label;
    // Each set has a value for each bar, 0 where the colour differs. A bar of 85 in kGoodColor
    // gives 85, 0 and 0, and the stack shows it as one bar of 85. A colour missing from this list
    // would leave its bar invisible.
    for (quint32 colour : colours) {
        auto *set = new QBarSet(QString());
        set->setColor(colorFromRef(colour));
        set->setBorderColor(colorFromRef(colour));
        for (const AccountFigures::Bar &b : f.bars)
            *set << (b.color == colour ? b.value : 0);
        series->append(set);
    }
    // Series and axes must both be in the chart before attachAxis() can join them, so the adding
    // comes first.
    chart->addSeries(series);
    auto *x = new QBarCategoryAxis;
    x->append(categories);
    QFont small = x->labelsFont();
    small.setPixelSize(9); // 22 numbers fit under the bars
    x->setLabelsFont(small);
    x->setGridLineVisible(false);
    x->setTruncateLabels(false);
    auto *y = new QValueAxis;
    // The axis ends at 100 or at the best result if that is higher: 85 gives 100, 130 gives 130.
    // Six ticks divide 100 into steps of 20.
    y->setRange(0, std::max(100, f.bestLesson));
    y->setTickCount(6);
    y->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
}

void TForm_user::PageControl1Change(int page)
{
    m_ctx.playSound(SoundCode::TabChange);
    // The page index doubles as the message number; showDetails() goes back to page 0 with signals
    // blocked and sets this panel itself.
    m_ctx.status->setStatusPanel(3, message(page));
}

void TForm_user::BitBtn_selClick()
{
    m_ctx.playSound(SoundCode::MenuButton);
    if (AccountOpening(m_ctx).openForTraining())
        hide();
}

void TForm_user::BitBtn_statClick()
{
    m_ctx.playSound(SoundCode::MenuButton);
    if (AccountOpening(m_ctx).openForArchive())
        hide();
}

void TForm_user::BitBtn2Click()
{
    m_ctx.playSound(SoundCode::MenuButton);
    // Hidden before the next window appears, so the two are not on screen together.
    hide();
    m_ctx.windows.show(WindowId::NewAccount);
}

void TForm_user::BitBtn_delClick()
{
    m_ctx.playSound(SoundCode::MenuButton);
    // Tested before hide(), so that without an account this window stays open.
    if (!m_ctx.accounts.currentAccount())
        return;
    hide();
    m_ctx.windows.show(WindowId::DeleteAccount);
}

void TForm_user::BitBtn_exitClick()
{
    m_ctx.playSound(SoundCode::MenuButton);
    hide();
    // m_exit is set in the constructor to close the main window; if it is empty, only this window
    // hides.
    if (m_exit)
        m_exit();
}

} // namespace quindle
