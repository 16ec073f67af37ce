/*
 * Holds the accent colour and the paint set-up shared by the focusable hand-drawn controls, and
 * gives each control value accessibility and focus by both tab and click.
 */
#include "components/widgets/hand_drawn_control.h"

#include "components/widgets/accessible_value.h"
#include "components/widgets/control_painting.h"

#include <QPainter>

namespace oq {

HandDrawnControl::HandDrawnControl(QWidget* parent) : QWidget(parent) {
    installValueAccessibility();
    setFocusPolicy(Qt::StrongFocus);
}

void HandDrawnControl::setAccentColor(const QColor& colour) {
    accent_ = colour;
    // Repaints at once, so the new accent shows without waiting for a value change.
    update();
}

QColor HandDrawnControl::accentColor() const {
    // A default-constructed QColor is invalid, so until one is set the colour follows the
    // palette's highlight.
    return accent_.isValid() ? accent_ : palette().color(QPalette::Highlight);
}

void HandDrawnControl::beginPaint(QPainter& painter, const QRectF& focusArea) const {
    painter.setRenderHint(QPainter::Antialiasing);
    if (hasFocus()) drawFocusFrame(painter, focusArea, palette());
}

QColor HandDrawnControl::valueColour() const {
    if (isEnabled()) return accentColor();
    return palette().color(QPalette::Disabled, QPalette::WindowText);
}

}  // namespace oq
