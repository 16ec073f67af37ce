#pragma once

#include <QSpinBox>

namespace oq {

// A spin button: only the up and down arrows, since a label beside it shows the value the way
// the picker wants it read (channels counted from 1, a note by its name). Keys and the wheel
// step it as they do a spin box; the value never wraps around.
class ArrowSpinner : public QSpinBox {
    Q_OBJECT
  public:
    ArrowSpinner(const QString& name, const QString& tip, int maximum, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};

}  // namespace oq
