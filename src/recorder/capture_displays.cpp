/*
 * Draws the recorder's live views and scales meter levels. meterLevelAtSensitivity maps a linear
 * level through decibels onto the sensitivity slider's range. The oscilloscope keeps a copy of the
 * latest interleaved sample block and draws one lane per channel; the spectrum keeps the latest
 * band levels in dB and draws them as bars.
 */
#include "recorder/capture_displays.h"

#include "components/widgets/dark_theme.h"
#include "components/widgets/level_meter.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace oq {

float meterLevelAtSensitivity(float linear, int p) {
    // Silence and negative input give 0; input above 1 is capped to full scale, which returns 1.
    if (linear <= 0) return 0;
    // Clamping p to at least 1 keeps the divisor non-zero, so a slider at 0 acts as 1.
    const float range = static_cast<float>(std::clamp(p, 1, 35));
    const float db = 20 * std::log10(std::min(linear, 1.0f));
    // Decibels are stretched by -kFloorDb/range before going back to linear, so when range equals
    // -kFloorDb the level comes back unchanged, and smaller ranges push quiet input further down
    // the scale.
    return std::pow(10.0f, db * -LevelMeter::kFloorDb / range / 20);
}

OscilloscopeView::OscilloscopeView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MMOscopeX1"));
    setMinimumSize(120, 48);
}

void OscilloscopeView::showBlock(const ScopeBlock& block) {
    // At least one channel, so the divisions in paintEvent never divide by zero.
    channels_ = std::max(1, block.channels);
    samples_.assign(block.samples.begin(), block.samples.begin() + block.frames * channels_);
    update();
}

void OscilloscopeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x10, 0x14, 0x18));
    painter.setRenderHint(QPainter::Antialiasing);
    const int frames = static_cast<int>(samples_.size()) / channels_;
    const double laneHeight = double(height()) / channels_;
    for (int c = 0; c < channels_; ++c) {
        const double middle = laneHeight * (c + 0.5);
        painter.setPen(QColor(0x40, 0x48, 0x50));
        painter.drawLine(QPointF(0, middle), QPointF(width(), middle));
        if (frames < 2) continue;
        QPainterPath trace;
        for (int x = 0; x < width(); ++x) {
            const int frame =
                static_cast<int>(std::int64_t(x) * (frames - 1) / std::max(1, width() - 1));
            // A sample of 1 reaches the top of its lane and -1 the bottom.
            const double y = middle - samples_[std::size_t(frame * channels_ + c)] * laneHeight / 2;
            if (x == 0)
                trace.moveTo(x, y);
            else
                trace.lineTo(x, y);
        }
        painter.setPen(QPen(waveAccent(), 1.2));
        painter.drawPath(trace);
    }
}

SpectrumView::SpectrumView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MMSpectrumX1"));
    setMinimumSize(96, 48);
    bands_.fill(CaptureSpectrum::kFloorDb);
}

void SpectrumView::showBands(const CaptureSpectrum::Bands& bands) {
    bands_ = bands;
    update();
}

void SpectrumView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x10, 0x14, 0x18));
    const double barWidth = double(width()) / CaptureSpectrum::kBands;
    for (int band = 0; band < CaptureSpectrum::kBands; ++band) {
        // Logarithmic amplitude: the floor at the bottom, full scale at the top.
        const double share = 1.0 - bands_[std::size_t(band)] / CaptureSpectrum::kFloorDb;
        const double barHeight = std::clamp(share, 0.0, 1.0) * height();
        painter.fillRect(QRectF(band * barWidth + 1, height() - barHeight, barWidth - 2, barHeight),
                         midiAccent());
    }
}

}  // namespace oq
