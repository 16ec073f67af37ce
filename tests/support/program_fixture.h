#pragma once

#include "app/application.h"
#include "app/main_window.h"
#include "base/text_values.h"
#include "components/audio/audio_engine.h"
#include "components/audio/devices/offline_audio_device.h"
#include "components/link/manual_link_session.h"
#include "components/midi/loopback_midi.h"
#include "components/prompts/scripted_prompts.h"
#include "components/settings/memory_settings_store.h"
#include "components/widgets/rotary_knob.h"
#include "pads/pad_strip.h"
#include "pads/pads_panel.h"
#include "support/wave_files.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <memory>

// The whole program over test backends: loopback MIDI, a Link session in memory, the pads on an
// offline engine (each note handled as it comes), scripted prompts.
struct ProgramTest : ::testing::Test {
    MemorySettingsStore* settings = new MemorySettingsStore;
    ScriptedPrompts* prompts = new ScriptedPrompts;
    LoopbackMidiInput* midiIn = new LoopbackMidiInput({QStringLiteral("Keys")});
    LoopbackMidiOutput* midiOut =
        new LoopbackMidiOutput({QStringLiteral("Synth"), QStringLiteral("Drums")});
    ManualLinkSession* link = new ManualLinkSession;
    std::unique_ptr<Application> program;
    // The MIDI setup dialog that start-up shows on a first run is cancelled as soon as it opens.
    int midiSetupDialogsShown = 0;
    QTimer dialogCanceller;
    std::unique_ptr<AudioEngine> audio;  // when set, the pads play through it

    void build() {
        Backends backends;
        backends.audio = std::move(audio);
        backends.settings.reset(settings);
        backends.prompts.reset(prompts);
        backends.midiIn.reset(midiIn);
        backends.midiOut.reset(midiOut);
        backends.link.reset(link);
        const QString data =  // or the copy as_nobody.sh makes
            qEnvironmentVariable("OQ_SOURCE_DATA_DIR", QStringLiteral(OQ_SOURCE_DATA_DIR));
        backends.instrumentList = data + "/genmidi.txt";
        backends.drumList = data + "/genmididrums.txt";
        backends.splashMilliseconds = 1;
        program = std::make_unique<Application>(std::move(backends));
        QObject::connect(&dialogCanceller, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog && dialog->objectName() == "frmMIDISETUP") {
                ++midiSetupDialogsShown;
                dialog->reject();
            }
        });
        dialogCanceller.start(10);
    }

    // The pads' channels: the offline engine's, or the given engine's.
    EngineWaveChannels& Channels() { return program->backends().padEngine().channels(); }

    void storeDevices(int in, int out) {
        settings->setValue("MIDI", "MIDI_Error_Check", "14");  // "Keys" + "Synth" + "Drums"
        settings->setValue("MIDI", "MIDI_Input", QString::number(in));
        settings->setValue("MIDI", "MIDI_Output", QString::number(out));
    }
};
