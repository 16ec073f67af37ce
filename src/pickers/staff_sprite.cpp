/*
 * Moves a sprite toward a target in fixed steps on a timer. place and hide aim it through moveTo,
 * which records the remaining distance and a step vector. Each tick then advances one step or,
 * once the distance is spent, snaps onto the target and stops; moved follows every change.
 */
#include "pickers/staff_sprite.h"

#include "pickers/staff_geometry.h"

#include <cmath>

namespace oq {

StaffSprite::StaffSprite(QSizeF size, double homeX, QObject* parent)
    : QObject(parent), size_(size), homeX_(homeX) {
    timer_.setInterval(kTickMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &StaffSprite::tick);
}

void StaffSprite::place(double centreY) {
    hidden_ = false;
    moveTo(spriteTarget(size_, homeX_, centreY));
}

void StaffSprite::hide() {
    hidden_ = true;
    moveTo(QPointF(0, 0));
}

void StaffSprite::moveTo(QPointF target) {
    target_ = target;
    const QPointF delta = target - position_;
    distance_ = std::hypot(delta.x(), delta.y());
    // No timer runs for a zero distance, so moved is emitted here instead.
    if (distance_ == 0) {
        emit moved();  // shown or hidden where it stands
        return;
    }
    step_ = delta / distance_ * kStepLength;
    timer_.start();
}

void StaffSprite::tick() {
    distance_ -= kStepLength;
    if (distance_ <= 0) {
        position_ = target_;
        timer_.stop();
    } else {
        position_ += step_;
    }
    emit moved();
}

}  // namespace oq
