/*
 * Builds the menu window in code and keeps its controls in step with one selection, held in
 * m_menu. The list, the mode buttons and the arrows change that selection and then call
 * showMode(), which redraws everything that depends on it. Showing the window loads its texts and
 * then runs FormActivate(), which starts the plan clock, fills the plan panel and sets the window
 * height. From then on each tick of the clock enters Timer1Timer(), which refreshes the time, the
 * plan figures and the plan status. Object names matter: the texts in kTexts are matched to
 * controls by them.
 */
#include "accounts/mode_window.h"

#include "accounts/accountopening.h"

#include "base/colour_ui.h"
#include "lang/controltexts_ui.h"
#include "lang/languagefiles.h"
#include "lang/richtext_view.h"

#include "accounts/modepicture_widget.h"
#include "accounts/planbar_chart.h"
#include "accounts/planfigures.h"
#include "base/dateformat.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace quindle {

namespace {

using CT = TextKind;

// The window's control texts in the order of its language file.
const WindowText kTexts[TForm_mode::kControlTexts] = {
    {"ComboBox3", CT::Hint, "Mode Switch"},
    {"ComboBox3", CT::ListItem, 0, "1. Lesson mode"},
    {"ComboBox3", CT::ListItem, 1, "2. Extreme typing mode"},
    {"ComboBox3", CT::ListItem, 2, "3. Problem symbols"},
    {"ComboBox3", CT::ListItem, 3, "4. Typing test mode"},
    {"ComboBox3", CT::ListItem, 4, "5. Exam mode"},
    {"ComboBox3", CT::ListItem, 5, "6. Network challenge"},
    {"SpeedButton0", CT::Hint, "Lesson mode"},
    {"SpeedButton1", CT::Hint, "Extreme typing mode"},
    {"SpeedButton2", CT::Hint, "Problem symbols mode"},
    {"SpeedButton3", CT::Hint, "Typing test mode"},
    {"SpeedButton4", CT::Hint, "Exam mode"},
    {"SpeedButton5", CT::Hint, "Network challenge mode"},
    {"SpeedButton_up", CT::Hint, "Previous mode"},
    {"SpeedButton_down", CT::Hint, "Next mode"},
    {"RichEdit1", CT::Hint, "Description of the selected mode"},
    {"BitBtn3", CT::Caption, "Start!"},
    {"BitBtn3", CT::Hint, "Run current mode"},
    {"BitBtn2", CT::Caption, "Settings..."},
    {"BitBtn2", CT::Hint, "Program Settings' window"},
    {"BitBtn1", CT::Caption, "Back..."},
    {"BitBtn1", CT::Hint, "Users' menu"},
    {"Panel3", CT::Hint, "Current Time"},
    {"Panel7", CT::Caption, "Learning plan"},
    {"Label11", CT::Caption, "This week:"},
    {"Label5", CT::Caption, "First day:"},
    {"Label_first_day", CT::Hint, "The first day of the plan week"},
    {"Label1", CT::Caption, "Current day:"},
    {"Label_cur_day", CT::Hint, "Today and its number in the plan week"},
    {"Label2", CT::Caption, "Learning plan:"},
    {"Label_learn_plan", CT::Hint, "Working time planned for the week"},
    {"Label3", CT::Caption, "Working time:"},
    {"Label_work_time", CT::Hint, "Working time of this week"},
    {"Label4", CT::Caption, "Time Left:"},
    {"Label_time_remain", CT::Hint, "Working time still to do this week"},
    {"Label10", CT::Caption, "Today:"},
    {"Label12", CT::Caption, "Working time:"},
    {"Label_time_today", CT::Hint, "Working time of today"},
    {"Label14", CT::Caption, "Text Volume:"},
    {"Label_text_volume", CT::Hint, "Symbols typed today"},
    {"Label16", CT::Caption, "Mistypes:"},
    {"Label17", CT::Caption, "Av. Accuracy:"},
    {"Label18", CT::Caption, "Av. Speed:"},
    {"Chart2", CT::Hint, "Plot of Plan completion by days"},
    {"Chart1", CT::Hint, "Plot of typed symbols"},
    {"ShapeProblem", CT::Hint, "Visit the program's web site"},
};

QString english(const char *object, TextKind kind)
{
    return englishText(kTexts, object, kind);
}

// Makes a label whose object name is also its key in kTexts, so that loadTexts() can find it
// later. Passing true for the last argument makes the text bold, which the plan panel uses for its
// two column headings.
QLabel *named(const char *object, QWidget *parent, bool value = false)
{
    auto *l = new QLabel(english(object, CT::Caption), parent);
    l->setObjectName(QString::fromLatin1(object));
    if (value) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// Cuts the text at its first blank: "03:25:10 PM" becomes "03:25:10", and a time without a blank
// is kept whole.
QString currentTimeText(const QDateTime &now)
{
    // The system's time format without an AM/PM suffix.
    const QString t = formatLocalTime(now, "%X");
    const int blank = t.indexOf(QLatin1Char(' '));
    return blank < 0 ? t : t.left(blank);
}

} // namespace

// The controls must exist before showMode(), which uses the buttons, pictures, list and
// description without null checks. showMode() also writes to the status bar, so ctx.status has to
// be set before this window is created. The language texts are not loaded yet at this point; that
// happens in showEvent().
TForm_mode::TForm_mode(AppContext &ctx, QWidget *parent)
    : QWidget(parent, Qt::Window), m_ctx(ctx), m_planClock(std::make_unique<PlanClock>(ctx.clock, ctx.accounts))
{
    setObjectName(QStringLiteral("Form_mode"));
    setWindowTitle(QStringLiteral(" Please, select typing mode"));
    buildControls();
    m_planClock->setMenuVisible([this] { return isVisible(); });
    m_planClock->setOnTick([this] { Timer1Timer(); });
    showMode();
}

TForm_mode::~TForm_mode() = default;

void TForm_mode::buildControls()
{
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(10, 10, 10, 10);
    root->setSpacing(8);

    // The mode buttons, the arrows and the clock.
    auto *top = new QHBoxLayout;
    for (int i = 0; i < ModeMenu::kModes; ++i) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(i));
        b->setCheckable(true);
        // Auto-exclusive buttons with the same parent form one group, so checking the new mode's
        // button in showMode() unchecks the previous one. The arrow buttons are not checkable and
        // stay outside the group.
        b->setAutoExclusive(true);
        b->setAutoRaise(true);
        b->setIcon(ModePictureWidget::pixmap(i, 64));
        b->setIconSize(QSize(40, 40));
        b->setToolTip(QString::fromLatin1(ModeMenu::modes()[size_t(i)].hint));
        // clicked is emitted for a user's click but not for setChecked(), so showMode() can check
        // a button without coming back here. The index is captured by value because the loop
        // variable is gone when the click arrives.
        connect(b, &QToolButton::clicked, this, [this, i] { SpeedButtonClick(i); });
        m_buttons[size_t(i)] = b;
        top->addWidget(b);
    }
    top->addSpacing(12);
    auto *up = new QToolButton(this);
    up->setObjectName(QStringLiteral("SpeedButton_up"));
    up->setArrowType(Qt::UpArrow);
    up->setToolTip(english("SpeedButton_up", CT::Hint));
    connect(up, &QToolButton::clicked, this, &TForm_mode::SpeedButton_upClick);
    auto *down = new QToolButton(this);
    down->setObjectName(QStringLiteral("SpeedButton_down"));
    down->setArrowType(Qt::DownArrow);
    down->setToolTip(english("SpeedButton_down", CT::Hint));
    connect(down, &QToolButton::clicked, this, &TForm_mode::SpeedButton_downClick);
    top->addWidget(up);
    top->addWidget(down);
    top->addStretch();
    m_clockPanel = new QLabel(this);
    m_clockPanel->setObjectName(QStringLiteral("Panel3"));
    m_clockPanel->setToolTip(english("Panel3", CT::Hint));
    m_clockPanel->setAlignment(Qt::AlignCenter);
    m_clockPanel->setFrameShape(QFrame::StyledPanel);
    m_clockPanel->setMinimumWidth(96);
    QFont clockFont = m_clockPanel->font();
    clockFont.setPointSizeF(clockFont.pointSizeF() * 1.4);
    clockFont.setBold(true);
    m_clockPanel->setFont(clockFont);
    top->addWidget(m_clockPanel);
    root->addLayout(top);

    // The selected mode: its picture, name and description, and the buttons.
    auto *middle = new QHBoxLayout;
    // The pictures share one place. showMode() picks the visible one with setVisible() and does
    // not use the current index of this layout.
    auto *pictures = new QStackedLayout;
    for (int i = 0; i < ModeMenu::kModes; ++i) {
        auto *p = new ModePictureWidget(i, this);
        p->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        p->setFixedSize(150, 150);
        m_pictures[size_t(i)] = p;
        pictures->addWidget(p);
    }
    auto *pictureBox = new QWidget(this);
    pictureBox->setLayout(pictures);
    pictureBox->setFixedSize(150, 150);
    middle->addWidget(pictureBox, 0, Qt::AlignTop);

    auto *describe = new QVBoxLayout;
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("ComboBox3"));
    m_combo->setToolTip(english("ComboBox3", CT::Hint));
    for (const ModeMenu::Mode &m : ModeMenu::modes())
        m_combo->addItem(QString::fromLatin1(m.item));
    // Connected only after the list is filled. Adding the first item moves the current index from
    // -1 to 0, and that signal would run showMode() while m_description is still null.
    connect(m_combo, &QComboBox::currentIndexChanged, this, &TForm_mode::ComboBox3Change);
    describe->addWidget(m_combo);
    m_description = new QTextEdit(this);
    m_description->setObjectName(QStringLiteral("RichEdit1"));
    m_description->setReadOnly(true);
    m_description->setToolTip(english("RichEdit1", CT::Hint));
    m_description->setMinimumHeight(110);
    describe->addWidget(m_description, 1);
    middle->addLayout(describe, 1);

    auto *buttons = new QVBoxLayout;
    // Pairs each object name with its click handler. The numbers do not always agree: BitBtn3 is
    // wired to BitBtn4Click().
    const struct {
        const char *name;
        void (TForm_mode::*slot)();
    } commands[] = {{"BitBtn3", &TForm_mode::BitBtn4Click},
                    {"BitBtn2", &TForm_mode::BitBtn2Click},
                    {"BitBtn1", &TForm_mode::BitBtn1Click}};
    for (const auto &c : commands) {
        auto *b = new QPushButton(english(c.name, CT::Caption), this);
        b->setObjectName(QString::fromLatin1(c.name));
        b->setToolTip(english(c.name, CT::Hint));
        b->setMinimumWidth(110);
        connect(b, &QPushButton::clicked, this, c.slot);
        buttons->addWidget(b);
    }
    findChild<QPushButton *>(QStringLiteral("BitBtn3"))->setDefault(true);
    buttons->addStretch();
    // The link target "home" is only a placeholder that makes the text clickable. QLabel does not
    // open links by itself unless told to, so the handler opens the address from m_ctx.sites
    // instead.
    auto *site = new QLabel(QStringLiteral("<a href=\"home\">www</a>"), this);
    site->setObjectName(QStringLiteral("ShapeProblem"));
    site->setToolTip(english("ShapeProblem", CT::Hint));
    site->setAlignment(Qt::AlignCenter);
    connect(site, &QLabel::linkActivated, this, [this] { m_ctx.shell.open(m_ctx.sites.home); });
    buttons->addWidget(site);
    middle->addLayout(buttons);
    root->addLayout(middle);

    root->addWidget(buildPlanPanel());
}

