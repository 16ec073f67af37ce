#pragma once

#include "components/editor/wave_document.h"

#include <QWidget>

#include <vector>

namespace oq {

// The waveform editor's view: each channel drawn from the document's peak summaries, the
// selection, the cursor and the play position over it. Press and drag selects; a click sets the
// cursor and clears the selection.
class WaveView : public QWidget {
    Q_OBJECT
  public:
    explicit WaveView(WaveDocument& document, QWidget* parent = nullptr);

    void zoomIn();
    void zoomOut();
    void scrollLeft();
    void scrollRight();
    void showAll();                      // the whole wave in view
    void setPlayPosition(qint64 frame);  // -1 hides the play line

    qint64 firstFrame() const { return first_; }

  signals:
    void viewChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    static constexpr double kMostPixelsPerFrame = 8.0;

    qint64 frameAt(double x) const;
    double xOf(qint64 frame) const;
    // Keeps the view inside the wave; `whole` says the view follows the wave's length.
    void setView(qint64 first, double framesPerPixel);
    double wholeFramesPerPixel() const;
    void changed();

    WaveDocument& document_;
    qint64 first_ = 0;
    double framesPerPixel_ = 1.0;
    bool showingAll_ = true;
    qint64 playPosition_ = -1;
    qint64 anchor_ = -1;  // the frame the mouse went down on
    int pressX_ = 0;
    bool dragging_ = false;
    std::vector<WaveDocument::Peak> peaks_;
};

}  // namespace oq
