#pragma once

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QTimer>

namespace oq {

// One small picture on the staff (the note head, the sharp sign) and its move timer. A move is
// aimed at a target and made in steps of 1000 pixels, so on the canvas it always completes on the
// timer's first tick; `moved` then asks for a redraw.
class StaffSprite : public QObject {
    Q_OBJECT
  public:
    StaffSprite(QSizeF size, double homeX, QObject* parent = nullptr);

    // Moves the sprite so that its centre comes to `centreY` at its own column, inside the canvas.
    void place(double centreY);
    // Parks the sprite at the canvas's origin, where it is not drawn.
    void hide();

    QSizeF size() const { return size_; }
    QPointF position() const { return position_; }
    QPointF target() const { return target_; }
    bool isHidden() const { return hidden_; }

  signals:
    void moved();

  private:
    void moveTo(QPointF target);
    void tick();

    static constexpr double kStepLength = 1000;
    static constexpr int kTickMilliseconds = 10;

    QSizeF size_;
    double homeX_;
    QPointF position_;
    QPointF target_;
    QPointF step_;
    double distance_ = 0;
    bool hidden_ = true;
    QTimer timer_;
};

}  // namespace oq