// Lays the figures out in a grid: week captions and values in columns 0 and 1, a gap in column 2,
// day captions and values in columns 3 and 4, and an empty stretching column 5 that takes the
// spare width. The value labels are stored in the members that fillPlan() writes to.
QWidget *TForm_mode::buildPlanPanel()
{
    m_planPanel = new QGroupBox(english("Panel7", CT::Caption), this);
    m_planPanel->setObjectName(QStringLiteral("Panel7"));
    auto *layout = new QVBoxLayout(m_planPanel);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->addWidget(named("Label11", m_planPanel, true), 0, 0, 1, 2);
    grid->addWidget(named("Label10", m_planPanel, true), 0, 3, 1, 2);
    // These six arrays are read in parallel, so a row must have the same index in its three
    // arrays. With i = 2, m_learnPlan becomes "Label_learn_plan" in grid row 3, next to the
    // caption "Label2". Row 0 holds the headings, hence i + 1 below.
    QLabel **week[] = {&m_firstDay, &m_curDay, &m_learnPlan, &m_workTime, &m_timeRemain};
    const char *weekCaptions[] = {"Label5", "Label1", "Label2", "Label3", "Label4"};
    const char *weekValues[] = {"Label_first_day", "Label_cur_day", "Label_learn_plan", "Label_work_time",
                                "Label_time_remain"};
    QLabel **day[] = {&m_timeToday, &m_textVolume, &m_errors, &m_accuracy, &m_speedAvg};
    const char *dayCaptions[] = {"Label12", "Label14", "Label16", "Label17", "Label18"};
    const char *dayValues[] = {"Label_time_today", "Label_text_volume", "Label_errors", "Label_accuracy",
                               "Label_speed_avg"};
    const QColor personal = storedColour(0x800000);
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(named(weekCaptions[i], m_planPanel), i + 1, 0);
        *week[i] = named(weekValues[i], m_planPanel);
        (*week[i])->setToolTip(english(weekValues[i], CT::Hint));
        grid->addWidget(*week[i], i + 1, 1);
        grid->addWidget(named(dayCaptions[i], m_planPanel), i + 1, 3);
        *day[i] = named(dayValues[i], m_planPanel);
        (*day[i])->setToolTip(english(dayValues[i], CT::Hint));
        grid->addWidget(*day[i], i + 1, 4);
        for (QLabel *v : {*week[i], *day[i]}) {
            QPalette p = v->palette();
            p.setColor(QPalette::WindowText, personal);
            v->setPalette(p);
        }
    }
    grid->setColumnMinimumWidth(1, 150);
    grid->setColumnMinimumWidth(2, 20);
    grid->setColumnStretch(5, 1);
    layout->addLayout(grid);

    auto *charts = new QHBoxLayout;
    m_planChart = new PlanBarChart(english("Chart2", CT::Hint), m_planPanel);
    m_planChart->setObjectName(QStringLiteral("Chart2"));
    m_volumeChart = new PlanBarChart(english("Chart1", CT::Hint), m_planPanel);
    m_volumeChart->setObjectName(QStringLiteral("Chart1"));
    for (PlanBarChart *c : {m_planChart, m_volumeChart}) {
        c->setMinimumSize(330, 210);
        charts->addWidget(c);
    }
    layout->addLayout(charts);
    return m_planPanel;
}

