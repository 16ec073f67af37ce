/*
 * Builds the arrows-only spin button over 0..maximum and sizes it from the font.
 */
#include "pickers/arrow_spinner.h"

#include <QLineEdit>

namespace oq {

ArrowSpinner::ArrowSpinner(const QString& name, const QString& tip, int maximum, QWidget* parent)
    : QSpinBox(parent) {
    setObjectName(name);
    setToolTip(tip);
    setRange(0, maximum);
    setWrapping(false);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    lineEdit()->setVisible(false);
}

QSize ArrowSpinner::sizeHint() const {
    // A line height of 16 gives 22 by 32: room for the arrows only.
    const int line = fontMetrics().height();
    return {line + 6, 2 * line};
}

}  // namespace oq
