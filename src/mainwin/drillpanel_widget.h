#pragma once
// The single-symbol drill panel (lesson part 2 and exam part 1): the symbol to type,
// its name, the finger, the Shift hint, the drill message and the progress gauge.

#include <QFrame>

class QLabel;
class QProgressBar;

namespace quindle {

struct DrillPanelTexts;

class DrillPanel final : public QFrame {
    Q_OBJECT
public:
    explicit DrillPanel(QWidget *parent = nullptr);

    void showTexts(const DrillPanelTexts &texts);
    void setMessage(const QString &text);
    void setMessageColours(const QColor &background, const QColor &text);
    void setProgress(int percent);
    void setPanelColours(const QColor &background, const QColor &text);
    // Panel5 (lesson part strip) and Panel35 (exam part strip) captions.
    void setStrip(const QString &text);

private:
    QLabel *m_strip;
    QLabel *m_symbol;
    QLabel *m_name;
    QLabel *m_finger;
    QLabel *m_shift;
    QLabel *m_message;
    QProgressBar *m_gauge;
};

} // namespace quindle