// Passes every loaded text to the control it belongs to. The index given to the callback selects
// the entry in kTexts, so the table has to keep the order of the language file and its size has to
// stay kControlTexts.
void TForm_mode::loadTexts()
{
    m_texts.load(m_ctx.interfaceLanguageId(), kControlTexts, m_ctx.programFolder, m_ctx.language, m_ctx.messages,
                 [this](int i, const QString &text) {
                     const WindowText &entry = kTexts[i];
                     applyControlText(this, entry, text);
                     // A chart draws its hint text as its title too, as at construction, so a
                     // change of language has to set both.
                     if (auto *chart = qobject_cast<PlanBarChart *>(findChild<QWidget *>(entry.object)))
                         chart->setTitle(text);
                 });
    // Puts the list back on the menu's selection after its items were given new texts. The blocker
    // keeps this from running ComboBox3Change().
    const QSignalBlocker block(m_combo);
    m_combo->setCurrentIndex(m_menu.selected());
}

// Brings every control into line with m_menu.selected(), so the handlers only have to change the
// selection and call this. It can be repeated for an unchanged selection. For mode 2 it shows the
// third picture, puts message 2 in status panel 3 and, if the document cannot be loaded, shows
// message 16 as plain text.
void TForm_mode::showMode()
{
    const int i = m_menu.selected();
    for (int m = 0; m < ModeMenu::kModes; ++m)
        m_pictures[size_t(m)]->setVisible(m == i);
    m_buttons[size_t(i)]->setChecked(true);
    {
        // Without the blocker, a new index would emit currentIndexChanged and run showMode() a
        // second time from inside itself.
        const QSignalBlocker block(m_combo);
        m_combo->setCurrentIndex(i);
    }
    // The description is a rich-text document of the interface language; the message
    // list holds the same text for a language that ships no document.
    const QString doc = documentPath(QString::fromLatin1(ModeMenu::modes()[size_t(i)].descriptionFile),
                                     m_ctx.programFolder, m_ctx.language);
    if (!loadRichTextInto(m_description, doc))
        m_description->setPlainText(m_texts.message(ModeMenu::descriptionMessage(i)));
    m_ctx.status->setStatusPanel(3, m_texts.message(ModeMenu::chooseStatusMessage(i)));
    m_ctx.status->setStatusPanel(4, QStringLiteral("Press F1 to view help"));
}

