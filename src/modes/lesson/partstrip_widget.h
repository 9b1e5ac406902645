#pragma once
// The strip of the four lesson parts on the part windows: parts passed are struck
// out, the current one is black and bold, those still to come grey.

#include <QFrame>
#include <array>

class QLabel;

namespace quindle {

class PartStrip final : public QFrame {
    Q_OBJECT
public:
    // Object names of the four labels are prefix1 ... prefix4.
    PartStrip(const QString &prefix, int currentPart, QWidget *parent = nullptr);
    QLabel *label(int part) const { return m_labels[size_t(part)]; }

private:
    std::array<QLabel *, 4> m_labels{};
};

} // namespace quindle
