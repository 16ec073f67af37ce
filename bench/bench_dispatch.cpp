// One note-on of a MIDI slot from the window through the dispatcher and its real-time side
// into the loopback MIDI Out port (the four messages), each note handled as it comes.
#include "components/audio/audio_engine.h"
#include "components/audio/devices/offline_audio_device.h"
#include "components/audio/playback/recording_wave_channels.h"
#include "components/midi/loopback_midi.h"
#include "components/prompts/scripted_prompts.h"
#include "engine/gm_names.h"
#include "engine/input_dispatcher.h"
#include "engine/note_slots.h"
#include "engine/program_events.h"

#include <benchmark/benchmark.h>

using namespace oq;

static void dispatch_ns(benchmark::State& state) {
    Context context;
    ScriptedPrompts prompts;
    ProgramEvents events;
    GmNames names(GmNames::installed(prompts));
    RecordingWaveChannels channels;
    InitializeAllMidiNotes(context, names, channels);
    LoopbackMidiOutput midiOut({QStringLiteral("Loopback Out")});
    midiOut.open(0);
    midiOut.sent.reserve(1 << 16);
    AudioEngine audio(std::make_unique<OfflineAudioDevice>());
    InputDispatcher dispatcher(context, events, audio, midiOut, prompts);
    dispatcher.setSynchronous(true);
    dispatcher.tableReplaced();

    for (auto _ : state) {
        dispatcher.ProcessInputData(144, 60, 100);
        if (midiOut.sent.size() >= (1 << 16) - 4) midiOut.sent.clear();  // keeps capacity
    }
}
BENCHMARK(dispatch_ns);