void TForm_mode::refreshPlanStatus()
{
    // Accounts without a plan keep the account window's text in panel 1.
    const UserRecord *account = m_ctx.accounts.currentAccount();
    if (account && account->systematic)
        m_ctx.status->setStatusPanel(1, plan::planStatusText(*account, m_ctx.accounts.planDay(), QString()));
}

// An empty choice, index -1, is refused by select(), and showMode() then sets the list back to the
// mode still selected.
void TForm_mode::ComboBox3Change()
{
    m_menu.select(m_combo->currentIndex());
    showMode();
}

void TForm_mode::SpeedButtonClick(int mode)
{
    m_ctx.playSound(SoundCode::MenuButton);
    m_menu.select(mode);
    showMode();
}

// There is no wrap-around: at mode 0 the menu refuses -1, and showMode() just redraws the same
// mode. The down arrow stops at mode 5 in the same way.
void TForm_mode::SpeedButton_upClick()
{
    m_menu.up();
    showMode();
}

void TForm_mode::SpeedButton_downClick()
{
    m_menu.down();
    showMode();
}

void TForm_mode::BitBtn4Click()
{
    m_ctx.playSound(SoundCode::MenuButton);
    const WindowId target = m_menu.startTarget();
    // A mode whose window is not part of the program leaves the menu as it is.
    if (!m_ctx.windows.has(target))
        return;
    // Hiding runs hideEvent(), which decides whether the plan clock goes on while the training
    // window is open. It is therefore not stopped here.
    hide();
    m_ctx.windows.show(target);
}

