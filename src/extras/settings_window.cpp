#include "extras/settings_window.h"

#include "accounts/userrecord.h"
#include "keyboard/codepage.h"
#include "keyboard/layouts.h"
#include "lang/languagefiles.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quindle
{

namespace
{

struct Text {
    enum Kind { Caption, Hint, Item };
    const char *object;
    Kind kind;
    const char *english;
};

// The window's control texts in the order of its .lng file.
constexpr Text kTexts[] = {
    {"Form_settings", Text::Caption, " Program Settings"},
    {"TabSheet1", Text::Caption, "Main"},
    {"GroupBox_panels", Text::Caption, " Panels "},
    {"CheckBox_keyboard", Text::Caption, "Show Virtual Keyboard"},
    {"CheckBox_keyboard", Text::Hint, "Show the keyboard under the typing text"},
    {"CheckBox_hands", Text::Caption, "Show Hands Tabs"},
    {"CheckBox_hands", Text::Hint, "Show the hands over the virtual keyboard"},
    {"CheckBox_panel", Text::Caption, "Statistics while typing"},
    {"CheckBox_panel", Text::Hint, "Update the statistics panel during a session"},
    {"CheckBox_panel2", Text::Caption, "Statistics while replaying"},
    {"CheckBox_panel2", Text::Hint, "Update the statistics panel during a replay"},
    {"CheckBox_panel_extreme", Text::Caption, "Show Extreme Panel"},
    {"CheckBox_panel_extreme", Text::Hint, "Leadership panel reflected in the Extreme Typing Mode"},
    {"CheckBox_show_res", Text::Caption, "Show the Lesson Report"},
    {"CheckBox_show_res", Text::Hint, "Show the report at the end of a lesson"},
    {"CheckBox2", Text::Caption, "Switch Graph Background"},
    {"CheckBox2", Text::Hint, "Coloured background of the speed chart"},
    {"ComboBox1", Text::Hint, "Unit of every speed the program shows"},
    {"ComboBox1", Text::Item, "Speed unit: CPS (char/sec)"},
    {"ComboBox1", Text::Item, "Speed unit: CPM (char/min)"},
    {"ComboBox1", Text::Item, "Speed unit: WPM (word/min)"},
    {"ComboEnter", Text::Hint, "What ends a line of the typing text"},
    {"ComboEnter", Text::Item, "End of string: Press nothing"},
    {"ComboEnter", Text::Item, "End of string: Press \"Enter\""},
    {"ComboEnter", Text::Item, "End of string: Press \"Space\""},
    {"GroupBox_sound", Text::Caption, " Sound "},
    {"CheckBox_correct", Text::Caption, "Correct Symbol"},
    {"CheckBox_correct_replay", Text::Caption, "Correct Symbol while replay"},
    {"CheckBox_sound_error", Text::Caption, "Mistype"},
    {"CheckBox_tab", Text::Caption, "Tab"},
    {"CheckBox_button", Text::Caption, "Menu Button"},
    {"CheckBox_win", Text::Caption, "Victory Sound"},
    {"CheckBox_loose", Text::Caption, "Loosing Sound"},
    {"TabSheet2", Text::Caption, "Learning"},
    {"GroupBox_speed", Text::Caption, " Speed Grade "},
    {"TrackBar_coeff_speed", Text::Hint,
     "Speed coefficient K: the speed grade is K times the speed in characters per second"},
    {"Label_coeff_speed_title", Text::Caption, "K ="},
    {"Label_speed_min_title", Text::Caption, "Grade 30 from:"},
    {"Label_speed_max_title", Text::Caption, "Grade 40 from:"},
    {"GroupBox_accur", Text::Caption, " Accuracy Grade  "},
    {"TrackBar_coeff_accur", Text::Hint, "Accuracy coefficient C: every percent of mistypes costs C points"},
    {"Label_coeff_accur_title", Text::Caption, "C ="},
    {"Label_accur_min_title", Text::Caption, "Grade 30 from:"},
    {"Label_accur_max_title", Text::Caption, "Grade 40 from:"},
    {"GroupBox_balance", Text::Caption, " Balance "},
    {"Label_balance_title", Text::Caption, "Speed and accuracy:"},
    {"BitBtn4", Text::Caption, "Easy"},
    {"BitBtn4", Text::Hint, "For schools"},
    {"BitBtn5", Text::Caption, "Normal"},
    {"BitBtn5", Text::Hint, "For colleges, organizations"},
    {"BitBtn6", Text::Caption, "Hard"},
    {"BitBtn6", Text::Hint, "For professional typists, programmers"},
    {"GroupBox_learning", Text::Caption, " Learning settings "},
    {"CheckBox_system", Text::Caption, "Systematic"},
    {"CheckBox_system", Text::Hint, "Follow the weekly learning plan"},
    {"Label5", Text::Caption, "Learning Plan:"},
    {"TrackBar_sys_mins", Text::Hint, "Working time of one plan week"},
    {"Label_plan_week", Text::Caption, "per week"},
    {"CheckBox1", Text::Caption, "Inf. in menu"},
    {"CheckBox1", Text::Hint, "Show the plan figures in the mode menu"},
    {"BitBtn3", Text::Caption, "New Week"},
    {"BitBtn3", Text::Hint, "Choose current day as the first day of working week"},
    {"TabSheet3", Text::Caption, "Interface"},
    {"GroupBox_typing", Text::Caption, " Typing Window "},
    {"Label_untyped", Text::Caption, "Untyped Text:"},
    {"Label_typed", Text::Caption, "Typed Text:"},
    {"Label_competitor", Text::Caption, "Opponent's Text:"},
    {"Label_messages", Text::Caption, "Messages:"},
    {"Label_personal", Text::Caption, "Typing Parameters:"},
    {"GroupBox_important", Text::Caption, " Important Panels "},
    {"Label_clock_fore", Text::Caption, "Text Color:"},
    {"Label_clock_back", Text::Caption, "Background Color:"},
    {"GroupBox_clock", Text::Caption, " Time on the bottom panel "},
    {"RadioButton_week_start", Text::Caption, "Time since the beginning of week"},
    {"RadioButton_week_end", Text::Caption, "Time till the end of week"},
    {"RadioButton_from_run", Text::Caption, "Time since launch"},
    {"TabSheet4", Text::Caption, "Reports settings"},
    {"GroupBox_paper", Text::Caption, " Page Format "},
    {"RadioButton1", Text::Caption, "Standart A4 (210mm x 297mm)"},
    {"RadioButton2", Text::Caption, "US Letter (215mm x 279mm)"},
    {"TabSheet5", Text::Caption, "Language"},
    {"Label_languages", Text::Caption, "Available languages:"},
    {"ListBox1", Text::Hint, "Language of the program's windows"},
    {"Label_language_note", Text::Caption, "The chosen language is used once the settings are saved."},
    {"Button1", Text::Caption, "Wallpaper"},
    {"Button1", Text::Hint, "Choose a background picture for the typing window"},
    {"Panel1", Text::Caption, "Don't forget to save changes!"},
    {"BitBtn_stat", Text::Caption, "Save"},
    {"BitBtn_stat", Text::Hint, "Save Setting Changes"},
    {"BitBtn1", Text::Caption, "Current"},
    {"BitBtn1", Text::Hint, "Return to Default Settings"},
    {"BitBtn2", Text::Caption, "Back..."},
    {"BitBtn2", Text::Hint, "Return to Typing Mode Menu"},
};
static_assert(std::size(kTexts) == TForm_settings::kTextCount);

QString defaultText(const char *object, Text::Kind kind = Text::Caption)
{
    for (const Text &t : kTexts)
        if (t.kind == kind && qstrcmp(t.object, object) == 0)
            return QString::fromLatin1(t.english);
    return {};
}

QColor toneColour(SettingsModel::Tone tone)
{
    switch (tone) {
    case SettingsModel::Tone::Green:
        return QColor(0x00, 0x80, 0x00);
    case SettingsModel::Tone::Red:
        return QColor(0xFF, 0x00, 0x00);
    case SettingsModel::Tone::Olive:
        break;
    }
    return QColor(0x80, 0x80, 0x00);
}

void setTone(QLabel *label, SettingsModel::Tone tone)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, toneColour(tone));
    label->setPalette(p);
}

