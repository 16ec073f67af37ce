/*
 * Draws the grand staff with two sprites over it, and passes mouse events on as signals carrying y
 * in canvas pixels. A sprite's moved signal schedules a repaint, so moving a sprite is enough to
 * redraw it.
 */
#include "pickers/staff_canvas.h"

#include "pickers/staff_geometry.h"
#include "pickers/staff_painting.h"

#include <QMouseEvent>
#include <QPainter>

namespace oq {

StaffCanvas::StaffCanvas(QWidget* parent)
    : QWidget(parent),
      noteHead_(staff::kNoteHeadSize, staff::kNoteHeadX),
      sharpSign_(staff::kSharpSize, staff::kSharpX) {
    setObjectName(QStringLiteral("picCanvas"));
    setFixedSize(staff::kCanvasWidth, staff::kCanvasHeight);
    setToolTip(tr("Drag note up and down with the mouse, right click to test"));
    setCursor(Qt::PointingHandCursor);
    // qOverload picks the argument-less update out of QWidget's overloads.
    connect(&noteHead_, &StaffSprite::moved, this, qOverload<>(&QWidget::update));
    connect(&sharpSign_, &StaffSprite::moved, this, qOverload<>(&QWidget::update));
}

QSize StaffCanvas::sizeHint() const {
    return {staff::kCanvasWidth, staff::kCanvasHeight};
}

void StaffCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintGrandStaff(painter);
    auto paintSprite = [&painter](const StaffSprite& sprite, void (*paint)(QPainter&)) {
        if (sprite.isHidden()) return;
        painter.save();
        // The sprite painters draw from their own origin; save and restore keep one sprite's
        // translation out of the next.
        painter.translate(drawnPixel(sprite.position()));
        paint(painter);
        painter.restore();
    };
    paintSprite(sharpSign_, paintSharpSign);
    paintSprite(noteHead_, paintNoteHead);
}

void StaffCanvas::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->position().y(), event->button());
}

void StaffCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) emit dragged(event->position().y());
}

void StaffCanvas::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event->button());
}

}  // namespace oq
