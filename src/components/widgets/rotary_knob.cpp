/*
 * Draws ValueControl's value as a 270-degree arc around a knob with a pointer, and sets it by
 * vertical dragging. angleAt is the single mapping from fraction to Qt angle for both the arc and
 * the pointer. A left press records the start point and fraction; each move adds the vertical
 * distance over dragLength to that fraction, and a left release ends the drag.
 */
#include "components/widgets/rotary_knob.h"

#include "components/widgets/control_painting.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace oq {

namespace {

constexpr double kStartDegrees = 225;  // the minimum, at lower left (Qt counts anticlockwise)
constexpr double kSweepDegrees = 270;
constexpr int kMinimumSide = 24;  // a target a finger or a mouse hits at 100 %

double angleAt(double fraction) {
    // Fraction 0 gives 225 degrees at lower left, 0.5 gives 90 at the top and 1 gives -45 at lower
    // right, so the value rises clockwise.
    return kStartDegrees - kSweepDegrees * fraction;
}

}  // namespace

RotaryKnob::RotaryKnob(QWidget* parent) : ValueControl(parent) {
    setAccessibleName(tr("Knob"));
    setCursor(Qt::SizeVerCursor);
}

QSize RotaryKnob::sizeHint() const {
    const int side = std::max(kMinimumSide, qRound(2.4 * fontUnit(*this)));
    return {side, side};
}

QSize RotaryKnob::minimumSizeHint() const {
    return {kMinimumSide, kMinimumSide};
}

double RotaryKnob::dragLength() const {
    // Ten font units of vertical drag cover the whole range, whatever the knob's size.
    return 10 * fontUnit(*this);
}

void RotaryKnob::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double side = std::min(width(), height());
    // The knob is drawn in the centred square of the shorter side, so a stretched widget keeps it
    // round.
    const QRectF square((width() - side) / 2, (height() - side) / 2, side, side);
    beginPaint(painter, square);

    const double ringWidth = std::max(2.0, side * 0.12);
    const QRectF ring = square.adjusted(ringWidth, ringWidth, -ringWidth, -ringWidth);
    const auto arc = [&](double from, double to, const QColor& colour) {
        painter.setPen(QPen(colour, ringWidth, Qt::SolidLine, Qt::FlatCap));
        const double start = angleAt(from);
        // drawArc takes sixteenths of a degree; the span is negative when to is past from, which
        // Qt draws clockwise.
        painter.drawArc(ring, qRound(start * 16), qRound((angleAt(to) - start) * 16));
    };
    arc(0, 1, palette().color(QPalette::Window).darker(170));
    // A range around zero (pan) lights from the centre, others from the minimum.
    const double origin = minimum() < 0 && maximum() > 0 ? fractionOf(0) : 0;
    arc(origin, fraction(), valueColour());

    const QRectF body = ring.adjusted(ringWidth, ringWidth, -ringWidth, -ringWidth);
    painter.setPen(QPen(palette().color(QPalette::Shadow), 1));
    painter.setBrush(capGradient(body, palette().color(QPalette::Button)));
    painter.drawEllipse(body);

    const double angle = qDegreesToRadians(angleAt(fraction()));
    // Qt angles run anticlockwise from the x axis while widget y grows downwards, hence the
    // negated sine.
    const QPointF direction(std::cos(angle), -std::sin(angle));
    const double radius = body.width() / 2;
    painter.setPen(QPen(palette().color(QPalette::WindowText), std::max(1.5, side * 0.06),
                        Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(body.center() + direction * radius * 0.25,
                     body.center() + direction * radius * 0.8);
}

void RotaryKnob::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    dragStartY_ = event->position().y();
    dragStartFraction_ = fraction();
}

void RotaryKnob::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    const double y = event->position().y();
    // Dragging up raises the value: with a drag length of 100, moving 25 px up from a start at 0.4
    // asks for 0.65.
    const double wanted = dragStartFraction_ + (dragStartY_ - y) / dragLength();
    setValue(valueAtFraction(wanted));
    // Past an end the knob starts back at once when the drag turns round.
    if (wanted < 0 || wanted > 1) {
        dragStartY_ = y;
        // After overshooting to 1.3, the start is reset to 1 at this point, so the first pixel
        // back down already lowers the value.
        dragStartFraction_ = std::clamp(wanted, 0.0, 1.0);
    }
}

void RotaryKnob::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragging_ = false;
}

}  // namespace oq