QLabel *newLabel(const char *name, QWidget *parent)
{
    auto *l = new QLabel(defaultText(name), parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QGroupBox *newGroup(const char *name, QWidget *parent)
{
    auto *g = new QGroupBox(defaultText(name), parent);
    g->setObjectName(QLatin1String(name));
    return g;
}

QSlider *newSlider(const char *name, int min, int max, QWidget *parent)
{
    auto *s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(min, max);
    s->setTickPosition(QSlider::TicksBelow);
    s->setPageStep(1);
    s->setToolTip(defaultText(name, Text::Hint));
    return s;
}

QLabel *newFigure(const char *name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

void uncheckAll(QButtonGroup *group)
{
    group->setExclusive(false);
    for (QAbstractButton *b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

} // namespace

QColor TForm_settings::displayColour(quint32 value)
{
    if (!SettingsModel::isSystemColour(value))
        return QColor::fromRgb(SettingsModel::rgbOf(value));
    // The system colour table's entries, by index, as the palette's roles.
    static constexpr QPalette::ColorRole roles[] = {
        QPalette::Button,
        QPalette::Window,
        QPalette::Highlight,
        QPalette::Mid,
        QPalette::Window,
        QPalette::Base,
        QPalette::Shadow,
        QPalette::WindowText,
        QPalette::Text,
        QPalette::HighlightedText,
        QPalette::Mid,
        QPalette::Mid,
        QPalette::Dark,
        QPalette::Highlight,
        QPalette::HighlightedText,
        QPalette::Button,
        QPalette::Dark,
        QPalette::PlaceholderText,
        QPalette::ButtonText,
        QPalette::WindowText,
        QPalette::Light,
        QPalette::Shadow,
        QPalette::Midlight,
        QPalette::ToolTipText,
        QPalette::ToolTipBase,
    };
    const int index = SettingsModel::systemColourIndex(value);
    const QPalette palette = QApplication::palette();
    return index < int(std::size(roles)) ? palette.color(roles[index]) : palette.color(QPalette::Window);
}

TForm_settings::TForm_settings(AppContext &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("Form_settings"));
    setWindowTitle(defaultText("Form_settings"));
    m_chooseColour = [this](const QColor &initial) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(initial, this);
        return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
    };
    m_choosePicture = [this] {
        return QFileDialog::getOpenFileName(
            this, QString(), QString(),
            QStringLiteral("Windows Bitmap (*.bmp);;JPEG Image (*.jpg);;JPEG Image (*.jpeg)"));
    };

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->addTab(buildMainPage(), defaultText("TabSheet1"));
    m_pages->addTab(buildLearningPage(), defaultText("TabSheet2"));
    m_pages->addTab(buildInterfacePage(), defaultText("TabSheet3"));
    m_pages->addTab(buildReportsPage(), defaultText("TabSheet4"));
    m_pages->addTab(buildLanguagePage(), defaultText("TabSheet5"));
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });

    m_reminder = newLabel("Panel1", this);
    m_reminder->setFrameShape(QFrame::StyledPanel);
    m_reminder->setAlignment(Qt::AlignCenter);
    m_reminder->setMinimumHeight(26);

    // The picture chooser is kept but not offered on screen.
    auto *wallpaper = addButton("Button1", &TForm_settings::Button1Click);
    wallpaper->hide();
    m_picture = newFigure("Label4", this);
    m_picture->hide();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addButton("BitBtn_stat", &TForm_settings::BitBtn_statClick));
    buttons->addWidget(addButton("BitBtn1", &TForm_settings::BitBtn1Click));
    buttons->addStretch();
    m_back = addButton("BitBtn2", &TForm_settings::BitBtn2Click);
    buttons->addWidget(m_back);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(m_reminder);
    layout->addLayout(buttons);
    setFixedSize(560, 520);

    loadTexts(m_ctx.language.defaultLanguageId);
}

