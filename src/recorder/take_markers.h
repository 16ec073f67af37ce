#pragma once

#include <QWidget>

namespace oq {

// The marks under the selected take button: the frame shapeRecordingControl along the button,
// the red dot shapeRedDot centred under it and the line linePointer at its centre.
class TakeMarkers : public QWidget {
    Q_OBJECT
  public:
    explicit TakeMarkers(QWidget* parent = nullptr);
    // AlignPointers: the marks follow `button` (a sibling of the strip), also when it moves.
    void alignTo(const QWidget* button);
    // In this strip's coordinates.
    int markedLeft() const;
    int dotLeft() const;
    int pointerX() const;
    QSize sizeHint() const override { return {100, 12}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    static constexpr int kDot = 8;
    int buttonWidth() const;

    const QWidget* button_ = nullptr;
};

}  // namespace oq
