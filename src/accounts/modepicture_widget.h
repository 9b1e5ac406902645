#pragma once
// The pictures of the six training modes, drawn by the program.

#include <QPixmap>
#include <QWidget>

namespace quindle {

class ModePictureWidget final : public QWidget {
    Q_OBJECT
public:
    ModePictureWidget(int mode, QWidget *parent = nullptr);
    static QPixmap pixmap(int mode, int size);
    QSize sizeHint() const override { return {150, 150}; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_mode;
};

} // namespace quindle