QCheckBox *TForm_settings::addCheck(const char *name, bool SettingsModel::Values::*field)
{
    auto *c = new QCheckBox(defaultText(name), this);
    c->setObjectName(QLatin1String(name));
    c->setToolTip(defaultText(name, Text::Hint));
    m_checks.emplace_back(c, field);
    connect(c, &QCheckBox::toggled, this, [this, field](bool ticked) {
        if (m_loading)
            return;
        m_model.values().*field = ticked;
        m_hands->setEnabled(m_model.handsEnabled());
        remind();
    });
    return c;
}

QPushButton *TForm_settings::addColourBox(const char *name, quint32 SettingsModel::Values::*field)
{
    auto *b = new QPushButton(this);
    b->setObjectName(QLatin1String(name));
    b->setIconSize(QSize(72, 14));
    b->setMinimumWidth(110);
    m_colours.push_back({b, field});
    const ColourBox box = m_colours.back();
    connect(b, &QPushButton::clicked, this, [this, box] { chooseColour(box); });
    return b;
}

QPushButton *TForm_settings::addButton(const char *name, void (TForm_settings::*handler)())
{
    auto *b = new QPushButton(defaultText(name), this);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(defaultText(name, Text::Hint));
    b->setMinimumWidth(90);
    connect(b, &QPushButton::clicked, this, handler);
    return b;
}

