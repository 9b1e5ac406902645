/*
 * Builds the wizard window and drives it from the first step to the created account. The
 * constructor makes the five step panels once; showStep() then shows one of them according to the
 * step held in m_wizard. Each show event runs FormShow(), which reloads accounts, texts and
 * languages and resets the input. Next and Back move the step by one, with checks on leaving steps
 * 1 and 4, and Finish gathers the controls into Choices for NewAccountWizard::createAccount(). A
 * timer runs the typing demonstration on step 2. Cancel, a frame close and a successful Finish
 * lead back to the accounts window.
 */
#include "accounts/new_window.h"

#include "lang/richtext_view.h"

#include "accounts/accountfolder.h"
#include "accounts/appcontext.h"
#include "base/clock.h"
#include "lang/controltexts_ui.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTextEdit>
#include <QVBoxLayout>

namespace quindle {

using W = NewAccountWizard;

// Each row ties an English text to a control by the object name that named() gave it; the row with
// the empty name is for the window itself. Renaming a control means renaming its rows too. The
// list is built once, on first use.
const std::vector<WindowText> &TForm_new::textSlots()
{
    using K = TextKind;
    // The ListBox2 rows 0 to 5 must keep the order of NewAccountWizard::layoutAt() and
    // layoutMessage(), which work from the row position: row 3, AZERTY, gives LayoutAze and
    // message 20.
    static const std::vector<WindowText> order = {
        {"Label1", K::Caption, 0, "User name:"},
        {"Edit1", K::Hint, 0, "Name of the new user: 3 to 20 characters"},
        {"Edit1", K::Other, 0, "New user"},
        {"CheckBox1", K::Caption, 0, "Password:"},
        {"Edit2", K::Hint, 0, "The password of the account"},
        {"Label2", K::Caption, 0, "Repeat the password:"},
        {"Edit3", K::Hint, 0, "Type the password once more"},
        {"Label_speed", K::Caption, 0, "Target speed:"},
        {"TrackBar_coeff_speed", K::Hint, 0, "The speed that earns the full speed grade"},
        {"Label_accuracy", K::Caption, 0, "Target accuracy:"},
        {"TrackBar_acc", K::Hint, 0, "The accuracy that earns an accuracy grade of 40"},
        {"Label_demo", K::Caption, 0, "The target speed looks like this:"},
        {"Label_mode", K::Caption, 0, "How do you want to learn?"},
        {"RadioButton1", K::Caption, 0, "Independent Learning"},
        {"RadioButton2", K::Caption, 0, "Systematic Learning (recommended)"},
        {"Label5", K::Caption, 0, "Learning plan:"},
        {"TrackBar_sys_mins", K::Hint, 0, "Working time per week"},
        {"Label_layout", K::Caption, 0, "Keyboard layout:"},
        {"ListBox2", K::ListItem, 0, "US QWERTY"},
        {"ListBox2", K::ListItem, 1, "UK QWERTY"},
        {"ListBox2", K::ListItem, 2, "DVORAK"},
        {"ListBox2", K::ListItem, 3, "AZERTY"},
        {"ListBox2", K::ListItem, 4, "RUSSIAN"},
        {"ListBox2", K::ListItem, 5, "GERMAN QWERTZ"},
        {"Label_language", K::Caption, 0, "Interface language:"},
        {"BitBtn_back", K::Caption, 0, "Back"},
        {"BitBtn_back", K::Hint, 0, "Previous step"},
        {"BitBtn_next", K::Caption, 0, "Next"},
        {"BitBtn_next", K::Hint, 0, "Next step"},
        {"BitBtn_finish", K::Caption, 0, "Finish"},
        {"BitBtn_finish", K::Hint, 0, "Create the account"},
        {"BitBtn_cancel", K::Caption, 0, "Cancel"},
        {"", K::WindowCaption, 0, "New Account Wizard"},
    };
    return order;
}

template <class T> static T *named(const char *name, QWidget *parent)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// Sets the range before the caller connects valueChanged, so a clamp from 0 up to min reaches no
// handler. The page step of 1 replaces Qt's default of 10, which would jump over most of the short
// speed range.
static QSlider *slider(const char *name, int min, int max, QWidget *parent)
{
    auto *s = named<QSlider>(name, parent);
    s->setOrientation(Qt::Horizontal);
    s->setRange(min, max);
    s->setPageStep(1);
    return s;
}

TForm_new::TForm_new(AppContext &ctx, QWidget *parent) : QWidget(parent, Qt::Dialog), m_ctx(ctx)
{
    setObjectName(QStringLiteral("Form_new"));
    setWindowModality(Qt::ApplicationModal);
    m_timer = ctx.clock.createTimer();
    m_timer->setCallback([this] { Timer1Timer(); });

    m_stepCaption = named<QLabel>("Panel7", this);
    QFont bold = m_stepCaption->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    m_stepCaption->setFont(bold);
    m_explanation = named<QTextEdit>("RichEdit_step1", this);
    m_explanation->setReadOnly(true);
    m_explanation->setFixedWidth(250);

    auto *stepBox = new QVBoxLayout;
    QWidget *(TForm_new::*builders[])() = {&TForm_new::buildStep1, &TForm_new::buildStep2, &TForm_new::buildStep3,
                                           &TForm_new::buildStep4, &TForm_new::buildStep5};
    for (int i = 0; i < W::kSteps; ++i) {
        m_steps[i] = (this->*builders[i])();
        m_steps[i]->setObjectName(QStringLiteral("Panel_step%1").arg(i + 1));
        stepBox->addWidget(m_steps[i]);
        m_steps[i]->setVisible(i == 0);
    }
    stepBox->addStretch();

    auto button = [this](const char *name, void (TForm_new::*slot)()) {
        auto *b = named<QPushButton>(name, this);
        b->setMinimumWidth(96);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    m_back = button("BitBtn_back", &TForm_new::BitBtn_backClick);
    m_next = button("BitBtn_next", &TForm_new::BitBtn_nextClick);
    m_finish = button("BitBtn_finish", &TForm_new::BitBtn1Click);
    m_cancel = button("BitBtn_cancel", &TForm_new::BitBtn2Click);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {m_cancel, m_back, m_next, m_finish})
        buttons->addWidget(b);
    auto *middle = new QHBoxLayout;
    middle->addWidget(m_explanation);
    middle->addLayout(stepBox, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_stepCaption);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    // The one row of kind Other carries the default user name; it is kept for resetControls()
    // instead of being put on a control here.
    for (const WindowText &s : textSlots())
        if (!applyControlText(this, s, QString::fromUtf8(s.english)) && s.kind == TextKind::Other)
            m_defaultName = QString::fromUtf8(s.english);
    m_explanation->hide();
    resize(640, 300);
}

TForm_new::~TForm_new() = default;

QWidget *TForm_new::buildStep1()
{
    auto *p = new QWidget(this);
    auto *g = new QGridLayout(p);
    g->addWidget(named<QLabel>("Label1", p), 0, 0);
    m_name = named<QLineEdit>("Edit1", p);
    // buildRecord() refuses an encoded name of kNameWidth bytes or more, so the field stops one
    // character below that.
    m_name->setMaxLength(UserRecord::kNameWidth - 1);
    g->addWidget(m_name, 0, 1);
    m_withPassword = named<QCheckBox>("CheckBox1", p);
    g->addWidget(m_withPassword, 1, 0);
    m_password = named<QLineEdit>("Edit2", p);
    g->addWidget(m_password, 1, 1);
    g->addWidget(named<QLabel>("Label2", p), 2, 0);
    m_repeat = named<QLineEdit>("Edit3", p);
    g->addWidget(m_repeat, 2, 1);
    for (QLineEdit *e : {m_password, m_repeat}) {
        e->setEchoMode(QLineEdit::Password);
        e->setMaxLength(49);
        connect(e, &QLineEdit::textChanged, this, &TForm_new::Edit2Change);
    }
    connect(m_name, &QLineEdit::textChanged, this, &TForm_new::Edit1Change);
    // clicked() comes only from the user, not from setChecked(), so Edit2Change() and
    // resetControls() can set the box without running this handler.
    connect(m_withPassword, &QCheckBox::clicked, this, &TForm_new::CheckBox1Click);
    g->setColumnStretch(1, 1);
    return p;
}

QWidget *TForm_new::buildStep2()
{
    auto *p = new QWidget(this);
    auto *g = new QGridLayout(p);
    g->addWidget(named<QLabel>("Label_speed", p), 0, 0);
    m_speed = slider("TrackBar_coeff_speed", W::kSpeedMin, W::kSpeedMax, p);
    g->addWidget(m_speed, 0, 1);
    m_speedLabel = named<QLabel>("Label_coeff_speed", p);
    m_speedLabel->setMinimumWidth(170);
    g->addWidget(m_speedLabel, 0, 2);
    g->addWidget(named<QLabel>("Label_accuracy", p), 1, 0);
    m_accuracy = slider("TrackBar_acc", W::kAccuracyMin, W::kAccuracyMax, p);
    g->addWidget(m_accuracy, 1, 1);
    m_accuracyLabel = named<QLabel>("Label_acc", p);
    g->addWidget(m_accuracyLabel, 1, 2);
    g->addWidget(named<QLabel>("Label_demo", p), 2, 0, 1, 3);
    m_demo = named<QLineEdit>("Edit4", p);
    m_demo->setReadOnly(true);
    m_demo->setFocusPolicy(Qt::NoFocus);
    g->addWidget(m_demo, 3, 0, 1, 3);
    g->setColumnStretch(1, 1);
    connect(m_speed, &QSlider::valueChanged, this, &TForm_new::TrackBar_coeff_speedChange);
    connect(m_accuracy, &QSlider::valueChanged, this, &TForm_new::TrackBar_accChange);
    return p;
}

QWidget *TForm_new::buildStep3()
{
    auto *p = new QWidget(this);
    auto *g = new QGridLayout(p);
    g->addWidget(named<QLabel>("Label_mode", p), 0, 0, 1, 3);
    m_independent = named<QRadioButton>("RadioButton1", p);
    m_systematic = named<QRadioButton>("RadioButton2", p);
    g->addWidget(m_independent, 1, 0, 1, 3);
    g->addWidget(m_systematic, 2, 0, 1, 3);
    m_planCaption = named<QLabel>("Label5", p);
    g->addWidget(m_planCaption, 3, 0);
    m_plan = slider("TrackBar_sys_mins", W::kPlanMin, W::kPlanMax, p);
    g->addWidget(m_plan, 3, 1);
    m_planLabel = named<QLabel>("Label3", p);
    m_planLabel->setMinimumWidth(70);
    g->addWidget(m_planLabel, 3, 2);
    g->setColumnStretch(1, 1);
    // The two radio buttons share a parent and exclude each other, so this one signal reports a
    // switch in either direction.
    connect(m_systematic, &QRadioButton::toggled, this, &TForm_new::RadioButton1Click);
    connect(m_plan, &QSlider::valueChanged, this, &TForm_new::TrackBar_sys_minsChange);
    return p;
}

QWidget *TForm_new::buildStep4()
{
    auto *p = new QWidget(this);
    auto *v = new QVBoxLayout(p);
    v->addWidget(named<QLabel>("Label_layout", p));
    m_layouts = named<QListWidget>("ListBox2", p);
    v->addWidget(m_layouts);
    return p;
}

QWidget *TForm_new::buildStep5()
{
    auto *p = new QWidget(this);
    auto *v = new QVBoxLayout(p);
    v->addWidget(named<QLabel>("Label_language", p));
    m_languages = named<QListWidget>("ListBox1", p);
    v->addWidget(m_languages);
    return p;
}

void TForm_new::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    FormShow();
}

