/*
 * Keeps an integer value inside a range and moves it from the keys, the wheel and a double click.
 * Every change goes through setValue or setRange, which clamp it and then call showValue to
 * refresh the tool tip, the accessible value and the painting before valueChanged is emitted.
 * Steps left at zero follow the range. fraction, fractionOf and valueAtFraction map between a
 * value and a 0..1 position for subclasses that draw or drag.
 */
#include "components/widgets/value_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace oq {

ValueControl::ValueControl(QWidget* parent) : HandDrawnControl(parent) {
    setToolTip(valueText());
}

void ValueControl::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    // setRange(10, 5) gives the range 10..10.
    maximum_ = std::max(minimum, maximum);
    const int old = value_;
    value_ = std::clamp(value_, minimum_, maximum_);
    update();  // the same value sits elsewhere in a new range
    // Value 50 moved into a range of 0..20 becomes 20 and is announced; a value still inside the
    // range is not.
    if (value_ == old) return;
    showValue();
    emit valueChanged(value_);
}

void ValueControl::setMinimum(int minimum) {
    // Keeps the maximum at least the new minimum: setMinimum(150) with a maximum of 100 gives
    // 150..150.
    setRange(minimum, std::max(minimum, maximum_));
}

void ValueControl::setMaximum(int maximum) {
    setRange(std::min(minimum_, maximum), maximum);
}

void ValueControl::setValue(int value) {
    value = std::clamp(value, minimum_, maximum_);
    if (value == value_) return;
    value_ = value;
    showValue();
    emit valueChanged(value_);
}

int ValueControl::singleStep() const {
    if (singleStep_ > 0) return singleStep_;
    // The difference is taken in 64 bits, since maximum minus minimum of a full int range
    // overflows int. Range 0..1000 gives 10; range 0..50 gives 0, raised to 1.
    return std::max(1, static_cast<int>((static_cast<qint64>(maximum_) - minimum_) / 100));
}

int ValueControl::pageStep() const {
    if (pageStep_ > 0) return pageStep_;
    return std::max(1, static_cast<int>((static_cast<qint64>(maximum_) - minimum_) / 10));
}

void ValueControl::setValueText(std::function<QString(int)> text) {
    text_ = std::move(text);
    showValue();
}

QString ValueControl::valueText() const {
    return text_ ? text_(value_) : QString::number(value_);
}

double ValueControl::fraction() const {
    return fractionOf(value_);
}

double ValueControl::fractionOf(int value) const {
    // An empty range would divide by zero; it counts as the start.
    if (maximum_ == minimum_) return 0;
    return (static_cast<double>(value) - minimum_) / (static_cast<double>(maximum_) - minimum_);
}

int ValueControl::valueAtFraction(double fraction) const {
    const double span = static_cast<double>(maximum_) - minimum_;
    // Range -10..10 at fraction 0.25 gives -5; fractions outside 0..1 land on the ends.
    const double value = minimum_ + std::clamp(fraction, 0.0, 1.0) * span;
    return static_cast<int>(std::lround(value));
}

void ValueControl::stepBy(qint64 amount) {
    // In 64 bits, so a step past the end of a wide range cannot overflow.
    setValue(static_cast<int>(std::clamp<qint64>(value_ + amount, minimum_, maximum_)));
}

void ValueControl::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Right:
            stepBy(singleStep());
            break;
        case Qt::Key_Down:
        case Qt::Key_Left:
            stepBy(-singleStep());
            break;
        case Qt::Key_PageUp:
            stepBy(pageStep());
            break;
        case Qt::Key_PageDown:
            stepBy(-pageStep());
            break;
        case Qt::Key_Home:
            setValue(minimum_);
            break;
        case Qt::Key_End:
            setValue(maximum_);
            break;
        default:
            event->ignore();
    }
}

void ValueControl::wheelEvent(QWheelEvent* event) {
    // take returns only whole notches and keeps the rest, so two notches with a step of 10 move by
    // 20.
    stepBy(static_cast<qint64>(wheel_.take(*event)) * singleStep());
}

void ValueControl::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    setValue(defaultValue_);
}

void ValueControl::showValue() {
    setToolTip(valueText());
    // Tool tip, assistive technology and painting follow each change together.
    notifyAccessibleValue(this, value_);
    update();
}

}  // namespace oq
