#pragma once

#include <QWidget>

class QPushButton;

namespace oq {

class Recorder;

// The recorder's transport (record, play, stop, trash, save) and the next take's format (mono or
// stereo, and its sample rate), whose chosen buttons stay lit.
class TransportRow : public QWidget {
    Q_OBJECT
  public:
    TransportRow(Recorder& recorder, QWidget* parent = nullptr);

    QPushButton& recordButton() const { return *cmdRecord_; }
    QPushButton& playStopButton() const { return *cmdPlayStop_; }

  private:
    QWidget* buildFormats();

    Recorder& recorder_;
    QPushButton* cmdRecord_ = nullptr;
    QPushButton* cmdPlayStop_ = nullptr;
};

}  // namespace oq