void TForm_new::closeEvent(QCloseEvent *e)
{
    m_timer->stop();
    e->accept();
    m_ctx.windows.show(WindowId::Accounts);
}

// Texts are loaded before the language list and the reset, because the missing-list error, the
// labels and the default name come from them.
void TForm_new::FormShow()
{
    // The names in use are checked against the file as it is now.
    m_ctx.accounts.loadAccounts();
    loadWindowTexts(m_ctx, m_texts, this, textSlots(),
                    [this](const WindowText &, const QString &text) { m_defaultName = text; });
    fillLanguages();
    resetControls();
}

// The row position is the language id. m_languageFolder becomes the folder of the present
// interface language, not of the row picked later, and stays at the default when the id has no row
// or its folder field is empty.
void TForm_new::fillLanguages()
{
    m_languages->clear();
    const auto list = W::readLanguages(m_ctx.programFolder);
    // The wizard still opens after this error, but the list stays empty. Finish needs a selected
    // row, so no account can be created in that state.
    if (!list) {
        m_ctx.messages.error(message(W::MsgNoLanguageList) + W::languagesPath(m_ctx.programFolder));
        m_languageFolder = m_ctx.language.defaultLanguageName;
        return;
    }
    const int current = m_ctx.interfaceLanguageId();
    m_languageFolder = m_ctx.language.defaultLanguageName;
    for (int i = 0; i < list->size(); ++i) {
        m_languages->addItem((*list)[i].name);
        if (i == current && !(*list)[i].folder.isEmpty())
            m_languageFolder = (*list)[i].folder;
    }
}

