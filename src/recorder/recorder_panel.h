#pragma once

#include <QGroupBox>
#include <QTimer>

#include <array>

class QPushButton;
class QStackedWidget;

namespace oq {

class CapturePage;
class EditPage;
class ProgramEvents;
class Recorder;
class TakeMarkers;
class TransportRow;
class WaveView;

// The recorder's frame under the pads: the eight take buttons with their markers, the transport
// and format buttons, and below them capture mode (meters, oscilloscope, spectrum, time) or edit
// mode, each a class of its own. It only shows what the recorder's events say and passes the
// clicks on.
class RecorderPanel : public QGroupBox {
    Q_OBJECT
  public:
    static constexpr int kDisplayMs = 40;

    RecorderPanel(Recorder& recorder, ProgramEvents& events, QWidget* parent = nullptr);

    WaveView& view() const;

  private:
    QWidget* buildTakeRow();
    void follow();
    void AlignPointers(int take);
    void showLiveInput();

    Recorder& recorder_;
    std::array<QPushButton*, 8> btnWaveRecorded_{};
    QPushButton* btnDummyRecorded_ = nullptr;
    TakeMarkers* markers_ = nullptr;
    TransportRow* transport_ = nullptr;
    QStackedWidget* modes_ = nullptr;
    CapturePage* capture_ = nullptr;
    EditPage* edit_ = nullptr;
    QTimer display_;
};

}  // namespace oq
