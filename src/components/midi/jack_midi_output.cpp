#include "components/midi/jack_midi_output.h"

#include "components/jack/jack_client.h"

#include <algorithm>

namespace oq {

JackMidiOutput::JackMidiOutput(MidiOutQueue& queue) {
    if (JackClient* client = port_.client()) index_ = client->addMidiOutQueue(queue);
}

JackMidiOutput::~JackMidiOutput() {
    // Returns once the process callback no longer takes from the queue.
    if (index_ >= 0) port_.client()->removeMidiOutQueue(index_);
}

QString JackMidiOutput::open(int deviceIndex) {
    const QString error = port_.open(deviceIndex);
    if (error.isEmpty()) {
        // The connection reaches the server's graph a cycle or so after jack_connect returns;
        // until then the queue waits, at most a second, so the first messages are not lost.
        JackClient& client = *port_.client();
        client.holdMidiOutQueue(index_, client.sampleRate() / std::max(1, client.bufferFrames()));
    }
    return error;
}

// Whatever is still queued goes out through the port, to wherever it is connected next.
void JackMidiOutput::close() {
    if (index_ >= 0) port_.client()->holdMidiOutQueue(index_, 0);
    port_.close();
}

}  // namespace oq
