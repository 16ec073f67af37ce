#pragma once

#include "components/audio/audio_engine.h"
#include "components/audio/devices/offline_audio_device.h"
#include "components/midi/loopback_midi.h"
#include "components/prompts/scripted_prompts.h"
#include "engine/input_dispatcher.h"
#include "engine/note_slots.h"
#include "engine/program_events.h"
#include "midi/midi_setup.h"
#include "support/midi_slot.h"
#include "support/wave_files.h"

#include <functional>
#include <utility>
#include <vector>

// Scripted prompts that can run something while a box is up, as a modal box's event loop does.
struct ModalPrompts : ScriptedPrompts {
    std::function<void()> whileShown;
    PromptButton message(const MessagePrompt& prompt) override {
        if (whileShown) whileShown();
        return ScriptedPrompts::message(prompt);
    }
};

// One key display change: the pad note and whether it was shown pressed.
using KeyShown = std::pair<int, bool>;

// The MIDI operations over loopback ports (MIDI Out lists one device, "Synth"), with the real
// dispatcher behind them (each note handled as it comes, the pads on an offline engine), and a
// record of the status texts and key changes they show.
struct MidiTest : ::testing::Test {
    Context context;
    ModalPrompts prompts;
    ProgramEvents events;
    AudioEngine audio{std::make_unique<OfflineAudioDevice>()};
    LoopbackMidiInput midiIn;
    LoopbackMidiOutput midiOut{{QStringLiteral("Synth")}};
    InputDispatcher dispatcher{context, events, audio, midiOut, prompts};
    MidiSetup setup{context, midiIn, midiOut, events};

    // What the status bar and the on-screen keys were told, and the pads that started.
    QStringList statusTexts;
    std::vector<KeyShown> keys;
    std::vector<int> starts;
    QTemporaryDir dir;
    QString padSound = dir.filePath("pad.wav");
    MidiTest() {
        dispatcher.setSynchronous(true);
        writeTestWave(padSound, 48000, 1, 480, [](long, int) { return 0.5f; });
        QObject::connect(&dispatcher, &InputDispatcher::wavePlayingChanged,
                         [this](int note, bool playing) {
                             if (playing) starts.push_back(note);
                         });
        QObject::connect(&events, &ProgramEvents::midiStatusText,
                         [this](const QString& text) { statusTexts.append(text); });
        QObject::connect(&events, &ProgramEvents::keyShown, [this](int note, bool pressed) {
            keys.push_back({note, pressed});
        });
    }

    // A wave pad that sounds while held.
    NoteSlot& makeHeldWavePad(int note, const QString& file = QString()) {
        NoteSlot& slot = context.NoteSlots.edit(note);
        slot.NoteFunction = SlotFunction::Wave;
        slot.WavePlayMode = PlayMode::HoldToPlay;
        slot.WaveLooped = true;
        slot.WaveFileName = file.isNull() ? padSound : file;
        slot.WaveAssigned = true;
        return slot;
    }
};

// What the slot MakeMidiSlot makes sends when struck, and then when let go too.
inline const std::vector<ShortMessage> kSlotNoteOn{
    {179, 0, 2}, {195, 5, 0}, {179, 10, 63}, {147, 60, 100}};
inline const std::vector<ShortMessage> kSlotNoteOnOff{
    {179, 0, 2}, {195, 5, 0}, {179, 10, 63}, {147, 60, 100}, {147, 60, 0}};

// All Notes Off `sweeps` times: a note-off for every note of every channel, channel by channel.
inline std::vector<ShortMessage> noteOffSweeps(int sweeps) {
    std::vector<ShortMessage> offs;
    for (int i = 0; i < sweeps * 16 * 128; ++i)
        offs.push_back({std::uint8_t(144 + i / 128 % 16), std::uint8_t(i % 128), 0});
    return offs;
}
