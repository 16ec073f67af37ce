/*
 * Builds capture mode's page as one row: the oscilloscope and spectrum with stretch 3 to 2, the
 * two level meters with their sensitivity slider, then a column with the recorded time above a
 * disabled track bar. showLiveInput and clearMeters feed the meters and views, and showTime sets
 * the clock.
 */
#include "recorder/capture_page.h"

#include "components/audio/capture/wave_recorder.h"
#include "components/widgets/level_meter.h"
#include "recorder/capture_displays.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace oq {

CapturePage::CapturePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frameCaptureMode"));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    scope_ = new OscilloscopeView(this);
    spectrum_ = new SpectrumView(this);
    line->addWidget(scope_, 3);
    line->addWidget(spectrum_, 2);
    line->addWidget(buildMeters());
    auto* timeColumn = new QVBoxLayout;
    // Shows a zero time until showTime is first called.
    lblTimeDisplay_ = new QLabel(QStringLiteral("0:00.000"), this);
    lblTimeDisplay_->setObjectName(QStringLiteral("lblTimeDisplay"));
    QFont large = lblTimeDisplay_->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setFamily(QStringLiteral("monospace"));
    lblTimeDisplay_->setFont(large);
    auto* trackBar = new QSlider(Qt::Horizontal, this);
    trackBar->setObjectName(QStringLiteral("TrackBar"));
    trackBar->setRange(0, 100);
    trackBar->setEnabled(false);
    timeColumn->addWidget(lblTimeDisplay_);
    timeColumn->addWidget(trackBar);
    line->addLayout(timeColumn);
}

QWidget* CapturePage::buildMeters() {
    auto* meters = new QWidget(this);
    meters->setObjectName(QStringLiteral("frameVolumeIndicatorPanel"));
    auto* meterLine = new QHBoxLayout(meters);
    meterLine->setContentsMargins(0, 0, 0, 0);
    // Side 0 is the left meter and side 1 the right, the order in which showLiveInput fills them.
    for (int side = 0; side < 2; ++side) {
        auto* meter = new LevelMeter(meters);
        meter->setObjectName(QStringLiteral("MainVolumeMeter%1").arg(side));
        meter->setToolTip(side == 0 ? tr("Left") : tr("Right"));
        meterLine->addWidget(meter);
        mainVolumeMeter_[std::size_t(side)] = meter;
    }
    sliderMainMetersAdjust_ = new QSlider(Qt::Vertical, meters);
    sliderMainMetersAdjust_->setObjectName(QStringLiteral("sliderMainMetersAdjust"));
    // The range matches the 0..35 that meterLevelAtSensitivity expects, and starting at 35 gives
    // the meters their full span.
    sliderMainMetersAdjust_->setRange(0, 35);
    sliderMainMetersAdjust_->setValue(35);
    sliderMainMetersAdjust_->setToolTip(tr("Meter sensitivity"));
    // NoFocus keeps the slider from taking keyboard focus when clicked.
    sliderMainMetersAdjust_->setFocusPolicy(Qt::NoFocus);
    meterLine->addWidget(sliderMainMetersAdjust_);
    return meters;
}

void CapturePage::showLiveInput(WaveRecorder& input) {
    const CaptureLevels levels = input.takeLevels();
    // The slider is read at each call, so a move applies from the next update on; a value of 0 is
    // treated as 1 by meterLevelAtSensitivity.
    const int p = sliderMainMetersAdjust_->value();
    mainVolumeMeter_[0]->setLevel(meterLevelAtSensitivity(levels.left, p));
    mainVolumeMeter_[1]->setLevel(meterLevelAtSensitivity(levels.right, p));
    scope_->showBlock(input.oscilloscope());
    spectrum_->showBands(input.spectrum());
}

void CapturePage::clearMeters() {
    // Only the meters drop to zero; the scope and spectrum keep their last picture.
    for (LevelMeter* meter : mainVolumeMeter_) meter->setLevel(0);
}

void CapturePage::showTime(const QString& time) {
    lblTimeDisplay_->setText(time);
}

}  // namespace oq
