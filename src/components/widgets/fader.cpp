/*
 * Draws and drives a vertical fader on top of ValueControl's value, mapping the value's fraction
 * to the cap's vertical centre. capHeight, travel and centreYAt derive every vertical position
 * from the height and the font unit, so painting, capRect and dragging agree. A left press on the
 * cap starts a drag, moves set the value from the cap centre, and a left release ends it.
 */
#include "components/widgets/fader.h"

#include "components/widgets/control_painting.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace oq {

namespace {
constexpr int kMinimumWidth = 24;
constexpr int kTicks = 11;
}  // namespace

Fader::Fader(QWidget* parent) : ValueControl(parent) {
    setAccessibleName(tr("Fader"));
}

QSize Fader::sizeHint() const {
    const double unit = fontUnit(*this);
    return {std::max(kMinimumWidth, qRound(1.5 * unit)), qRound(8 * unit)};
}

QSize Fader::minimumSizeHint() const {
    return {kMinimumWidth, qRound(3 * fontUnit(*this))};
}

double Fader::capHeight() const {
    return std::max(8.0, 0.9 * fontUnit(*this));
}

double Fader::travel() const {
    // The cap's centre runs from 1 + capHeight / 2 down to height - 1 - capHeight / 2; a widget
    // shorter than the cap gives 0, which mouseMoveEvent will not divide by.
    return std::max(0.0, height() - capHeight() - 2.0);
}

double Fader::centreYAt(double fraction) const {
    // With a height of 100 and a cap of 10, travel is 88, so fraction 1 gives 6, 0.5 gives 50 and
    // 0 gives 94.
    return 1.0 + capHeight() / 2 + (1 - fraction) * travel();
}

QRectF Fader::capRect() const {
    // A narrow widget keeps the cap one pixel inside each side.
    const double capWidth = std::min<double>(width() - 2, 1.6 * fontUnit(*this));
    const double centreY = centreYAt(fraction());
    return {(width() - capWidth) / 2, centreY - capHeight() / 2, capWidth, capHeight()};
}

void Fader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    beginPaint(painter, rect());

    const double unit = fontUnit(*this);
    const double centreX = width() / 2.0;
    const double top = centreYAt(1);
    const double bottom = centreYAt(0);

    QColor tick = palette().color(QPalette::WindowText);
    tick.setAlphaF(0.45);
    painter.setPen(QPen(tick, 1));
    const double tickFrom = 0.3 * unit;
    const double tickTo = std::min(0.75 * unit, width() / 2.0 - 1);
    for (int i = 0; i < kTicks; ++i) {
        const double y = top + (bottom - top) * i / (kTicks - 1);
        drawTickPair(painter, centreX, y, tickFrom, tickTo);
    }

    const double grooveWidth = std::max(3.0, 0.25 * unit);
    const QRectF groove(centreX - grooveWidth / 2, top, grooveWidth, bottom - top);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Window).darker(200));
    painter.drawRoundedRect(groove, grooveWidth / 2, grooveWidth / 2);
    const QRectF cap = capRect();
    painter.setBrush(valueColour());
    // The lit part runs from the cap's centre down to the minimum, so it grows as the value rises.
    painter.drawRoundedRect(
        QRectF(groove.left(), cap.center().y(), grooveWidth, bottom - cap.center().y()),
        grooveWidth / 2, grooveWidth / 2);

    painter.setPen(QPen(palette().color(QPalette::Shadow), 1));
    painter.setBrush(capGradient(cap, palette().color(QPalette::Button)));
    painter.drawRoundedRect(cap, 2, 2);
    painter.setPen(QPen(palette().color(QPalette::WindowText), std::max(1.0, 0.1 * unit)));
    painter.drawLine(QPointF(cap.left() + 2, cap.center().y()),
                     QPointF(cap.right() - 2, cap.center().y()));
}

void Fader::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QRectF cap = capRect();
    const double y = event->position().y();
    if (cap.top() <= y && y <= cap.bottom()) {
        dragging_ = true;
        // Moves subtract this offset, so the cap keeps its grab point under the mouse instead of
        // jumping its centre there.
        grabOffset_ = y - cap.center().y();
        return;
    }
    // Beside the cap: a page step towards the press, so a stray click never jumps far.
    stepBy(y < cap.top() ? pageStep() : -pageStep());
}

void Fader::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || travel() <= 0) return;
    const double centreY = event->position().y() - grabOffset_;
    // Inverts centreYAt: with a top of 6 and travel 88, a cap centre at 28 gives 1 - 22 / 88 =
    // 0.75.
    setValue(valueAtFraction(1 - (centreY - centreYAt(1)) / travel()));
}

void Fader::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragging_ = false;
}

}  // namespace oq
