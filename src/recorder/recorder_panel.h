#pragma once

#include <QGroupBox>
#include <QTimer>

#include <array>

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QStackedWidget;

namespace oq {

class LevelMeter;
class OscilloscopeView;
class ProgramEvents;
class Recorder;
class SpectrumView;
class TakeMarkers;
class WaveView;

// The recorder's frame under the pads: the eight take buttons with their markers, the transport
// and format buttons, and below them capture mode (meters, oscilloscope, spectrum, time) or edit
// mode. It only shows what the recorder's events say and passes the clicks on.
class RecorderPanel : public QGroupBox {
    Q_OBJECT
  public:
    static constexpr int kDisplayMs = 40;

    RecorderPanel(Recorder& recorder, ProgramEvents& events, QWidget* parent = nullptr);

    // The frame that edit mode shows instead of the capture displays.
    QWidget* editPage() const;
    WaveView& view() const { return *view_; }

  private:
    QWidget* BuildTakeRow();
    QWidget* BuildTransportRow();
    QWidget* BuildCapturePage();
    QWidget* BuildEditPage(ProgramEvents& events);
    void ShowViewInfo();
    void Follow();
    void AlignPointers(int take);
    void ShowLiveInput();

    Recorder& recorder_;
    std::array<QPushButton*, 8> btnWaveRecorded_{};
    QPushButton* btnDummyRecorded_ = nullptr;
    TakeMarkers* markers_ = nullptr;
    QPushButton* cmdRecord_ = nullptr;
    QPushButton* cmdPlayStop_ = nullptr;
    QStackedWidget* modes_ = nullptr;
    QWidget* editPage_ = nullptr;
    std::array<LevelMeter*, 2> MainVolumeMeter_{};
    QSlider* sliderMainMetersAdjust_ = nullptr;
    OscilloscopeView* scope_ = nullptr;
    SpectrumView* spectrum_ = nullptr;
    QLabel* lblTimeDisplay_ = nullptr;
    WaveView* view_ = nullptr;
    std::array<QLabel*, 4> positionLabels_{};
    QProgressBar* progressBar_ = nullptr;
    QTimer display_;
};

}  // namespace oq
