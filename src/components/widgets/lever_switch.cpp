/*
 * Maps a switch of 2 to 4 positions onto evenly spaced tick centres down the widget, and mouse
 * positions back onto them. positionCentre and nearestPosition both derive from headHeight and
 * spacing, so drawing and hit testing agree at any height. Every input, whether mouse, keys, wheel
 * or accessibility, goes through setPosition, which clamps, ignores a non-change, refreshes the
 * tool tip and painting, notifies accessibility and emits positionChanged.
 */
#include "components/widgets/lever_switch.h"

#include "components/widgets/control_painting.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace oq {

namespace {
constexpr int kMinimumWidth = 24;
constexpr double kSpacingUnits = 1.1;  // between positions, in lines of text
}  // namespace

LeverSwitch::LeverSwitch(int positions, QWidget* parent)
    : HandDrawnControl(parent), positions_(std::clamp(positions, 2, 4)) {
    setAccessibleName(tr("Lever switch"));
}

void LeverSwitch::setPosition(int position) {
    position = std::clamp(position, 0, positions_ - 1);
    // Returning on no change keeps a drag within one position, or a key pressed again at an end,
    // from emitting again.
    if (position == position_) return;
    position_ = position;
    showPosition();
    // position_ is stored first, so a slot or accessibility query that reads position() sees the
    // new value.
    notifyAccessibleValue(this, position_);
    emit positionChanged(position_);
}

void LeverSwitch::setPositionToolTips(const QStringList& tips) {
    tips_ = tips;
    showPosition();
}

QString LeverSwitch::valueText() const {
    const QString tip = tips_.value(position_);
    // QStringList::value gives an empty string past the list's end, so positions beyond a short
    // list fall back to their number.
    return tip.isEmpty() ? QString::number(position_) : tip;
}

void LeverSwitch::showPosition() {
    // The tool tip is only touched when tips were given, so a caller's own tool tip survives an
    // empty list.
    if (!tips_.isEmpty()) setToolTip(tips_.value(position_));
    update();
}

double LeverSwitch::headHeight() const {
    return std::max(8.0, 0.8 * fontUnit(*this));
}

// The floor of 1 also keeps nearestPosition from dividing by zero; with a height of 40, a head of
// 10 and 3 positions, spacing is (40 - 10 - 2) / 2 = 14.
double LeverSwitch::spacing() const {
    // The positions share the height left once the head fits at both ends.
    return std::max(1.0, (height() - headHeight() - 2.0) / (positions_ - 1));
}

QPointF LeverSwitch::positionCentre(int position) const {
    // With a head of 10 and spacing 14, positions 0, 1 and 2 sit at y = 6, 20 and 34.
    return {width() / 2.0, 1.0 + headHeight() / 2 + position * spacing()};
}

int LeverSwitch::nearestPosition(double y) const {
    const double steps = (y - positionCentre(0).y()) / spacing();
    // With ticks at 6, 20 and 34, y = 12 gives 0.43 and so position 0, y = 28 gives 1.57 and so
    // position 2; presses above or below the ends clamp to them.
    return std::clamp(static_cast<int>(std::lround(steps)), 0, positions_ - 1);
}

QSize LeverSwitch::sizeHint() const {
    const double unit = fontUnit(*this);
    const double height = headHeight() + 2 + (positions_ - 1) * kSpacingUnits * unit;
    return {std::max(kMinimumWidth, qRound(1.8 * unit)), qRound(height)};
}

QSize LeverSwitch::minimumSizeHint() const {
    // The minimum squeezes neighbouring positions to 0.6 of a line apart.
    const double height = headHeight() + 2 + (positions_ - 1) * 0.6 * fontUnit(*this);
    return {kMinimumWidth, qRound(height)};
}

void LeverSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    beginPaint(painter, rect());

    const double unit = fontUnit(*this);
    const double centreX = width() / 2.0;
    const double slotWidth = std::max(4.0, 0.35 * unit);
    const double first = positionCentre(0).y();
    const double last = positionCentre(positions_ - 1).y();
    const QRectF slot(centreX - slotWidth / 2, first - slotWidth / 2, slotWidth,
                      last - first + slotWidth);
    painter.setPen(QPen(palette().color(QPalette::Shadow), 1));
    painter.setBrush(palette().color(QPalette::Window).darker(220));
    painter.drawRoundedRect(slot, slotWidth / 2, slotWidth / 2);

    const QColor lit = valueColour();
    QColor unlit = palette().color(QPalette::WindowText);
    unlit.setAlphaF(0.45);
    const double tickFrom = slotWidth / 2 + 0.15 * unit;
    // The tick keeps at least 2 px of length even when the widget is too narrow for the preferred
    // one.
    const double tickTo = std::max(tickFrom + 2, std::min(0.85 * unit, centreX - 1));
    for (int i = 0; i < positions_; ++i) {
        const double y = positionCentre(i).y();
        // The current position's tick is drawn twice as thick and in the value colour.
        painter.setPen(i == position_ ? QPen(lit, 2) : QPen(unlit, 1));
        drawTickPair(painter, centreX, y, tickFrom, tickTo);
    }

    const double headWidth = std::min(width() - 4.0, 1.2 * unit);
    const QPointF centre = positionCentre(position_);
    const QRectF head(centre.x() - headWidth / 2, centre.y() - headHeight() / 2, headWidth,
                      headHeight());
    painter.setPen(QPen(palette().color(QPalette::Shadow), 1));
    painter.setBrush(capGradient(head, palette().color(QPalette::Button)));
    painter.drawRoundedRect(head, headHeight() / 3, headHeight() / 3);
    painter.setPen(QPen(lit, std::max(1.5, 0.12 * unit), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(head.left() + 3, centre.y()), QPointF(head.right() - 3, centre.y()));
}

void LeverSwitch::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) setPosition(nearestPosition(event->position().y()));
}

void LeverSwitch::mouseMoveEvent(QMouseEvent* event) {
    // A move event carries no single button, so buttons() is checked; the lever follows the mouse
    // while the left button is held.
    if (event->buttons() & Qt::LeftButton) setPosition(nearestPosition(event->position().y()));
}

void LeverSwitch::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
            // Up goes towards position 0, since position 0 is at the top.
            setPosition(position_ - 1);
            break;
        case Qt::Key_Down:
            setPosition(position_ + 1);
            break;
        case Qt::Key_PageUp:
        case Qt::Key_Home:
            setPosition(0);
            break;
        case Qt::Key_PageDown:
        case Qt::Key_End:
            setPosition(positions_ - 1);
            break;
        default:
            // Marking other keys ignored lets Qt pass them on to the parent widget.
            event->ignore();
    }
}

void LeverSwitch::wheelEvent(QWheelEvent* event) {
    // Turning the wheel away from the user pushes the lever up, towards position 0.
    setPosition(position_ - wheel_.take(*event));
}

}  // namespace oq
