/*
 * Shows the current account's settings for editing through a SettingsModel that stands between the
 * controls and the account. Showing the window loads texts and values; the change handlers then
 * write into the model, refresh the figures that depend on it and, in most cases, put up the
 * reminder. The account receives the values only through saving or storeSettings(), so reloading
 * discards edits. While m_loading is set, controls can be filled without raising the reminder.
 */
#include "extras/settings_window.h"

#include "base/colour_ui.h"
#include "extras/settingstexts.h"

#include "accounts/userrecord.h"
#include "keyboard/codepage.h"
#include "keyboard/layouts.h"
#include "lang/controltexts_ui.h"
#include "lang/languagefiles.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QTabWidget>

namespace quindle {

namespace {

// Olive leaves the switch and shares the final return with a value outside the enum.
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

// Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted for the
// loop. The group can then show no choice at all.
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
    return storedColour(value);
}

void TForm_settings::loadTexts(int languageId)
{
    // The index of a text is also the index of its control in settingsTexts(), so the order of
    // that table has to match the language file.
    m_texts.load(languageId, int(settingsTexts().size()), m_ctx.programFolder, m_ctx.language, m_ctx.messages,
                 [this](int i, const QString &text) { applyControlText(this, settingsTexts()[size_t(i)], text); });
}

void TForm_settings::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window; reloading then would throw away unsaved edits.
    if (event->spontaneous())
        return;
    // The texts come first, because message() below reads from them.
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
    // Without an account the model and the controls keep what they had.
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
    // Needs the refilled list, as it works from the number of entries; that is 0 when the list
    // could not be read.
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
    // The flag is not counted: the end of this method clears it whatever it was before, so a
    // caller that needs it set for longer must set it again.
    m_loading = true;
    const SettingsModel::Values &v = m_model.values();
    // Each check box is stored with a pointer to its field in Values, so a box added to the table
    // is filled here without further code.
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
    // Cleared first, because button() returns null for an id no button has; the group then shows
    // no choice instead of the previous one.
    uncheckAll(m_clockButtons);
    if (QAbstractButton *b = m_clockButtons->button(v.clockButton))
        b->setChecked(true);
    uncheckAll(m_paperButtons);
    if (QAbstractButton *b = m_paperButtons->button(v.paperButton))
        b->setChecked(true);
    m_languages->setCurrentRow(v.languageIndex);
    m_picture->setText(codepage::toUnicode(m_model.pictureFileName(), m_ctx.accounts.currentLayout()));
    // Called explicitly, since a slider set to the position it already has emits no change signal
    // and its labels would stay old.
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

// Text, tone and hint come from one Balance value, so they agree. Both coefficient sliders call
// this after updating the model.
void TForm_settings::showBalance()
{
    const SettingsModel::Balance b = m_model.balance();
    m_balance->setText(b.text);
    setTone(m_balance, b.tone);
    m_balance->setToolTip(message(b.hintMessage));
}

// The plan controls vanish when systematic learning is off, while the new week button stays
// visible and is only disabled.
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
    // drawRect() paints its right and bottom edges one pixel beyond the given size: for a 16 pixel
    // icon a width of 15 puts the edges on columns 0 and 15. The temporary painter ends with this
    // statement, before the swatch is used as an icon.
    QPainter(&swatch).drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    box.button->setIcon(swatch);
    // A system colour shows its stored number, as the colour on screen depends on the palette;
    // others show their #rrggbb name.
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
    // A chooser that returns nothing or an invalid colour leaves the value and the reminder alone.
    if (!chosen || !chosen->isValid())
        return;
    // rgb() carries alpha in its top byte, so opaque red 0xFFFF0000 is cut to 0xFF0000 before the
    // conversion to the stored form.
    m_model.values().*box.field = SettingsModel::colorRefOf(chosen->rgb() & 0xFFFFFF);
    showColour(box);
    remind();
}

void TForm_settings::TrackBar_coeff_speedChange(int position)
{
    // The model is updated first, because the labels are read back from it.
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
    m_ctx.playSound(SoundCode::MenuButton);
    // The preset is worked out on a copy, and only its two slider positions are taken over.
    // m_model is not changed here; it follows through the sliders' change handlers.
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
    m_ctx.playSound(SoundCode::MenuButton);
    // The question is asked only when there is an account to act on.
    if (!m_ctx.accounts.currentAccount() || !m_ctx.messages.question(message(11)))
        return;
    // Goes straight to the accounts, without passing through the model or waiting for a save.
    m_ctx.accounts.startCurrentPlanWeek(m_ctx.clock.now());
}

void TForm_settings::BitBtn_statClick()
{
    m_ctx.playSound(SoundCode::MenuButton);
    // The confirmation appears only after a successful save; otherwise the reminder keeps its
    // text.
    if (m_model.saveToAccount(m_ctx))
        m_reminder->setText(message(9));
}

void TForm_settings::BitBtn1Click()
{
    m_ctx.playSound(SoundCode::MenuButton);
    // Drops unsaved edits by loading the model from the account again.
    loadSettings();
    m_reminder->setText(message(10));
}

void TForm_settings::BitBtn2Click()
{
    m_ctx.playSound(SoundCode::MenuButton);
    // Leaves without saving or asking; with an account open, the next showing loads the model anew
    // and unsaved edits are gone.
    hide();
    m_ctx.windows.show(WindowId::ModeMenu);
}

void TForm_settings::Button1Click()
{
    const QString path = m_choosePicture();
    // An empty path means no picture was chosen, and the current one stays.
    if (path.isEmpty())
        return;
    m_model.setPicture(path);
    // The name is read back from the model as bytes and decoded with the account's layout, just as
    // showValues() does.
    m_picture->setText(codepage::toUnicode(m_model.pictureFileName(), m_ctx.accounts.currentLayout()));
    remind();
}

void TForm_settings::PageControl1Change()
{
    m_ctx.playSound(SoundCode::TabChange);
}

} // namespace quindle
