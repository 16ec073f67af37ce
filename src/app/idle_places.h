#pragma once

class QWidget;

namespace oq {

// The recorder's and the metronome's frames under the pads, kept in their places but idle until
// those subsystems arrive.
QWidget* BuildRecorderAndMetronomePlaces(QWidget* parent);

}  // namespace oq
