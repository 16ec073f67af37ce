#pragma once

class QWidget;

namespace oq {

// The row under the pads: the recorder's panel beside the metronome's frame.
QWidget* buildRecorderAndMetronomeRow(QWidget* parent, QWidget* recorder, QWidget* metronome);

}  // namespace oq