QWidget *TForm_settings::buildMainPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    auto *panels = newGroup("GroupBox_panels", page);
    auto *pl = new QVBoxLayout(panels);
    m_keyboard = addCheck("CheckBox_keyboard", &SettingsModel::Values::showKeyboard);
    m_hands = addCheck("CheckBox_hands", &SettingsModel::Values::showHands);
    pl->addWidget(m_keyboard);
    pl->addWidget(m_hands);
    pl->addWidget(addCheck("CheckBox_panel", &SettingsModel::Values::statsWhileTyping));
    pl->addWidget(addCheck("CheckBox_panel2", &SettingsModel::Values::statsWhileReplay));
    pl->addWidget(addCheck("CheckBox_panel_extreme", &SettingsModel::Values::showExtremePanel));
    pl->addWidget(addCheck("CheckBox_show_res", &SettingsModel::Values::showLessonReport));
    pl->addWidget(addCheck("CheckBox2", &SettingsModel::Values::graphBackground));
    const auto addCombo = [&](const char *name, int SettingsModel::Values::*field) {
        auto *c = new QComboBox(page);
        c->setObjectName(QLatin1String(name));
        c->setToolTip(defaultText(name, Text::Hint));
        for (const Text &t : kTexts)
            if (t.kind == Text::Item && qstrcmp(t.object, name) == 0)
                c->addItem(QString::fromLatin1(t.english));
        connect(c, &QComboBox::currentIndexChanged, this, [this, field](int index) {
            if (!m_loading)
                m_model.values().*field = index;
        });
        return c;
    };
    m_speedUnit = addCombo("ComboBox1", &SettingsModel::Values::speedUnitIndex);
    m_lineEnd = addCombo("ComboEnter", &SettingsModel::Values::lineEndIndex);
    pl->addWidget(m_speedUnit);
    pl->addStretch();

    auto *sound = newGroup("GroupBox_sound", page);
    auto *sl = new QVBoxLayout(sound);
    sl->addWidget(addCheck("CheckBox_correct", &SettingsModel::Values::soundCorrect));
    sl->addWidget(addCheck("CheckBox_correct_replay", &SettingsModel::Values::soundCorrectReplay));
    sl->addWidget(addCheck("CheckBox_sound_error", &SettingsModel::Values::soundMistype));
    sl->addWidget(addCheck("CheckBox_tab", &SettingsModel::Values::soundTab));
    sl->addWidget(addCheck("CheckBox_button", &SettingsModel::Values::soundMenuButton));
    sl->addWidget(addCheck("CheckBox_win", &SettingsModel::Values::soundVictory));
    sl->addWidget(addCheck("CheckBox_loose", &SettingsModel::Values::soundLoss));
    sl->addStretch();

    auto *grid = new QGridLayout(page);
    grid->addWidget(panels, 0, 0);
    grid->addWidget(sound, 0, 1);
    grid->addWidget(m_lineEnd, 1, 0);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    return page;
}

