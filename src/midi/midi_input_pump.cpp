#include "midi/midi_input_pump.h"

#include "components/midi/midi_port.h"
#include "engine/input_dispatcher.h"

namespace oq {

MidiInputPump::MidiInputPump(MidiInputPort& midiIn, InputDispatcher& dispatcher, QObject* parent)
    : QObject(parent), midiIn_(midiIn), dispatcher_(dispatcher) {
    midiIn_.setLiveSink(&dispatcher_);
    connect(&midiIn_, &MidiInputPort::messagesWaiting, this, &MidiInputPump::pump);
}

MidiInputPump::~MidiInputPump() {
    // Returns once the port's thread no longer hands anything over.
    midiIn_.setLiveSink(nullptr);
}

// Drains the whole queue in arrival order. Each message leaves the queue before it is handled, so
// a call made from an event loop that a handled message opened (a message box) goes on with the
// next ones instead of waiting or handling one twice.
void MidiInputPump::pump() {
    ShortMessage message;
    while (midiIn_.queueLength() > 0 && midiIn_.head(message)) {
        midiIn_.removeHead();
        if (discarding_ == 0) dispatcher_.midiInput(message.status, message.data1, message.data2);
    }
}

void MidiInputPump::beginDiscarding() {
    if (discarding_++ == 0) dispatcher_.live().setMidiInOpen(false);
}

void MidiInputPump::endDiscarding() {
    if (discarding_ == 0) return;
    pump();  // what came while the dialog was open is dropped too
    if (--discarding_ == 0) dispatcher_.live().setMidiInOpen(true);
}

}  // namespace oq
