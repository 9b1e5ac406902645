#pragma once
// The typing box: an invisible widget that holds the keyboard focus during a session
// and turns key presses into bytes of the text's code page. Enter is 0; a character
// the code page cannot hold arrives as kForeignCharacter, which never matches a text
// character and so counts as a mistype.

#include <QWidget>

namespace quindle {

class TypingBox final : public QWidget {
    Q_OBJECT
public:
    static constexpr quint8 kForeignCharacter = 0x01;

    explicit TypingBox(QWidget *parent = nullptr);
    void setLayoutId(int layout) { m_layout = layout; }

signals:
    void typed(quint8 byte);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool) override { return false; }  // Tab stays here

private:
    int m_layout = 0;
};

} // namespace quindle
