#pragma once

#include "components/midi/midi_input_gate.h"

#include <QObject>

namespace oq {

class InputDispatcher;
class MidiInputPort;

// Routes MIDI In to the real-time side: the port hands every message to the dispatcher's live
// side on its own thread (or the sound device reads it in the period itself), where note and
// controller messages about the pads play. While a file dialog is open MIDI In is dropped as it
// arrives. Whatever a port without a real-time path of its own leaves in its queue is drained
// here, on the user-interface thread, also while a message box is open.
class MidiInputPump : public QObject, public MidiInputGate {
    Q_OBJECT
  public:
    MidiInputPump(MidiInputPort& midiIn, InputDispatcher& dispatcher, QObject* parent = nullptr);
    ~MidiInputPump() override;

    void pump();

    void beginDiscarding() override;
    void endDiscarding() override;

  private:
    MidiInputPort& midiIn_;
    InputDispatcher& dispatcher_;
    int discarding_ = 0;
};

}  // namespace oq