QWidget *TForm_settings::buildLearningPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet2"));
    const auto gradeGroup = [&](const char *group, QSlider *&slider, const char *sliderName, int min, int max,
                                const char *coeffTitle, QLabel *&coeff, const char *coeffName, const char *minTitle,
                                QLabel *&minLabel, const char *minName, const char *maxTitle, QLabel *&maxLabel,
                                const char *maxName) {
        auto *g = newGroup(group, page);
        auto *l = new QGridLayout(g);
        slider = newSlider(sliderName, min, max, g);
        coeff = newFigure(coeffName, g);
        minLabel = newFigure(minName, g);
        maxLabel = newFigure(maxName, g);
        l->addWidget(slider, 0, 0, 1, 2);
        l->addWidget(newLabel(coeffTitle, g), 1, 0);
        l->addWidget(coeff, 1, 1);
        l->addWidget(newLabel(minTitle, g), 2, 0);
        l->addWidget(minLabel, 2, 1);
        l->addWidget(newLabel(maxTitle, g), 3, 0);
        l->addWidget(maxLabel, 3, 1);
        l->setColumnStretch(1, 1);
        return g;
    };
    auto *speed = gradeGroup("GroupBox_speed", m_speed, "TrackBar_coeff_speed", SettingsModel::kSpeedMin,
                             SettingsModel::kSpeedMax, "Label_coeff_speed_title", m_coeffSpeed, "Label_coeff_speed",
                             "Label_speed_min_title", m_speedMin, "Label_speed_min", "Label_speed_max_title",
                             m_speedMax, "Label_speed_max");
    auto *accur = gradeGroup("GroupBox_accur", m_accuracy, "TrackBar_coeff_accur", SettingsModel::kAccuracyMin,
                             SettingsModel::kAccuracyMax, "Label_coeff_accur_title", m_coeffAccur, "Label_coeff_accur",
                             "Label_accur_min_title", m_accurMin, "Label_accur_min", "Label_accur_max_title",
                             m_accurMax, "Label_accur_max");
    connect(m_speed, &QSlider::valueChanged, this, &TForm_settings::TrackBar_coeff_speedChange);
    connect(m_accuracy, &QSlider::valueChanged, this, &TForm_settings::TrackBar_coeff_accurChange);

    auto *balance = newGroup("GroupBox_balance", page);
    auto *bl = new QGridLayout(balance);
    m_balance = newFigure("Label_balance", balance);
    m_balance->setAlignment(Qt::AlignCenter);
    m_balance->setFixedWidth(217);
    bl->addWidget(newLabel("Label_balance_title", balance), 0, 0);
    bl->addWidget(m_balance, 0, 1, 1, 2);
    bl->addWidget(addButton("BitBtn4", &TForm_settings::BitBtn4Click), 1, 0);
    bl->addWidget(addButton("BitBtn5", &TForm_settings::BitBtn5Click), 1, 1);
    bl->addWidget(addButton("BitBtn6", &TForm_settings::BitBtn6Click), 1, 2);

    auto *learning = newGroup("GroupBox_learning", page);
    auto *ll = new QGridLayout(learning);
    m_systematic = new QCheckBox(defaultText("CheckBox_system"), learning);
    m_systematic->setObjectName(QStringLiteral("CheckBox_system"));
    m_systematic->setToolTip(defaultText("CheckBox_system", Text::Hint));
    connect(m_systematic, &QCheckBox::clicked, this, &TForm_settings::CheckBox_systemClick);
    m_planLabel = newLabel("Label5", learning);
    m_plan = newSlider("TrackBar_sys_mins", SettingsModel::kPlanMin, SettingsModel::kPlanMax, learning);
    m_plan->setTickInterval(6);
    connect(m_plan, &QSlider::valueChanged, this, &TForm_settings::TrackBar_sys_minsChange);
    m_planTime = newFigure("Label3", learning);
    m_planWeek = newLabel("Label_plan_week", learning);
    m_planInMenu = addCheck("CheckBox1", &SettingsModel::Values::planInMenu);
    m_newWeek = addButton("BitBtn3", &TForm_settings::BitBtn3Click);
    ll->addWidget(m_systematic, 0, 0);
    ll->addWidget(m_planInMenu, 0, 1);
    ll->addWidget(m_newWeek, 0, 3);
    ll->addWidget(m_planLabel, 1, 0);
    ll->addWidget(m_plan, 1, 1);
    ll->addWidget(m_planTime, 1, 2);
    ll->addWidget(m_planWeek, 1, 3);
    ll->setColumnStretch(1, 1);

    auto *v = new QVBoxLayout(page);
    auto *grades = new QHBoxLayout;
    grades->addWidget(speed);
    grades->addWidget(accur);
    v->addLayout(grades);
    v->addWidget(balance);
    v->addWidget(learning);
    v->addStretch();
    return page;
}

