/*
 * Painting helpers shared by the hand-drawn controls; callers supply every size and colour.
 * drawFocusFrame saves and restores the painter, so the caller's pen and brush survive it.
 */
#include "components/widgets/control_painting.h"

#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QWidget>

namespace oq {

qreal fontUnit(const QWidget& widget) {
    return widget.fontMetrics().height();
}

void drawFocusFrame(QPainter& painter, const QRectF& rect, const QPalette& palette) {
    painter.save();
    QPen pen(palette.color(QPalette::Highlight), 1.5);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Insetting by half the 1.5 pen width keeps the whole stroke inside rect rather than clipped
    // at its edge.
    painter.drawRoundedRect(rect.adjusted(0.75, 0.75, -0.75, -0.75), 3, 3);
    painter.restore();
}

QLinearGradient capGradient(const QRectF& rect, const QColor& base) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    // The top is 1.5 times lighter than base and the bottom 1.5 times darker, with base at the
    // middle.
    gradient.setColorAt(0, base.lighter(150));
    gradient.setColorAt(0.5, base);
    gradient.setColorAt(1, base.darker(150));
    return gradient;
}

void drawTickPair(QPainter& painter, double centreX, double y, double from, double to) {
    painter.drawLine(QPointF(centreX - to, y), QPointF(centreX - from, y));
    painter.drawLine(QPointF(centreX + from, y), QPointF(centreX + to, y));
}

}  // namespace oq