void TForm_mode::BitBtn2Click()
{
    m_ctx.playSound(SoundCode::MenuButton);
    if (!m_ctx.windows.has(WindowId::Settings))
        return;
    m_ctx.windows.show(WindowId::Settings);
    hide();
}

void TForm_mode::BitBtn1Click()
{
    m_ctx.playSound(SoundCode::MenuButton);
    // Going back to the accounts ends the counting, so the clock is stopped explicitly;
    // hideEvent() would leave it running for a plan account.
    m_planClock->stop();
    hide();
    leaveModeMenu(m_ctx);
}

void TForm_mode::refreshClockPanel()
{
    m_clockPanel->setText(currentTimeText(m_ctx.clock.now()));
}

// Gets all figures from one refreshMenuPlan() call, so the labels and charts describe the same
// moment.
void TForm_mode::fillPlan()
{
    const plan::MenuPlanView v = plan::refreshMenuPlan(m_ctx.accounts, m_ctx.clock.now());
    m_firstDay->setText(v.week.firstDay);
    m_curDay->setText(v.week.curDay);
    m_learnPlan->setText(v.week.learnPlan);
    m_workTime->setText(v.week.workTime);
    m_timeRemain->setText(v.week.timeRemain);
    m_timeToday->setText(v.day.timeToday);
    m_textVolume->setText(v.day.textVolume);
    m_errors->setText(v.day.errors);
    m_accuracy->setText(v.day.accuracy);
    m_speedAvg->setText(v.day.speedAvg);
    // This can run on every tick, so a chart gets a new series only when its data differs from
    // what it already shows.
    if (!(m_planChart->series() == v.planChart))
        m_planChart->setSeries(v.planChart);
    if (!(m_volumeChart->series() == v.volumeChart))
        m_volumeChart->setSeries(v.volumeChart);
}