QWidget *TForm_settings::buildInterfacePage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet3"));
    const auto colourRows =
        [&](QGroupBox *g,
            std::initializer_list<std::tuple<const char *, const char *, quint32 SettingsModel::Values::*>> rows) {
            auto *l = new QGridLayout(g);
            int r = 0;
            for (const auto &[label, box, field] : rows) {
                l->addWidget(newLabel(label, g), r, 0);
                l->addWidget(addColourBox(box, field), r++, 1);
            }
            l->setColumnStretch(0, 1);
        };
    auto *typing = newGroup("GroupBox_typing", page);
    colourRows(typing, {{"Label_untyped", "ColorBox_untyped", &SettingsModel::Values::colorUntyped},
                        {"Label_typed", "ColorBox_typed", &SettingsModel::Values::colorTyped},
                        {"Label_competitor", "ColorBox_competitor", &SettingsModel::Values::colorRival},
                        {"Label_messages", "ColorBox1", &SettingsModel::Values::colorMessage},
                        {"Label_personal", "ColorBox2", &SettingsModel::Values::colorPersonal}});
    auto *important = newGroup("GroupBox_important", page);
    colourRows(important, {{"Label_clock_fore", "ColorBox_clock_fore", &SettingsModel::Values::colorClockText},
                           {"Label_clock_back", "ColorBox_clock_back", &SettingsModel::Values::colorClockBack}});

    auto *clock = newGroup("GroupBox_clock", page);
    auto *cl = new QVBoxLayout(clock);
    m_clockButtons = new QButtonGroup(this);
    int id = 1;
    for (const char *name : {"RadioButton_week_start", "RadioButton_week_end", "RadioButton_from_run"}) {
        auto *r = new QRadioButton(defaultText(name), clock);
        r->setObjectName(QLatin1String(name));
        m_clockButtons->addButton(r, id++);
        cl->addWidget(r);
    }
    connect(m_clockButtons, &QButtonGroup::idClicked, this, [this](int button) {
        m_model.values().clockButton = button;
        remind();
    });

    auto *grid = new QGridLayout(page);
    grid->addWidget(typing, 0, 0, 2, 1);
    grid->addWidget(important, 0, 1);
    grid->addWidget(clock, 1, 1);
    grid->setRowStretch(2, 1);
    return page;
}

QWidget *TForm_settings::buildReportsPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet4"));
    auto *paper = newGroup("GroupBox_paper", page);
    auto *pl = new QVBoxLayout(paper);
    m_paperButtons = new QButtonGroup(this);
    int id = 1;
    for (const char *name : {"RadioButton1", "RadioButton2"}) {
        auto *r = new QRadioButton(defaultText(name), paper);
        r->setObjectName(QLatin1String(name));
        m_paperButtons->addButton(r, id++);
        pl->addWidget(r);
    }
    connect(m_paperButtons, &QButtonGroup::idClicked, this, [this](int button) {
        m_model.values().paperButton = button;
        remind();
    });
    auto *v = new QVBoxLayout(page);
    v->addWidget(paper);
    v->addStretch();
    return page;
}

QWidget *TForm_settings::buildLanguagePage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet5"));
    m_languages = new QListWidget(page);
    m_languages->setObjectName(QStringLiteral("ListBox1"));
    m_languages->setToolTip(defaultText("ListBox1", Text::Hint));
    connect(m_languages, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_loading)
            return;
        m_model.values().languageIndex = row;
        remind();
    });
    auto *note = newLabel("Label_language_note", page);
    note->setWordWrap(true);
    auto *v = new QVBoxLayout(page);
    v->addWidget(newLabel("Label_languages", page));
    v->addWidget(m_languages);
    v->addWidget(note);
    return page;
}

void TForm_settings::loadTexts(int languageId)
{
    m_texts.load(languageId, kTextCount, m_ctx.programFolder, m_ctx.language, m_ctx.messages,
                 [this](int i, const QString &text) { assignText(i, text); });
}

