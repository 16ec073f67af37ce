#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QProgressBar;

namespace oq {

class ProgramEvents;
class Recorder;
class WaveView;

// Edit mode's page of the recorder's frame: the take's waveform, the edit commands' buttons, and
// the start, end, length and cursor times beside the player's progress.
class EditPage : public QWidget {
    Q_OBJECT
  public:
    EditPage(Recorder& recorder, ProgramEvents& events, QWidget* parent = nullptr);

    WaveView& view() const { return *view_; }

  private:
    QWidget* buildTools(ProgramEvents& events);
    QWidget* buildTiming();
    void follow(ProgramEvents& events);
    void ShowViewInfo();

    Recorder& recorder_;
    WaveView* view_ = nullptr;
    std::array<QLabel*, 4> positionLabels_{};
    QProgressBar* progressBar_ = nullptr;
};

}  // namespace oq