// Ticks may also arrive while the window is hidden, because hideEvent() lets the clock run on for
// a plan account. Then only the plan status is refreshed; the clock panel and the figures wait
// until the window is visible again. The panel test also covers accounts without a plan, since
// FormActivate() hides the panel for them.
void TForm_mode::Timer1Timer()
{
    if (isVisible()) {
        refreshClockPanel();
        const UserRecord *account = m_ctx.accounts.currentAccount();
        if (account && account->planInMenu && m_planPanel->isVisibleTo(this))
            fillPlan();
    }
    refreshPlanStatus();
}

// Runs on showing and again on window activation, possibly twice for one opening, so each step
// must bear repeating. The texts have to be loaded before, as the status messages come from
// m_texts.
void TForm_mode::FormActivate()
{
    m_ctx.typing.enterModeMenu();
    refreshClockPanel();
    m_planClock->start();
    fillPlan();

    const UserRecord *account = m_ctx.accounts.currentAccount();
    const bool panel = account && account->systematic && account->planInMenu;
    // A layout leaves hidden widgets out of its size hint, so the panel is shown before measuring,
    // even for an account that will not see it. The height is taken once and kept, because later
    // calls may find the panel hidden.
    if (m_fullHeight == 0) {
        m_planPanel->show();
        m_fullHeight = sizeHint().height();
    }
    m_planPanel->setVisible(panel);
    // The height is fixed to fit what is visible. With a full height of 700 and a panel hint of
    // 260, the window is 700 high with the panel and 435 without it.
    setFixedHeight(panel ? m_fullHeight : m_fullHeight - m_planPanel->sizeHint().height() - 5);
    m_ctx.status->setStatusPanel(2, m_texts.message(ModeMenu::kMenuStatusMessage));
    showMode();
    // Must follow showMode(), which has just put the choosing hint in panel 3. For mode 2, message
    // 2 is replaced by message 9; choosing a mode later brings the choosing hint back.
    m_ctx.status->setStatusPanel(3, m_texts.message(ModeMenu::activationStatusMessage(m_menu.selected())));
    refreshPlanStatus();
}

// The texts are loaded anew at each showing, with the language set at that time, and before
// FormActivate() reads messages from them. An empty caption message leaves the present title in
// place.
void TForm_mode::showEvent(QShowEvent *e)
{
    loadTexts();
    setWindowTitle(m_texts.message(ModeMenu::kCaptionMessage).isEmpty() ? windowTitle()
                                                                        : m_texts.message(ModeMenu::kCaptionMessage));
    m_ctx.accounts.setAccountActive(true);
    QWidget::showEvent(e);
    FormActivate();
}

// With no current account the clock stops as well.
void TForm_mode::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    // The clock goes on only while it has working time of a plan account to count.
    const UserRecord *account = m_ctx.accounts.currentAccount();
    if (!(account && account->systematic))
        m_planClock->stop();
}

// Returning to the menu from another window refreshes it even though it was never hidden. The
// visibility test skips activations that arrive before the window is shown. The event still goes
// on to QWidget, which dispatches it to showEvent() and the other handlers.
bool TForm_mode::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate && isVisible())
        FormActivate();
    return QWidget::event(e);
}

} // namespace quindle