void TForm_settings::assignText(int index, const QString &text)
{
    const Text &t = kTexts[index];
    const QString name = QLatin1String(t.object);
    QWidget *w = name == objectName() ? this : findChild<QWidget *>(name);
    if (!w)
        return;
    if (t.kind == Text::Hint) {
        w->setToolTip(text);
    } else if (t.kind == Text::Item) {
        auto *combo = qobject_cast<QComboBox *>(w);
        const bool first =
            index == 0 || kTexts[index - 1].kind != Text::Item || qstrcmp(kTexts[index - 1].object, t.object);
        const QSignalBlocker block(combo);
        if (first)
            combo->clear();
        combo->addItem(text);
    } else if (w == this) {
        setWindowTitle(text);
    } else if (const int tab = m_pages->indexOf(w); tab >= 0) {
        m_pages->setTabText(tab, text);
    } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
        g->setTitle(text);
    } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        b->setText(text);
    } else if (auto *l = qobject_cast<QLabel *>(w)) {
        l->setText(text);
    }
}

void TForm_settings::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    loadTexts(m_ctx.interfaceLanguageId());
    if (const QString caption = message(12); !caption.isEmpty())
        setWindowTitle(caption);
    loadSettings();
    m_reminder->setText(message(10));
    m_pages->setCurrentIndex(0);
    m_back->setFocus();
}

void TForm_settings::loadSettings()
{
    const UserRecord *account = m_ctx.accounts.currentAccount();
    if (!account)
        return;
    m_model.load(*account);
    m_loading = true;
    m_languages->clear();
    if (const auto names = SettingsModel::readLanguageList(m_ctx.programFolder)) {
        for (const QByteArray &name : *names)
            m_languages->addItem(codepage::toUnicode(name, LayoutEng));
    } else {
        m_ctx.messages.error(message(13) + SettingsModel::languageListPath(m_ctx.programFolder));
    }
    m_model.fitLanguageList(m_languages->count());
    m_loading = false;
    showValues();
}

void TForm_settings::storeSettings()
{
    if (UserRecord *account = m_ctx.accounts.currentAccount())
        m_model.store(*account);
}

void TForm_settings::showValues()
{
    m_loading = true;
    const SettingsModel::Values &v = m_model.values();
    for (const auto &[box, field] : m_checks)
        box->setChecked(v.*field);
    m_hands->setEnabled(m_model.handsEnabled());
    m_speedUnit->setCurrentIndex(v.speedUnitIndex);
    m_lineEnd->setCurrentIndex(v.lineEndIndex);
    m_systematic->setChecked(v.systematic);
    m_speed->setValue(v.speedPosition);
    m_accuracy->setValue(v.accuracyPosition);
    m_plan->setValue(v.planPosition);
    for (const ColourBox &box : m_colours)
        showColour(box);
    uncheckAll(m_clockButtons);
    if (QAbstractButton *b = m_clockButtons->button(v.clockButton))
        b->setChecked(true);
    uncheckAll(m_paperButtons);
    if (QAbstractButton *b = m_paperButtons->button(v.paperButton))
        b->setChecked(true);
    m_languages->setCurrentRow(v.languageIndex);
    m_picture->setText(codepage::toUnicode(m_model.pictureFileName(), m_ctx.accounts.currentAccount()->layout));
    showSpeedFigures();
    showAccuracyFigures();
    showPlanFigures();
    showBalance();
    showLearningVisibility();
    m_loading = false;
}

void TForm_settings::showSpeedFigures()
{
    m_coeffSpeed->setText(QString::number(m_model.speedCoeff()));
    setTone(m_coeffSpeed, m_model.speedTone());
    m_speedMin->setText(m_model.speedMinText());
    m_speedMax->setText(m_model.speedMaxText());
}

void TForm_settings::showAccuracyFigures()
{
    m_coeffAccur->setText(QString::number(m_model.accuracyCoeff()));
    setTone(m_coeffAccur, m_model.accuracyTone());
    m_accurMin->setText(m_model.accuracyMinText());
    m_accurMax->setText(m_model.accuracyMaxText());
}

void TForm_settings::showPlanFigures()
{
    m_planTime->setText(m_model.planTimeText());
    setTone(m_planTime, m_model.planTone());
}

void TForm_settings::showBalance()
{
    const SettingsModel::Balance b = m_model.balance();
    m_balance->setText(b.text);
    setTone(m_balance, b.tone);
    m_balance->setToolTip(message(b.hintMessage));
}

