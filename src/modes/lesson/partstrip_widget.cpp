/*
 * Builds a row of four captions from left to right, with arrows between them, and styles each by
 * comparing its index with the current part.
 */
#include "modes/lesson/partstrip_widget.h"

#include <QHBoxLayout>
#include <QLabel>

namespace quindle {

PartStrip::PartStrip(const QString &prefix, int currentPart, QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 4, 6, 4);
    static const char *const names[4] = {"Information", "Adaptation", "Improvisation", "Realization"};
    for (int i = 0; i < 4; ++i) {
        auto *l = new QLabel(QString::fromLatin1(names[i]), this);
        l->setObjectName(prefix + QString::number(i + 1));
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        // With currentPart 2, Information and Adaptation are struck out, Improvisation is bold and
        // Realization stays grey. A negative value greys all four, and 4 or more strikes them all
        // out.
        if (i < currentPart) {
            f.setStrikeOut(true);
            l->setStyleSheet(QStringLiteral("color:#505050;"));
        } else if (i == currentPart) {
            f.setBold(true);
            l->setStyleSheet(QStringLiteral("color:black;"));
        } else {
            l->setStyleSheet(QStringLiteral("color:#a0a0a0;"));
        }
        l->setFont(f);
        // Kept by zero-based part for label(), while the object name counts from 1.
        m_labels[size_t(i)] = l;
        row->addWidget(l, 1);
        if (i < 3) {
            auto *arrow = new QLabel(QStringLiteral("\u203a"), this);
            arrow->setStyleSheet(QStringLiteral("color:#a0a0a0;"));
            row->addWidget(arrow);
        }
    }
}

} // namespace quindle
