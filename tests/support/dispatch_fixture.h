#pragma once

#include "components/audio/audio_engine.h"
#include "components/audio/devices/offline_audio_device.h"
#include "components/audio/playback/recording_wave_channels.h"
#include "components/midi/loopback_midi.h"
#include "components/prompts/scripted_prompts.h"
#include "components/settings/memory_settings_store.h"
#include "engine/gm_names.h"
#include "engine/input_dispatcher.h"
#include "engine/note_slots.h"
#include "engine/program_events.h"
#include "support/slot_text.h"
#include "support/wave_files.h"

#include <QCoreApplication>

#include <vector>

// The real dispatcher and its real-time side over the mixer of an offline engine, each note
// handled as it comes, and the loopback MIDI port, with a freshly reset table. The recording
// channels stand in where only the calls made to a pad's channel matter.
struct DispatchTest : ::testing::Test {
    QTemporaryDir dir;
    Context context;
    ScriptedPrompts prompts;
    GmNames names{QStringLiteral(OQ_SOURCE_DATA_DIR "/genmidi.txt"),
                  QStringLiteral(OQ_SOURCE_DATA_DIR "/genmididrums.txt"), prompts};
    RecordingWaveChannels channels;
    ProgramEvents events;
    AudioEngine audio{std::make_unique<OfflineAudioDevice>()};
    LoopbackMidiOutput midiOut{{QStringLiteral("Loopback Out")}};
    InputDispatcher dispatcher{context, events, audio, midiOut, prompts};
    QString hit;  // a short sound every wave pad plays unless told otherwise

    void SetUp() override {
        GetStartupDefaults(context, MemorySettingsStore());
        InitializeAllMidiNotes(context, names, channels);
        channels.log.clear();
        dispatcher.setSynchronous(true);
        dispatcher.tableReplaced();
        ASSERT_TRUE(midiOut.open(0));
        hit = dir.filePath("hit.wav");
        ASSERT_TRUE(writeTestWave(hit, 48000, 1, 4800, [](long, int) { return 0.5f; }));
    }

    // A pad that plays `file` (the short sound by default) in the given mode, with the switch's
    // fields in agreement.
    NoteSlot& MakeWavePad(int note, const char* mode, const QString& file = QString()) {
        NoteSlot& slot = context.NoteSlots.edit(note);
        const int m = QString::fromLatin1(mode).toInt();
        slot.NoteFunction = SlotFunction::Wave;
        SetFieldText(slot, "WavePlayMode", QString::fromLatin1(mode));
        slot.WaveLooped = m >= 2;
        slot.WaveHoldToPlay = m == 2;
        slot.WaveToggleOnOff = m == 3;
        slot.WaveFileName = file.isNull() ? hit : file;
        slot.WaveAssigned = true;
        return slot;
    }

    // The pads' files are decoded ahead on the worker, as a player's assignment has them: this
    // waits until every one is ready (or failed).
    static void decoded(InputDispatcher& dispatcher, AudioEngine& engine) {
        dispatcher.tableEdited();
        const auto decoding = [&] {
            for (int note = kFirstPad; note <= kLastPad; ++note) {
                if (engine.channels().channel(note).isDecoding()) return true;
            }
            return false;
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return !decoding(); }, 10000));
    }
    void decoded() { decoded(dispatcher, audio); }

    bool Sounding(int note) { return audio.mixer().soundingNow(note - kFirstPad); }
    QString Playing(int note) const { return FieldText(context.NoteSlots[note], "WavePlaying"); }
    // The boxes shown so far; a failure's box comes once the current event is done.
    qsizetype Boxes() {
        QCoreApplication::sendPostedEvents();
        return prompts.shownMessages.size();
    }

    // The note-ons ("60 on") and note-offs ("60 off") sent on channel 1, without the bank,
    // program and pan sent before each note.
    QStringList Notes() const {
        QStringList notes;
        for (const ShortMessage& m : midiOut.sent) {
            if (m.status == 144)
                notes << QStringLiteral("%1 %2").arg(m.data1).arg(m.data2 ? "on" : "off");
        }
        return notes;
    }
};

inline std::vector<ShortMessage> Messages(std::initializer_list<ShortMessage> list) {
    return list;
}
