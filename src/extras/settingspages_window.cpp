/*
 * Builds the settings window and its tab pages in code and ties the controls to the fields of
 * m_model. Small helpers create each kind of widget under an object name that is also the key for
 * its default text and hint. Most controls write to the model through a pointer to a member of
 * Values, while the sliders, push buttons and the "CheckBox_system" box go to named handlers.
 * Signals that also fire on changes made by code are either connected after the widget is set up
 * or held back by m_loading, so filling the window does not overwrite the model. The constructor
 * builds the pages first, then the parts around them, and loads the language texts last.
 */
#include "extras/settings_window.h"
#include "extras/settingstexts.h"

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
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quindle {

namespace {

// The one name serves as text key and object name, so renaming a widget means changing its entry
// in the text table too.
QLabel *newLabel(const char *name, QWidget *parent)
{
    auto *l = new QLabel(settingsDefaultText(name), parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QGroupBox *newGroup(const char *name, QWidget *parent)
{
    auto *g = new QGroupBox(settingsDefaultText(name), parent);
    g->setObjectName(QLatin1String(name));
    return g;
}

QSlider *newSlider(const char *name, int min, int max, QWidget *parent)
{
    auto *s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QLatin1String(name));
    // Setting the range can move the value, from 0 to 5 for the speed slider. Callers connect
    // valueChanged only afterwards, so their handlers do not run during construction.
    s->setRange(min, max);
    s->setTickPosition(QSlider::TicksBelow);
    // A click beside the handle or a Page key moves one position; the Qt default of 10 would jump
    // over most of the speed range of 5 to 17.
    s->setPageStep(1);
    s->setToolTip(settingsDefaultText(name, TextKind::Hint));
    return s;
}

// A bold label for a computed value. It starts empty and takes no text from the table, unlike the
// titles made by newLabel().
QLabel *newFigure(const char *name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

TForm_settings::TForm_settings(AppContext &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("Form_settings"));
    setWindowTitle(settingsDefaultText("Form_settings"));
    m_chooseColour = [this](const QColor &initial) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(initial, this);
        // A cancelled dialog returns an invalid colour. It is turned into an empty optional, so
        // the caller can tell cancelling from choosing black.
        return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
    };
    m_choosePicture = [this] {
        // Cancelling gives an empty string here, which the caller has to tell apart from a path.
        return QFileDialog::getOpenFileName(
            this, QString(), QString(),
            QStringLiteral("Windows Bitmap (*.bmp);;JPEG Image (*.jpg);;JPEG Image (*.jpeg)"));
    };

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->addTab(buildMainPage(), settingsDefaultText("TabSheet1", TextKind::Tab));
    m_pages->addTab(buildLearningPage(), settingsDefaultText("TabSheet2", TextKind::Tab));
    m_pages->addTab(buildInterfacePage(), settingsDefaultText("TabSheet3", TextKind::Tab));
    m_pages->addTab(buildReportsPage(), settingsDefaultText("TabSheet4", TextKind::Tab));
    m_pages->addTab(buildLanguagePage(), settingsDefaultText("TabSheet5", TextKind::Tab));
    // Connected after the tabs are added, because adding the first one already changes the current
    // index. Connected earlier, the handler would run while the reminder and the buttons below do
    // not exist yet.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });

    m_reminder = newLabel("Panel1", this);
    m_reminder->setFrameShape(QFrame::StyledPanel);
    m_reminder->setAlignment(Qt::AlignCenter);
    m_reminder->setMinimumHeight(26);

    // The picture chooser is kept but not offered on screen.
    auto *wallpaper = addButton("Button1", &TForm_settings::Button1Click);
    // Neither this button nor the label below belongs to a layout. Left visible, they would be
    // drawn over the top left corner of the window.
    wallpaper->hide();
    m_picture = newFigure("Label4", this);
    m_picture->hide();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addButton("BitBtn_stat", &TForm_settings::BitBtn_statClick));
    buttons->addWidget(addButton("BitBtn1", &TForm_settings::BitBtn1Click));
    // The stretch takes the spare width, which keeps the last button at the right edge.
    buttons->addStretch();
    m_back = addButton("BitBtn2", &TForm_settings::BitBtn2Click);
    buttons->addWidget(m_back);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(m_reminder);
    layout->addLayout(buttons);
    // The size does not follow the content, so longer texts in another language have to fit into
    // this space.
    setFixedSize(560, 520);

    // Comes after all widgets are created and named, with the default texts already in place.
    loadTexts(m_ctx.language.defaultLanguageId);
}

// Creates a check box bound to one bool of the model and records the pair in m_checks. The window
// is only the first parent: adding the box to a layout moves it to the group or page that owns the
// layout.
QCheckBox *TForm_settings::addCheck(const char *name, bool SettingsModel::Values::*field)
{
    auto *c = new QCheckBox(settingsDefaultText(name), this);
    c->setObjectName(QLatin1String(name));
    c->setToolTip(settingsDefaultText(name, TextKind::Hint));
    m_checks.emplace_back(c, field);
    connect(c, &QCheckBox::toggled, this, [this, field](bool ticked) {
        // toggled also fires when code sets the tick, so without this test loading an account
        // would count as an edit and raise the reminder.
        if (m_loading)
            return;
        m_model.values().*field = ticked;
        // Run for every box made here, though only showKeyboard affects the result; for the others
        // it sets the same state again. m_hands is assigned in buildMainPage(), before the user
        // can tick anything.
        m_hands->setEnabled(m_model.handsEnabled());
        remind();
    });
    return c;
}

// Creates a button for one colour of the model. It has no text of its own, and the wide icon size
// leaves room for a colour sample.
QPushButton *TForm_settings::addColourBox(const char *name, quint32 SettingsModel::Values::*field)
{
    auto *b = new QPushButton(this);
    b->setObjectName(QLatin1String(name));
    b->setIconSize(QSize(72, 14));
    b->setMinimumWidth(110);
    m_colours.push_back({b, field});
    // The handler works on its own copy of the entry, so it does not depend on where m_colours
    // keeps its elements as more boxes are added.
    const ColourBox box = m_colours.back();
    connect(b, &QPushButton::clicked, this, [this, box] { chooseColour(box); });
    return b;
}

// The handlers take no argument; Qt drops the checked flag that clicked carries. The button
// belongs to the window until a layout takes it over.
QPushButton *TForm_settings::addButton(const char *name, void (TForm_settings::*handler)())
{
    auto *b = new QPushButton(settingsDefaultText(name), this);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(settingsDefaultText(name, TextKind::Hint));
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
    // These two are kept as members because the second can be used only while the first is ticked.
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
        c->setToolTip(settingsDefaultText(name, TextKind::Hint));
        // Items are added in table order, and their index is what the model keeps. The first speed
        // unit item is index 0 and is stored as 1. load() accepts three items per list, so a
        // fourth could be chosen and saved but would come back unselected.
        for (const WindowText &t : settingsTexts())
            if (t.kind == TextKind::ListItem && qstrcmp(t.object, name) == 0)
                c->addItem(QString::fromUtf8(t.english));
        // Connected after the items are added: the first item added to an empty box selects
        // itself, and that signal would otherwise write index 0 into the model. Later changes made
        // by code are covered by m_loading.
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
    // Both grade groups share this layout: a slider across the top, then rows of title and figure.
    // The pointers are passed by reference, so the call itself fills the members that the slider
    // handlers use later.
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
    // The range comes from the model's constants, the same ones its setters clamp to, so handle
    // and model cannot disagree about the limits.
    auto *speed = gradeGroup("GroupBox_speed", m_speed, "TrackBar_coeff_speed", SettingsModel::kSpeedMin,
                             SettingsModel::kSpeedMax, "Label_coeff_speed_title", m_coeffSpeed, "Label_coeff_speed",
                             "Label_speed_min_title", m_speedMin, "Label_speed_min", "Label_speed_max_title",
                             m_speedMax, "Label_speed_max");
    // This slider holds C - 1, not C: its positions 0 to 15 stand for coefficients 1 to 16, so the
    // figure beside it has to come from accuracyCoeff().
    auto *accur = gradeGroup("GroupBox_accur", m_accuracy, "TrackBar_coeff_accur", SettingsModel::kAccuracyMin,
                             SettingsModel::kAccuracyMax, "Label_coeff_accur_title", m_coeffAccur, "Label_coeff_accur",
                             "Label_accur_min_title", m_accurMin, "Label_accur_min", "Label_accur_max_title",
                             m_accurMax, "Label_accur_max");
    // Connected only now, when both sliders have their ranges and all figures of the two groups
    // exist.
    connect(m_speed, &QSlider::valueChanged, this, &TForm_settings::TrackBar_coeff_speedChange);
    connect(m_accuracy, &QSlider::valueChanged, this, &TForm_settings::TrackBar_coeff_accurChange);

    auto *balance = newGroup("GroupBox_balance", page);
    auto *bl = new QGridLayout(balance);
    m_balance = newFigure("Label_balance", balance);
    m_balance->setAlignment(Qt::AlignCenter);
    // A fixed width keeps the buttons in the row below from shifting as the formula changes
    // length, for example from 48% to 100%.
    m_balance->setFixedWidth(217);
    bl->addWidget(newLabel("Label_balance_title", balance), 0, 0);
    bl->addWidget(m_balance, 0, 1, 1, 2);
    bl->addWidget(addButton("BitBtn4", &TForm_settings::BitBtn4Click), 1, 0);
    bl->addWidget(addButton("BitBtn5", &TForm_settings::BitBtn5Click), 1, 1);
    bl->addWidget(addButton("BitBtn6", &TForm_settings::BitBtn6Click), 1, 2);

    auto *learning = newGroup("GroupBox_learning", page);
    auto *ll = new QGridLayout(learning);
    // Built by hand rather than with addCheck(), since a change here affects more than one field:
    // setSystematic() also clears the tick for the menu. It is therefore not in m_checks, and code
    // that walks that list does not reach it.
    m_systematic = new QCheckBox(settingsDefaultText("CheckBox_system"), learning);
    m_systematic->setObjectName(QStringLiteral("CheckBox_system"));
    m_systematic->setToolTip(settingsDefaultText("CheckBox_system", TextKind::Hint));
    // clicked fires for the user's clicks but not for setChecked(), so loading an account does not
    // trigger this handler.
    connect(m_systematic, &QCheckBox::clicked, this, &TForm_settings::CheckBox_systemClick);
    m_planLabel = newLabel("Label5", learning);
    m_plan = newSlider("TrackBar_sys_mins", SettingsModel::kPlanMin, SettingsModel::kPlanMax, learning);
    // One position is ten minutes, so a tick every six positions marks whole hours, starting at
    // one hour.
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
    // The slider's column takes all spare width, while the labels and buttons around it keep their
    // natural size.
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
    // Lays out one row per entry: label, colour button and the field that button edits. A new
    // colour needs an entry here, and also its lines in load() and store().
    const auto colourRows =
        [&](QGroupBox *g,
            std::initializer_list<std::tuple<const char *, const char *, quint32 SettingsModel::Values::*>> rows) {
            auto *l = new QGridLayout(g);
            int r = 0;
            for (const auto &[label, box, field] : rows) {
                l->addWidget(newLabel(label, g), r, 0);
                // The increment follows the use, so label and button share a row before the next
                // entry starts.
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
    // The ids start at 1 because the model uses 0 for no button. They are written to the account
    // as clockMode, so the order of the names below is part of the stored format: the second
    // button is saved as 2, and swapping two names would change the meaning of existing accounts.
    int id = 1;
    for (const char *name : {"RadioButton_week_start", "RadioButton_week_end", "RadioButton_from_run"}) {
        auto *r = new QRadioButton(settingsDefaultText(name), clock);
        r->setObjectName(QLatin1String(name));
        m_clockButtons->addButton(r, id++);
        cl->addWidget(r);
    }
    // idClicked reports clicks by the user, not buttons checked by code, so no m_loading test is
    // needed.
    connect(m_clockButtons, &QButtonGroup::idClicked, this, [this](int button) {
        m_model.values().clockButton = button;
        remind();
    });

    auto *grid = new QGridLayout(page);
    // The taller colour group spans two rows beside the two smaller groups, and the empty third
    // row absorbs the remaining height.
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
    // As with the clock, 0 is left for no choice. Button 1 is stored as paperA4 = 1 and button 2
    // as 0, so the order of the names matters here too.
    int id = 1;
    for (const char *name : {"RadioButton1", "RadioButton2"}) {
        auto *r = new QRadioButton(settingsDefaultText(name), paper);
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
    // The list is created empty. Its rows have to follow the order of readLanguageList(), as the
    // row number itself is saved as the language.
    m_languages = new QListWidget(page);
    m_languages->setObjectName(QStringLiteral("ListBox1"));
    m_languages->setToolTip(settingsDefaultText("ListBox1", TextKind::Hint));
    connect(m_languages, &QListWidget::currentRowChanged, this, [this](int row) {
        // Clearing or filling the list changes the current row as well. Without this test a refill
        // could replace the chosen language with -1 or 0.
        if (m_loading)
            return;
        m_model.values().languageIndex = row;
        remind();
    });
    auto *note = newLabel("Label_language_note", page);
    // The window has a fixed width, so an unwrapped note of some length would not fit on its
    // single line.
    note->setWordWrap(true);
    auto *v = new QVBoxLayout(page);
    v->addWidget(newLabel("Label_languages", page));
    v->addWidget(m_languages);
    v->addWidget(note);
    return page;
}

} // namespace quindle
