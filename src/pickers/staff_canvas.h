#pragma once

#include "pickers/staff_sprite.h"

#include <QWidget>

namespace oq {

// picCanvas: the grand staff with the note head and the sharp sign. Its geometry is in its own
// 177 x 482 pixels; on a scaled screen Qt scales the whole picture. The mouse is reported in the
// same pixels; what a press or a drag means is the picker's business.
class StaffCanvas : public QWidget {
    Q_OBJECT
  public:
    explicit StaffCanvas(QWidget* parent = nullptr);

    StaffSprite& noteHead() { return noteHead_; }
    StaffSprite& sharpSign() { return sharpSign_; }

    QSize sizeHint() const override;

  signals:
    void pressed(double y, Qt::MouseButton button);
    void dragged(double y);  // with the left button held
    void released(Qt::MouseButton button);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    StaffSprite noteHead_;
    StaffSprite sharpSign_;
};

}  // namespace oq
