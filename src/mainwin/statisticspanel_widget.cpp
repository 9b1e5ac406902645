/*
 * Builds the live statistics strip and keeps its figures current. The constructor lays out a speed
 * chart, two tab widgets of two pages each and a progress bar, with page() making the labels.
 * Object names link building to updating: showTexts finds the figures by name once and then keeps
 * the pointers, and setValueColour tells figures from captions by their prefix. A click on a tab
 * of one side also moves the other side.
 */
#include "mainwin/statisticspanel_widget.h"

#include "mainwin/speedchart_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>

namespace quindle {

StatisticsPanel::StatisticsPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel_status"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(6);

    m_chart = new SpeedChartView(this);
    m_chart->setFixedSize(200, 150);
    row->addWidget(m_chart);

    // The order of the pages matters on both sides, because the click handlers below work with
    // bare indices: left 1 must be the left hand and right 0 the right hand.
    m_left = new QTabWidget(this);
    m_left->setObjectName(QStringLiteral("PageControl_learn_left"));
    m_left->addTab(page("TabSheet1",
                        {{"Label_num_errors", "Number of mistypes of left hand + of right hand"},
                         {"Label_errors_common", "Frequent mistype of left\\right hand"},
                         {"Label_int_sym", "Average amount of correctly typed symbols between two mistypes"},
                         {"Label_time_int", "Average Time with no mistypes"}},
                        {"Mistypes:", "Frequent:", "Symbols between:", "Time between:"}),
                   QStringLiteral(" Mistypes "));
    m_left->addTab(page("TabSheet2",
                        {{"Label_left_acc", "Percentage of Correctly typed symbols"},
                         {"Label_left_common", "Most Frequent mistype"},
                         {"Label_left_procent", "Percentage of time spent on left hand typing"},
                         {"Label_speed_left", "Av. speed of left hand typing"}},
                        {"Accuracy:", "Frequent:", "Time share:", "Speed:"}),
                   QStringLiteral(" Left Hand "));
    m_right = new QTabWidget(this);
    m_right->setObjectName(QStringLiteral("PageControl_learn_right"));
    m_right->addTab(page("TabSheet3",
                         {{"Label_right_acc", "Percentage of Correctly typed symbols"},
                          {"Label_right_common", "Most Frequent mistype"},
                          {"Label_right_procent", "Percentage of time spent on right hand typing"},
                          {"Label_speed_right", "Av. speed of right hand typing"}},
                         {"Accuracy:", "Frequent:", "Time share:", "Speed:"}),
                    QStringLiteral("Right hand"));
    m_right->addTab(page("TabSheet4",
                         {{"Label_avg_speed", "Average typing speed"},
                          {"Label_max_speed", "Maximal typing speed"},
                          {"Label_accuracy", "Typing accuracy"}},
                         {"Average speed:", "Maximal speed:", "Accuracy:"}),
                    QStringLiteral("Statistics"));
    // Starts in one of the two pairs that the handlers produce, Mistypes with Statistics; the
    // other is left 1 with right 0, the two hands.
    m_left->setCurrentIndex(0);
    m_right->setCurrentIndex(1);
    row->addWidget(m_left, 1);
    row->addWidget(m_right, 1);

    // widget(1) is null until the second addTab, so the gauge has to come after both right pages.
    m_gauge = new QProgressBar(m_right->widget(1));
    m_gauge->setObjectName(QStringLiteral("CGauge_progress"));
    m_gauge->setToolTip(QStringLiteral("Typing Progress"));
    m_gauge->setRange(0, 100);
    // The cast relies on page() using a QGridLayout. The three figures fill rows 0 to 2, so the
    // gauge takes row 3 across both columns; a fourth figure would need it moved down.
    static_cast<QGridLayout *>(m_right->widget(1)->layout())->addWidget(m_gauge, 3, 0, 1, 2);

    // Choosing a hand on one side shows the other hand on the other side.
    connect(m_left, &QTabWidget::tabBarClicked, this, [this](int i) {
        // tabBarClicked comes from the mouse and not from setCurrentIndex, so the two handlers
        // cannot set each other off.
        m_right->setCurrentIndex(i == 1 ? 0 : 1);
        emit pageChosen();
    });
    connect(m_right, &QTabWidget::tabBarClicked, this, [this](int i) {
        m_left->setCurrentIndex(i == 0 ? 1 : 0);
        emit pageChosen();
    });
}

// The page is returned without a parent, and addTab takes ownership. Rows and captions pair up by
// index; a missing caption comes out empty.
QWidget *StatisticsPanel::page(const char *name, const QList<QPair<const char *, const char *>> &rows,
                               const QStringList &captions)
{
    auto *w = new QWidget;
    w->setObjectName(QString::fromLatin1(name));
    auto *grid = new QGridLayout(w);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setVerticalSpacing(4);
    for (int i = 0; i < rows.size(); ++i) {
        auto *caption = new QLabel(captions.value(i), w);
        // mid(6) drops the prefix Label_, so Label_int_sym gets a caption named Static_int_sym.
        caption->setObjectName(QStringLiteral("Static_") + QString::fromLatin1(rows[i].first).mid(6));
        auto *value = new QLabel(w);
        value->setObjectName(QString::fromLatin1(rows[i].first));
        value->setToolTip(QString::fromLatin1(rows[i].second));
        caption->setToolTip(value->toolTip());
        // The font is made bold before the height is measured below, so the fixed size fits the
        // bold text.
        QFont f = value->font();
        f.setBold(true);
        value->setFont(f);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A fixed size keeps a changed figure from re-laying out the whole page.
        value->setFixedSize(118, value->sizeHint().height() + 4);
        // Opaque, so that a changed figure repaints only itself and not the page behind it.
        value->setAutoFillBackground(true);
        value->setAttribute(Qt::WA_OpaquePaintEvent, false);
        // With its width hint ignored, a long caption is cut off instead of widening the page.
        caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        grid->addWidget(caption, i, 0);
        grid->addWidget(value, i, 1);
    }
    return w;
}

void StatisticsPanel::showTexts(const StatisticsTexts &t)
{
    const auto values = t.labelled();
    // A name without a label is stored as null, not skipped, so m_values[i] keeps matching
    // values[i]. This needs labelled() to give the same order at every call.
    if (m_values.empty())
        for (const auto &[name, text] : values)
            m_values.push_back(findChild<QLabel *>(QString::fromLatin1(name)));
    for (size_t i = 0; i < std::size(values); ++i)
        if (QLabel *l = m_values[i]; l && l->text() != *values[i].second)
            l->setText(*values[i].second);
    // QProgressBar ignores values outside 0 to 100 and keeps its last one.
    if (m_gauge->value() != t.CGauge_progress)
        m_gauge->setValue(t.CGauge_progress);
}

void StatisticsPanel::showSpeed(const std::array<qint32, 10> &samples, int scaleMax, bool switchedBackground)
{
    m_chart->showSamples(samples, scaleMax, switchedBackground);
}

void StatisticsPanel::setValueColour(const QColor &personal)
{
    for (QLabel *l : findChildren<QLabel *>()) {
        if (!l->objectName().startsWith(QLatin1String("Label_")) ||
            l->objectName().startsWith(QLatin1String("Static_")))
            continue;
        // Editing a copy of the label's own palette leaves its background colour alone.
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, personal);
        l->setPalette(pal);
    }
}

} // namespace quindle
