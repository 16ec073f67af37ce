/*
 * Draws the document's wave as one min/max line per pixel column in each channel's lane, with the
 * selection, cursor and play line drawn over it, and turns mouse gestures into selection and
 * cursor changes. The view is first_ and framesPerPixel_, and every change goes through setView,
 * which clamps both to the wave, repaints and emits viewChanged. While showingAll_ is set,
 * document changes and resizes refit the whole wave; otherwise they keep the position and zoom,
 * clamped anew.
 */
#include "components/editor/view/wave_view.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace oq {

namespace {

// Black ground and a cyan wave, as the editor has always looked.
const QColor kBackground(0, 0, 0);
const QColor kWave(0, 255, 255);
const QColor kSelection(255, 255, 255, 70);
const QColor kCursor(255, 255, 0);
const QColor kPlayLine(255, 80, 80);
const QColor kAxis(0, 110, 110);

// A press becomes a drag once the pointer has moved this many pixels sideways.
constexpr int kDragPixels = 3;

}  // namespace

WaveView::WaveView(WaveDocument& document, QWidget* parent) : QWidget(parent), document_(document) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 80);
    // Edits change the length, so the view is clamped again or refit.
    connect(&document_, &WaveDocument::changed, this, [this] {
        if (showingAll_) {
            showAll();
        } else {
            setView(first_, framesPerPixel_);
        }
    });
    connect(&document_, &WaveDocument::selectionChanged, this, qOverload<>(&QWidget::update));
}

double WaveView::wholeFramesPerPixel() const {
    // 100000 frames over 500 pixels give 200 frames a pixel. 10 frames would give 0.02, raised to
    // the 0.125 floor. Width 0 counts as 1.
    return std::max(1.0 / kMostPixelsPerFrame,
                    static_cast<double>(document_.length()) / std::max(width(), 1));
}

void WaveView::setView(qint64 first, double framesPerPixel) {
    const double whole = wholeFramesPerPixel();
    framesPerPixel_ = std::clamp(framesPerPixel, 1.0 / kMostPixelsPerFrame, whole);
    // Zoomed out as far as allowed means the view follows the whole wave from then on.
    showingAll_ = framesPerPixel_ >= whole;
    const qint64 visible = static_cast<qint64>(std::ceil(framesPerPixel_ * width()));
    // Keeps the view from running past the end: with length 10000 and 2000 frames visible, first_
    // is at most 8000.
    first_ = std::clamp<qint64>(first, 0, std::max<qint64>(0, document_.length() - visible));
    changed();
}

void WaveView::changed() {
    update();
    emit viewChanged();
}

void WaveView::showAll() {
    setView(0, wholeFramesPerPixel());
}

void WaveView::zoomIn() {
    // Around the middle of the view, which stays where it is.
    const qint64 middle = first_ + static_cast<qint64>(framesPerPixel_ * width() / 2);
    const double next = framesPerPixel_ / 2;
    setView(middle - static_cast<qint64>(next * width() / 2), next);
}

void WaveView::zoomOut() {
    const qint64 middle = first_ + static_cast<qint64>(framesPerPixel_ * width() / 2);
    const double next = framesPerPixel_ * 2;
    setView(middle - static_cast<qint64>(next * width() / 2), next);
}

void WaveView::scrollLeft() {
    setView(first_ - static_cast<qint64>(framesPerPixel_ * width() / 4), framesPerPixel_);
}

void WaveView::scrollRight() {
    // Rounded up so that deep zoom still moves: at 0.125 frames a pixel and width 20 a quarter is
    // 0.625 frames, giving 1 rather than 0.
    setView(first_ + static_cast<qint64>(std::ceil(framesPerPixel_ * width() / 4)),
            framesPerPixel_);
}

void WaveView::setPlayPosition(qint64 frame) {
    if (frame == playPosition_) return;
    playPosition_ = frame;
    update();
}

