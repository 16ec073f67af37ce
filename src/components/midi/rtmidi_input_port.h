#pragma once

#include "components/midi/jack_midi_input.h"
#include "components/midi/queued_midi_input.h"
#include "components/midi/rtmidi_connection.h"

#include <memory>
#include <vector>

namespace oq {

// The real MIDI In port: a JACK MIDI input of our own when the MIDI system is JACK, RtMidi on
// the ALSA sequencer. Incoming system exclusive, timing and active-sensing messages are
// ignored; the rest is queued as three-byte messages. The JACK input is made on first use, so a
// JACK server started after the program is found the next time the devices are listed.
class RtMidiInputPort : public QueuedMidiInput {
    Q_OBJECT
  public:
    explicit RtMidiInputPort(QObject* parent = nullptr);
    ~RtMidiInputPort() override;

    QStringList deviceNames() const override;
    bool open(int deviceIndex) override;
    void close() override;
    bool isOpen() const override { return openDevice_ >= 0; }
    int deviceIndex() const override { return openDevice_; }
    QString errorText() const override { return errorText_; }
    void setMidiSystem(MidiSystem system) override;

  private:
    // The JACK input, or nullptr where the ALSA sequencer (or nothing) carries MIDI In.
    JackMidiInput* jack() const;
    bool prepare(RtMidiIn& midi);
    static void onMessage(double timeStamp, std::vector<unsigned char>* bytes, void* self);
    static void onJackMessage(const ShortMessage& message, std::int64_t timeNs, bool rendered,
                              void* self);

    MidiSystem system_ = MidiSystem::Automatic;
    mutable std::unique_ptr<JackMidiInput> jack_;
    mutable RtMidiConnection<RtMidiIn> alsa_;
    mutable int openDevice_ = -1;
    QString errorText_;
};

}  // namespace oq