void TForm_new::resetControls()
{
    m_wizard.reset();
    m_name->setText(m_defaultName);
    m_withPassword->setChecked(false);
    m_password->clear();
    m_repeat->clear();
    m_systematic->setChecked(true);
    m_plan->setValue(W::kPlanStart);
    m_speed->setValue(W::kSpeedStart);
    m_accuracy->setValue(W::kAccuracyStart);
    // No row is preselected, so layout and language have to be chosen; Next on step 4 and Finish
    // test for that.
    m_layouts->setCurrentRow(-1);
    m_layouts->clearSelection();
    m_languages->setCurrentRow(-1);
    m_languages->clearSelection();
    // setValue() and setChecked() signal only a change. Calling the handlers directly also
    // refreshes labels whose slider already stood at its start value, for instance after the texts
    // were reloaded.
    TrackBar_coeff_speedChange();
    TrackBar_accChange();
    TrackBar_sys_minsChange();
    RadioButton1Click();
    showStep();
    m_name->setFocus();
    m_name->selectAll();
}

// Shows step 1 with Cancel and Next, steps 2 to 4 with Back and Next, and step 5 with Back and
// Finish. Callers set the step in m_wizard first.
void TForm_new::showStep()
{
    const int step = m_wizard.step();
    for (int i = 0; i < W::kSteps; ++i)
        m_steps[i]->setVisible(i == step - 1);
    m_next->setVisible(step < W::kSteps);
    m_cancel->setVisible(step == 1);
    m_back->setVisible(step > 1);
    m_finish->setVisible(step == W::kSteps);
    // The demonstration runs only on step 2. Steps change by one, so 4 and 5 are reached with the
    // timer already stopped at 3 and need no case.
    if (step == 2) {
        m_timer->start(W::demoIntervalMs(m_speed->value()));
    } else if (step == 1 || step == 3) {
        m_timer->stop();
        if (step == 1)
            m_wizard.setStep(1);
    }
    if (step == 2)
        m_next->setDefault(true);
    setWindowTitle(message(W::MsgCaption).isEmpty() ? windowTitle() : message(W::MsgCaption));
    m_stepCaption->setText(formatMessage(message(W::MsgStep), QString::number(step)));
    loadExplanation();
}

