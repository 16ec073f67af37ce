#pragma once

#include "support/program_fixture.h"

#include <cmath>
#include <numbers>

// The whole program over a real sound server, with pad 60 looping a 1 kHz sine at -6 dBFS.
struct SinePadTest : ProgramTest {
    QTemporaryDir sineFolder;

    // The program on `api`, its recorder listening to `input`, and the sine playing.
    void playSine(const QString& api, const QString& input) {
        const QString sine = sineFolder.filePath("sine.wav");
        ASSERT_TRUE(writeTestWave(sine, 48000, 1, 48000, [](long f, int) {
            return float(0.5 * std::sin(2 * std::numbers::pi * 1000.0 * f / 48000));
        }));
        settings->setValue("Audio", "Api", api);
        settings->setValue("Audio", "InputDevice", input);
        audio = std::make_unique<AudioEngine>(*settings);
        storeDevices(0, 0);
        build();
        program->start();
        MixerWaveChannel& pad = program->backends().audio->channels().channel(60);
        ASSERT_TRUE(pad.setFileName(sine));
        pad.setLooping(true);
        ASSERT_TRUE(pad.start());
    }
};
