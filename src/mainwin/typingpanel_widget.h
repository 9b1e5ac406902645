#pragma once
// The text panel of the typing screen: the remaining text with the typed part of
// the current line re-coloured (RichEdit1), typed / total (Panel4), the message line
// (Panel8), the clock (Panel_time) and the lesson and exam part strips.

#include <QColor>
#include <QFrame>
#include <QStringList>

class QLabel;

namespace quindle {

class TextLinesView;

class TypingPanel final : public QFrame {
    Q_OBJECT
public:
    explicit TypingPanel(QWidget *parent = nullptr);

    // The first lines of the remaining text (line 0 is current) and how many of line 0's
    // characters are typed. Only the lines that fit are ever handed in.
    void setLines(const QStringList &lines, int typedInFirst);
    void setTypedCount(int typedInFirst);
    int visibleLineCount() const;

    void setProgressText(const QString &text); // Panel4
    void setMessage(const QString &text);      // Panel8
    void setMessageColours(const QColor &background, const QColor &text);
    QString message() const;
    void setTimeText(const QString &text); // Panel_time
    void setTextColours(const QColor &untyped, const QColor &typed);
    void setPanelColours(const QColor &background, const QColor &text);

    // The lesson strip (1-4 lit, 0 hidden) and the exam strip (1-3 lit, 0 hidden).
    void showLessonStrip(int part);
    void showExamStrip(int part);
    void setLessonStripTexts(const QStringList &four);
    void setExamStripTexts(const QStringList &three);

private:
    TextLinesView *m_text;
    QLabel *m_progress;
    QLabel *m_message;
    QLabel *m_time;
    QList<QLabel *> m_lessonStrip;
    QList<QLabel *> m_examStrip;
    QWidget *m_lessonStripBox;
    QWidget *m_examStripBox;
    QColor m_panelBack{0x31, 0x6a, 0xc5};
    QColor m_panelText{Qt::white};
};

} // namespace quindle
