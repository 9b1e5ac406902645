#pragma once
// The typing box: an invisible widget that holds the keyboard focus during a session
// and turns key presses into bytes of the text's code page. Enter is 0; a character
// the code page cannot hold arrives as kForeignCharacter, which never matches a text
// character and so counts as a mistype.

#include <QWidget>
#include <functional>

namespace quindle {

class TypingBox final : public QWidget {
    Q_OBJECT
public:
    static constexpr quint8 kForeignCharacter = 0x01;

    explicit TypingBox(QWidget *parent = nullptr);
    // The layout whose code page the keys are read in, asked at every key (the text's
    // layout changes between sessions and drills).
    void setLayoutSource(std::function<int()> layout) { m_layout = std::move(layout); }

signals:
    void typed(quint8 byte);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool) override { return false; } // Tab stays here

private:
    std::function<int()> m_layout = [] { return 0; };
};

} // namespace quindle