// A file that cannot be loaded clears the view; otherwise the explanation of the step shown before
// would stay.
void TForm_new::loadExplanation()
{
    if (!loadRichTextInto(m_explanation,
                          W::stepExplanationPath(m_ctx.programFolder, m_languageFolder, m_wizard.step())))
        m_explanation->clear();
    // Without an explanation the step takes the whole window.
    m_explanation->setVisible(!m_explanation->toPlainText().isEmpty());
}

void TForm_new::Edit1Change()
{
    if (m_name->text().size() >= W::kNameWarnLength)
        m_ctx.messages.warning(message(W::MsgLongName));
}

// Serves both password fields; typing in either ticks the box. The early return for empty text
// matters: CheckBox1Click() and resetControls() clear the fields after the box was unticked, and
// without it the remaining signal would tick the box again.
void TForm_new::Edit2Change(const QString &text)
{
    if (text.isEmpty())
        return;
    m_withPassword->setChecked(true);
    if (text.size() >= W::kPasswordWarnLength)
        m_ctx.messages.warning(message(W::MsgLongPassword));
}

void TForm_new::CheckBox1Click()
{
    if (!m_withPassword->isChecked()) {
        m_password->clear();
        m_repeat->clear();
    }
}

void TForm_new::TrackBar_coeff_speedChange()
{
    const W::Label l = W::speedLabel(m_speed->value(), [this](int n) { return message(n); });
    m_speedLabel->setText(l.text);
    setTextColor(m_speedLabel, colorFromRef(l.color));
}

void TForm_new::TrackBar_accChange()
{
    const W::Label l = W::accuracyLabel(m_accuracy->value(), [this](int n) { return message(n); });
    m_accuracyLabel->setText(l.text);
    setTextColor(m_accuracyLabel, colorFromRef(l.color));
}

void TForm_new::TrackBar_sys_minsChange()
{
    const W::Label l = W::planLabel(m_plan->value());
    m_planLabel->setText(l.text);
    setTextColor(m_planLabel, colorFromRef(l.color));
}

