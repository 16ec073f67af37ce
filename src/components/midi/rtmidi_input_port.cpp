#include "components/midi/rtmidi_input_port.h"

#include "components/audio/devices/audio_device.h"
#include "components/midi/midi_system.h"
#include "components/midi/rtmidi_client.h"

#include <rtmidi/RtMidi.h>

namespace oq {

RtMidiInputPort::RtMidiInputPort(QObject* parent)
    : QueuedMidiInput(parent),
      alsa_(kOwnInputClientName, "in", [this](RtMidiIn& midi) { return prepare(midi); }) {
    alsa_.setSystem(MidiSystem::Alsa);
}

RtMidiInputPort::~RtMidiInputPort() {
    // Stops the callbacks before the queue they fill goes away.
    jack_.reset();
    alsa_.close();
}

JackMidiInput* RtMidiInputPort::jack() const {
    if (system_ == MidiSystem::Alsa) return nullptr;
    if (jack_ && jack_->connected()) return jack_.get();
    // A JACK input whose server went away is closed; a new one finds a server started since.
    if (jack_) openDevice_ = -1;
    jack_.reset();
    if (!midiSystemPresent(MidiSystem::Jack)) return nullptr;
    jack_ = std::make_unique<JackMidiInput>(&RtMidiInputPort::onJackMessage,
                                            const_cast<RtMidiInputPort*>(this));
    if (!jack_->connected()) jack_.reset();
    return jack_.get();
}

QStringList RtMidiInputPort::deviceNames() const {
    if (JackMidiInput* input = jack()) return input->deviceNames();
    if (system_ == MidiSystem::Jack) return {};
    return alsa_.deviceNames();
}

void RtMidiInputPort::close() {
    if (jack_) jack_->close();
    alsa_.close();
    openDevice_ = -1;
}

bool RtMidiInputPort::prepare(RtMidiIn& midi) {
    try {
        midi.ignoreTypes(true, true, true);
        midi.setCallback(&RtMidiInputPort::onMessage, this);
        return true;
    } catch (const RtMidiError&) {
        return false;
    }
}

bool RtMidiInputPort::open(int deviceIndex) {
    close();
    discardWaiting();
    if (JackMidiInput* input = jack()) {
        errorText_ = input->open(deviceIndex);
    } else if (system_ == MidiSystem::Jack) {
        errorText_ = noMidiSystemText();
    } else {
        errorText_ = alsa_.open(deviceIndex) ? QString() : alsa_.errorText();
    }
    if (!errorText_.isEmpty()) return false;
    openDevice_ = deviceIndex;
    return true;
}

void RtMidiInputPort::setMidiSystem(MidiSystem system) {
    close();
    jack_.reset();
    alsa_.setSystem(MidiSystem::Alsa);  // drops the client: the next use makes a fresh one
    system_ = system;
    discardWaiting();
}

// Runs on JACK's process thread: nothing here may allocate or lock.
void RtMidiInputPort::onJackMessage(const ShortMessage& message, std::int64_t timeNs, bool rendered,
                                    void* self) {
    static_cast<RtMidiInputPort*>(self)->deliver(message, timeNs, rendered);
}

// Runs on the ALSA sequencer's input thread of RtMidi's: nothing here may allocate or lock.
void RtMidiInputPort::onMessage(double, std::vector<unsigned char>* bytes, void* self) {
    if (bytes == nullptr || bytes->empty()) return;
    const std::size_t size = bytes->size();
    ShortMessage message;
    message.status = (*bytes)[0];
    if (size > 1) message.data1 = (*bytes)[1];
    if (size > 2) message.data2 = (*bytes)[2];
    static_cast<RtMidiInputPort*>(self)->deliver(message, steadyNowNs());
}

}  // namespace oq
