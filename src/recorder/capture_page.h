#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QSlider;

namespace oq {

class LevelMeter;
class OscilloscopeView;
class SpectrumView;
class WaveRecorder;

// Capture mode's page of the recorder's frame: the oscilloscope, the spectrum, the two level
// meters with their sensitivity slider, and the recorded time.
class CapturePage : public QWidget {
    Q_OBJECT
  public:
    explicit CapturePage(QWidget* parent = nullptr);

    // The input's levels at the slider's sensitivity, its latest block and its bands.
    void showLiveInput(WaveRecorder& input);
    void clearMeters();
    void showTime(const QString& time);

  private:
    QWidget* buildMeters();

    std::array<LevelMeter*, 2> mainVolumeMeter_{};
    QSlider* sliderMainMetersAdjust_ = nullptr;
    OscilloscopeView* scope_ = nullptr;
    SpectrumView* spectrum_ = nullptr;
    QLabel* lblTimeDisplay_ = nullptr;
};

}  // namespace oq
