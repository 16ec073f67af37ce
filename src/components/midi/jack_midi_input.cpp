#include "components/midi/jack_midi_input.h"

namespace oq {

JackMidiInput::JackMidiInput(Deliver deliver, void* context)
    : deliver_(deliver), context_(context) {
    if (JackClient* client = port_.client()) client->setMidiInConsumer(*this);
}

JackMidiInput::~JackMidiInput() {
    // Returns once the process callback no longer delivers to this.
    if (JackClient* client = port_.client()) client->releaseMidiInConsumer(*this);
}

QString JackMidiInput::open(int deviceIndex) {
    const QString error = port_.open(deviceIndex);
    if (error.isEmpty()) port_.client()->setMidiInConsumer(*this);
    return error;
}

}  // namespace oq
