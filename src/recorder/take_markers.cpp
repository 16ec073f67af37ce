/*
 * A 12-pixel strip that paints markers under the button given to alignTo: a frame along its width,
 * a line at its centre and a red dot below. Positions come from the button's geometry at each
 * paint, relative to the strip's own x.
 */
#include "recorder/take_markers.h"

#include <QPainter>

namespace oq {

TakeMarkers::TakeMarkers(QWidget* parent) : QWidget(parent) {
    setFixedHeight(12);
}

void TakeMarkers::alignTo(const QWidget* button) {
    button_ = button;
    update();
}

int TakeMarkers::markedLeft() const {
    return button_ ? button_->x() - x() : 0;
}

int TakeMarkers::buttonWidth() const {
    return button_ ? button_->width() : 0;
}

int TakeMarkers::pointerX() const {
    return markedLeft() + buttonWidth() / 2;
}

int TakeMarkers::dotLeft() const {
    // With the button at x 40, the strip at x 10 and a width of 60: markedLeft is 30, pointerX 60,
    // dotLeft 56.
    return markedLeft() + buttonWidth() / 2 - kDot / 2;
}

void TakeMarkers::paintEvent(QPaintEvent*) {
    if (!button_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x80, 0x88, 0x90));
    painter.drawRect(QRect(markedLeft(), 0, buttonWidth() - 1, 3));  // shapeRecordingControl
    painter.drawLine(pointerX(), 3, pointerX(), height() - 1);       // linePointer
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0x3b, 0x30));
    painter.drawEllipse(QRect(dotLeft(), height() - kDot, kDot, kDot));  // shapeRedDot
}

}  // namespace oq