void TForm_settings::showLearningVisibility()
{
    const bool on = m_model.values().systematic;
    m_planLabel->setVisible(on);
    m_plan->setVisible(on);
    m_planTime->setVisible(on);
    m_planWeek->setVisible(on);
    m_planInMenu->setVisible(on);
    m_planInMenu->setChecked(m_model.values().planInMenu);
    m_newWeek->setEnabled(on);
}

void TForm_settings::showColour(const ColourBox &box)
{
    const quint32 value = m_model.values().*box.field;
    QPixmap swatch(box.button->iconSize());
    swatch.fill(displayColour(value));
    QPainter(&swatch).drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    box.button->setIcon(swatch);
    box.button->setToolTip(SettingsModel::isSystemColour(value) ? QString::asprintf("0x%08X", value)
                                                                : displayColour(value).name());
}

void TForm_settings::remind()
{
    if (!m_loading)
        m_reminder->setText(message(0));
}

void TForm_settings::chooseColour(const ColourBox &box)
{
    const std::optional<QColor> chosen = m_chooseColour(displayColour(m_model.values().*box.field));
    if (!chosen || !chosen->isValid())
        return;
    m_model.values().*box.field = SettingsModel::colorRefOf(chosen->rgb() & 0xFFFFFF);
    showColour(box);
    remind();
}

void TForm_settings::TrackBar_coeff_speedChange(int position)
{
    m_model.setSpeedPosition(position);
    showSpeedFigures();
    remind();
    showBalance();
}

void TForm_settings::TrackBar_coeff_accurChange(int position)
{
    m_model.setAccuracyPosition(position);
    showAccuracyFigures();
    showBalance();
}

void TForm_settings::TrackBar_sys_minsChange(int position)
{
    m_model.setPlanPosition(position);
    remind();
    showPlanFigures();
}

void TForm_settings::CheckBox_systemClick(bool ticked)
{
    m_model.setSystematic(ticked);
    remind();
    showLearningVisibility();
}

void TForm_settings::applyPreset(SettingsModel::Preset preset)
{
    m_ctx.playSound(SoundBoard::MenuButton);
    SettingsModel probe = m_model;
    probe.applyPreset(preset);
    m_speed->setValue(probe.values().speedPosition);
    m_accuracy->setValue(probe.values().accuracyPosition);
    if (preset == SettingsModel::Preset::Easy)
        remind();
}

void TForm_settings::BitBtn4Click()
{
    applyPreset(SettingsModel::Preset::Easy);
}
void TForm_settings::BitBtn5Click()
{
    applyPreset(SettingsModel::Preset::Normal);
}
void TForm_settings::BitBtn6Click()
{
    applyPreset(SettingsModel::Preset::Hard);
}

void TForm_settings::BitBtn3Click()
{
    m_ctx.playSound(SoundBoard::MenuButton);
    if (!m_ctx.accounts.currentAccount() || !m_ctx.messages.question(message(11)))
        return;
    m_ctx.accounts.startCurrentPlanWeek(m_ctx.clock.now());
}

void TForm_settings::BitBtn_statClick()
{
    m_ctx.playSound(SoundBoard::MenuButton);
    UserRecord *account = m_ctx.accounts.currentAccount();
    if (!account)
        return;
    storeSettings();
    m_ctx.accounts.saveAccounts();
    m_reminder->setText(message(9));
    selectCurrentLanguage(m_ctx.language, account->interfaceLanguage, m_ctx.programFolder, m_ctx.messages);
    // The main window recolours and re-localises; the mode menu refreshes its plan.
    m_ctx.notifyAccountChanged();
}

void TForm_settings::BitBtn1Click()
{
    m_ctx.playSound(SoundBoard::MenuButton);
    loadSettings();
    m_reminder->setText(message(10));
}

void TForm_settings::BitBtn2Click()
{
    m_ctx.playSound(SoundBoard::MenuButton);
    hide();
    m_ctx.windows.show(WindowId::ModeMenu);
}

void TForm_settings::Button1Click()
{
    const QString path = m_choosePicture();
    if (path.isEmpty())
        return;
    m_model.setPicture(path);
    m_picture->setText(codepage::toUnicode(
        m_model.pictureFileName(), m_ctx.accounts.currentAccount() ? m_ctx.accounts.currentAccount()->layout : 0));
    remind();
}

void TForm_settings::PageControl1Change()
{
    m_ctx.playSound(SoundBoard::TabChange);
}

} // namespace quindle
