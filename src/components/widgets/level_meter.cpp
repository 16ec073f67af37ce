/*
 * Turns linear levels into decibels and lights a column of segments against them, keeping a
 * decaying peak in dB between calls. setLevel clamps the level, lets the stored peak fall by the
 * time since the previous call, raises it to the new level and schedules a repaint; paintEvent
 * then lights each segment at or below the level, plus the one holding the peak.
 */
#include "components/widgets/level_meter.h"

#include "components/widgets/control_painting.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace oq {

namespace {

constexpr float kSilenceDb = -200;  // below anything the meter shows

float toDb(float linear) {
    // Zero has no logarithm, so it maps to kSilenceDb; 0.5 gives about -6 dB.
    return linear > 0 ? 20 * std::log10(linear) : kSilenceDb;
}

QColor zoneColour(float floorDb) {
    if (floorDb >= LevelMeter::kRedDb) return QColor(0xff, 0x3b, 0x30);
    if (floorDb >= LevelMeter::kYellowDb) return QColor(0xff, 0xd6, 0x0a);
    return QColor(0x30, 0xd1, 0x58);
}

}  // namespace

LevelMeter::LevelMeter(QWidget* parent) : QWidget(parent), peakDb_(kSilenceDb) {
    setAccessibleName(tr("Level meter"));
}

void LevelMeter::setLevel(float linear) {
    setLevel(linear, Clock::now());
}

void LevelMeter::setLevel(float linear, Clock::time_point now) {
    level_ = std::isnan(linear) ? 0.0f : std::clamp(linear, 0.0f, 1.0f);
    // The first call has no earlier time to fall from, and a clock that has not moved leaves the
    // peak where it is.
    if (updated_ && now > lastUpdate_) {
        const double seconds = std::chrono::duration<double>(now - lastUpdate_).count();
        // 48 dB over 1.5 s is 32 dB a second: after 0.1 s a peak of -6 dB has dropped to -9.2 dB.
        const double fallPerSecond = -kFloorDb / kPeakFallSeconds;
        peakDb_ =
            static_cast<float>(std::max<double>(kSilenceDb, peakDb_ - seconds * fallPerSecond));
    }
    peakDb_ = std::max(peakDb_, toDb(level_));
    lastUpdate_ = now;
    updated_ = true;
    update();
}

float LevelMeter::peakHold() const {
    // Converts back from dB: -6 dB gives about 0.5.
    return peakDb_ < kFloorDb ? 0.0f : std::pow(10.0f, peakDb_ / 20);
}

int LevelMeter::segmentCount() {
    // -(-48) / 3 gives 16 segments.
    return static_cast<int>(-kFloorDb / kSegmentDb);
}

float LevelMeter::segmentFloorDb(int segment) {
    return kFloorDb + segment * kSegmentDb;
}

QRectF LevelMeter::segmentRect(int segment) const {
    const double gap = std::max(1.0, fontUnit(*this) / 16);
    const int count = segmentCount();
    // Adding one gap to the height lets the top segment end exactly at y = 0 and the bottom one at
    // the height, with gaps only between segments.
    const double pitch = (height() + gap) / count;
    const double top = height() - (segment + 1) * pitch + gap;
    return {0, top, static_cast<double>(width()), pitch - gap};
}

QSize LevelMeter::sizeHint() const {
    const double unit = fontUnit(*this);
    return {std::max(6, qRound(0.5 * unit)), qRound(8 * unit)};
}

QSize LevelMeter::minimumSizeHint() const {
    return {4, segmentCount() * 2};
}

void LevelMeter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window).darker(250));
    const float levelDb = toDb(level_);
    // The peak at full scale sits in the top segment, not above it.
    const int peakSegment =
        peakDb_ < kFloorDb
            ? -1
            : std::min(segmentCount() - 1, static_cast<int>((peakDb_ - kFloorDb) / kSegmentDb));
    for (int segment = 0; segment < segmentCount(); ++segment) {
        const float floorDb = segmentFloorDb(segment);
        // A peak of -6 dB keeps segment (-6 + 48) / 3 = 14 lit after the level has dropped below
        // it.
        const bool lit = levelDb >= floorDb || segment == peakSegment;
        const QColor colour = zoneColour(floorDb);
        painter.fillRect(segmentRect(segment), lit ? colour : colour.darker(420));
    }
}

}  // namespace oq
