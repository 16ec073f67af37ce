#pragma once

#include "components/audio/capture/capture_bands.h"
#include "components/lockfree/scope_exchange.h"

#include <QWidget>

#include <vector>

namespace oq {

// The level a meter shows for `linear` at the sensitivity slider's position p (0..35): the
// meter's whole scale then spans the top p decibels, so at 35 its floor stands for -35 dB.
float meterLevelAtSensitivity(float linear, int p);

// The oscilloscope, MMOscopeX1: the latest block of recorded samples, one trace a channel.
class OscilloscopeView : public QWidget {
    Q_OBJECT
  public:
    explicit OscilloscopeView(QWidget* parent = nullptr);
    void showBlock(const ScopeBlock& block);
    QSize sizeHint() const override { return {220, 80}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int channels_ = 1;
    std::vector<float> samples_;
};

// The spectrum display, MMSpectrumX1: the sixteen bands of the latest block as bars.
class SpectrumView : public QWidget {
    Q_OBJECT
  public:
    explicit SpectrumView(QWidget* parent = nullptr);
    void showBands(const CaptureSpectrum::Bands& bands);
    QSize sizeHint() const override { return {160, 80}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    CaptureSpectrum::Bands bands_{};
};

}  // namespace oq
