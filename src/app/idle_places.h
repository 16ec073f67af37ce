#pragma once

class QWidget;

namespace oq {

// The row under the pads: the recorder's panel beside the metronome's frame, which is kept in
// its place but idle until that subsystem arrives.
QWidget* BuildRecorderAndMetronomePlaces(QWidget* parent, QWidget* recorder);

}  // namespace oq
