#pragma once
// Draws a lesson or progress report on one page, as a certificate: a framed page,
// the title band, the name, the figures in clean tables, the charts and the
// signature line. Positions are in the layout's units, scaled to the page.

#include "modes/lesson/reportcontent.h"

#include <QRectF>

class QPainter;

namespace quindle {

void paintReportPage(QPainter &painter, const QRectF &page, const lesson::ReportContent &content);

} // namespace quindle
