#pragma once
#include <QPixmap>
#include <QWidget>

namespace quindle {

// The splash picture: borderless, centred, on top, visible from its creation until
// the main window's splash timer hides it. The about box shows the same picture.
class TForm_advert final : public QWidget {
    Q_OBJECT
public:
    explicit TForm_advert(QWidget *parent = nullptr);
    // The picture itself, drawn by the program (no image file needed).
    static QPixmap picture();

protected:
    void paintEvent(QPaintEvent *) override;
};

} // namespace quindle