// Hiding the slider does not drop its value: Finish passes planPosition for independent learning
// too.
void TForm_new::RadioButton1Click()
{
    const bool plan = m_systematic->isChecked();
    m_planCaption->setVisible(plan);
    m_plan->setVisible(plan);
    m_planLabel->setVisible(plan);
}

// Starts the timer anew on each tick with the pause for the current slider position, so a moved
// slider changes the pace once the pending pause ends.
void TForm_new::Timer1Timer()
{
    m_demo->setText(m_wizard.nextDemoText(message(W::MsgDemoText)));
    m_timer->start(W::demoIntervalMs(m_speed->value()));
}

// The values follow the field order of Credentials. The password texts are passed even when the
// box is off; withPassword decides whether they count.
W::Credentials TForm_new::credentials() const
{
    return {m_name->text(), m_withPassword->isChecked(), m_password->text(), m_repeat->text()};
}

// Shows the reason for a refusal and returns false, which keeps Next on step 1. Password refusals
// clear both password fields but keep the name; the others clear the name but keep the passwords.
bool TForm_new::leaveStep1()
{
    const auto refusal = W::checkStep1(credentials(), m_ctx.accounts.accounts());
    if (!refusal)
        return true;
    m_ctx.messages.warning(message(*refusal));
    switch (*refusal) {
    case W::MsgPasswordMismatch:
    case W::MsgCredentialsTooLong:
        m_password->clear();
        m_repeat->clear();
        m_withPassword->setChecked(true);
        m_password->setFocus();
        break;
    default:
        m_name->clear();
        m_name->setFocus();
        break;
    }
    return false;
}

void TForm_new::BitBtn_nextClick()
{
    m_ctx.playSound(SoundCode::MenuButton);
    const int step = m_wizard.step();
    if (step == 1 && !leaveStep1())
        return;
    if (step == 4) {
        const int position = m_layouts->currentRow();
        // Qt keeps the current row and the selection apart, so a current row can be unselected and
        // both are tested. The row test comes first because currentItem() is null without a
        // current row.
        if (position < 0 || !m_layouts->currentItem()->isSelected()) {
            m_ctx.messages.warning(QStringLiteral("Please, select your keyboard layout!"));
            return;
        }
        // The code page is known only now, so characters that passed step 1 can be refused here;
        // the user then picks another layout or goes back to change them.
        if (const auto refusal = W::checkLayout(credentials(), W::layoutAt(position))) {
            m_ctx.messages.warning(message(*refusal));
            return;
        }
        m_ctx.messages.information(message(W::layoutMessage(position)));
    }
    m_wizard.setStep(step + 1);
    showStep();
}

void TForm_new::BitBtn_backClick()
{
    m_ctx.playSound(SoundCode::MenuButton);
    m_wizard.setStep(m_wizard.step() - 1);
    showStep();
}

void TForm_new::BitBtn1Click()
{
    m_ctx.playSound(SoundCode::MenuButton);
    const int language = m_languages->currentRow();
    if (language < 0 || !m_languages->currentItem()->isSelected()) {
        m_ctx.messages.warning(message(W::MsgNoLanguage));
        return;
    }
    W::Choices c;
    c.credentials = credentials();
    c.layoutPosition = m_layouts->currentRow();
    c.systematic = m_systematic->isChecked();
    c.speedPosition = m_speed->value();
    c.accuracyPosition = m_accuracy->value();
    c.planPosition = m_plan->value();
    c.languagePosition = language;
    // createAccount() has already shown the reason for a failure. The wizard stays open on step 5
    // with its input, so the user can go back and correct it.
    if (!W::createAccount(
            c, m_ctx.accounts, m_ctx.messages, [this](int n) { return message(n); }, m_ctx.programFolder,
            m_ctx.dataFolder, m_ctx.clock.now()))
        return;
    // hide() sends no close event, so closeEvent() does not run, and the timer and the accounts
    // window are handled here. The passwords are cleared now rather than at the next show, so that
    // they do not stay in the hidden fields.
    hide();
    m_timer->stop();
    m_password->clear();
    m_repeat->clear();
    m_withPassword->setChecked(false);
    m_ctx.windows.show(WindowId::Accounts);
}

// Like Finish, this hides instead of closing and therefore repeats the steps of closeEvent().
void TForm_new::BitBtn2Click()
{
    m_ctx.playSound(SoundCode::MenuButton);
    m_timer->stop();
    hide();
    m_ctx.windows.show(WindowId::Accounts);
}

} // namespace quindle