qint64 WaveView::frameAt(double x) const {
    // Rounded to the nearest frame, and it may equal length(), the position after the last frame.
    const qint64 frame = first_ + static_cast<qint64>(std::llround(x * framesPerPixel_));
    return std::clamp<qint64>(frame, 0, document_.length());
}

double WaveView::xOf(qint64 frame) const {
    // Negative or beyond the width for frames off screen.
    return static_cast<double>(frame - first_) / framesPerPixel_;
}

void WaveView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (showingAll_) {
        showAll();
    } else {
        setView(first_, framesPerPixel_);
    }
}

void WaveView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    const int columns = width();
    const int channels = document_.channelCount();
    const double laneHeight = static_cast<double>(height()) / channels;
    if (!document_.isEmpty()) {
        const qint64 length = document_.length();
        // Columns past the end of the wave stay empty.
        const int drawn = std::clamp(
            static_cast<int>(std::ceil(static_cast<double>(length - first_) / framesPerPixel_)), 0,
            columns);
        // Reused from paint to paint, so the buffer only reallocates when the width grows.
        peaks_.resize(static_cast<std::size_t>(columns));
        for (int channel = 0; channel < channels; ++channel) {
            const double middle = laneHeight * (channel + 0.5);
            // Peaks in -1..1 span half the lane less one pixel. max is subtracted because y grows
            // downward.
            const double scale = laneHeight / 2 - 1;
            painter.setPen(kAxis);
            painter.drawLine(QPointF(0, middle), QPointF(columns, middle));
            document_.peaks(channel, first_, framesPerPixel_, drawn, peaks_.data());
            painter.setPen(kWave);
            for (int x = 0; x < drawn; ++x) {
                const WaveDocument::Peak peak = peaks_[static_cast<std::size_t>(x)];
                // The half pixel puts the one-pixel line on the column's pixel centre.
                painter.drawLine(QPointF(x + 0.5, middle - peak.max * scale),
                                 QPointF(x + 0.5, middle - peak.min * scale));
            }
        }
    }
    if (document_.hasSelection()) {
        // Kept to just beyond the widget, so far-off frames never give fillRect huge coordinates.
        const double left = std::max(xOf(document_.selectionStart()), -1.0);
        const double right = std::min(xOf(document_.selectionEnd()), columns + 1.0);
        if (right > left) painter.fillRect(QRectF(left, 0, right - left, height()), kSelection);
    }
    painter.setPen(kCursor);
    const double cursor = xOf(document_.cursor());
    painter.drawLine(QPointF(cursor, 0), QPointF(cursor, height()));
    if (playPosition_ >= 0) {
        painter.setPen(kPlayLine);
        const double play = xOf(playPosition_);
        painter.drawLine(QPointF(play, 0), QPointF(play, height()));
    }
}

void WaveView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // frameAt never returns below 0, so anchor_ >= 0 marks a left press in progress.
    anchor_ = frameAt(event->position().x());
    pressX_ = static_cast<int>(event->position().x());
    dragging_ = false;
}

void WaveView::mouseMoveEvent(QMouseEvent* event) {
    if (anchor_ < 0) return;
    const int x = static_cast<int>(event->position().x());
    // Once dragging, it stays a drag even if the pointer comes back near the press.
    if (!dragging_ && std::abs(x - pressX_) < kDragPixels) return;
    dragging_ = true;
    document_.setSelection(anchor_, frameAt(event->position().x()));
}

void WaveView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || anchor_ < 0) return;
    // A release far enough from the press selects even when no move event arrived.
    if (dragging_ || std::abs(static_cast<int>(event->position().x()) - pressX_) >= kDragPixels) {
        document_.setSelection(anchor_, frameAt(event->position().x()));
    } else {
        // A click clears the selection, then moves the cursor; each call emits selectionChanged.
        document_.deselect();
        document_.setCursor(anchor_);
    }
    anchor_ = -1;
    dragging_ = false;
}

}  // namespace oq
