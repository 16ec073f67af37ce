/*
 * These tests drive the audio setup dialog against a real audio engine and a settings store held
 * in memory. Each one builds the engine, opens the dialog on that engine and those settings,
 * changes the dialog's lists by their displayed text, and then reads what was stored and what the
 * engine now uses. OK writes the choices and restarts the engine, while Escape leaves both alone.
 * The latency label and the test tone depend on the running engine's rate. The tests that need a
 * sound server are skipped when that server is not available.
 */
#include "audio_setup/audio_setup_dialog.h"
#include "components/audio/audio_engine.h"
#include "components/audio/devices/offline_audio_device.h"
#include "components/servers/jack_probe.h"
#include "components/servers/pulse_probe.h"
#include "components/settings/memory_settings_store.h"
#include "support/sound_servers.h"

#include "support/capture_signals.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

struct AudioSetupDialogTest : ::testing::Test {
    MemorySettingsStore settings;
    QString stored(const char* key) const { return settings.value("Audio", key, "<none>"); }
};

QComboBox* List(const QDialog& dialog, const char* name) {
    return dialog.findChild<QComboBox*>(QLatin1String(name));
}

QString Latency(const QDialog& dialog) {
    return dialog.findChild<QLabel*>("lblLatency")->text();
}

void Choose(QComboBox* list, const QString& text) {
    const int index = list->findText(text);
    // A missing entry fails the test and returns only from this helper; the caller then goes on
    // with the list unchanged.
    ASSERT_GE(index, 0) << text;
    list->setCurrentIndex(index);
}

void ClickOk(const QDialog& dialog) {
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
}

}  // namespace

TEST_F(AudioSetupDialogTest, OkStoresTheChoiceAndRestartsTheEngineCancelDoesNeither) {
    settings.setValue("Audio", "Api", "None");
    // A period that is not in the list must still show as the current choice, as the first check
    // inside the block confirms.
    settings.setValue("Audio", "PeriodFrames", "300");  // set by hand, so not among the choices
    AudioEngine engine(settings);
    engine.start();
    const AudioOutputDevice* before = engine.outputDevice();
    {
        AudioSetupDialog dialog(engine, settings);
        dialog.show();
        EXPECT_EQ(List(dialog, "ComboPeriod")->currentText(), "300");
        Choose(List(dialog, "ComboAudioAPI"), "Automatic");
        Choose(List(dialog, "ComboPeriod"), "2048");
        // Escape closes the dialog without storing anything, so the period stays "300" and the
        // engine keeps the same output device object.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }
    EXPECT_EQ(stored("PeriodFrames"), "300");
    EXPECT_EQ(engine.outputDevice(), before);

    AudioSetupDialog dialog(engine, settings);
    dialog.show();
    // The Api stays "None" after the cancel, and under it the output device list is disabled.
    EXPECT_FALSE(List(dialog, "ComboAudioOUT")->isEnabled());
    Choose(List(dialog, "ComboPeriod"), "512");
    ClickOk(dialog);
    EXPECT_EQ(stored("Api"), "None");
    EXPECT_EQ(stored("PeriodFrames"), "512");
    ASSERT_TRUE(engine.isRunning());
    // After OK the engine runs again with the newly stored period.
    EXPECT_EQ(engine.outputDevice()->format().periodFrames, 512);
}

// The latency shown and the test tone both go by the engine's rate, here 44.1 kHz.
TEST_F(AudioSetupDialogTest, LatencyAndTheTestToneFollowTheRunningEngine) {
    auto owned = std::make_unique<OfflineAudioDevice>(AudioStreamFormat{44100, 256, 2});
    OfflineAudioDevice& device = *owned;
    AudioEngine engine(std::move(owned));
    ASSERT_TRUE(engine.start());
    AudioSetupDialog dialog(engine, settings);
    Choose(List(dialog, "ComboPeriod"), "2048");
    // 2048 frames divided by 44100 frames per second is 46.44 ms, shown as "46.4 ms".
    EXPECT_EQ(Latency(dialog), "46.4 ms");
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdTestAudio"), Qt::LeftButton);
    // 0.3 s of 440 Hz at half level on both sides, with 10 ms ramps at its ends, then silence.
    const ReadWave played{44100, 2, device.pull(80)};
    for (int side : {0, 1}) {
        // A 10 ms ramp is 441 frames and 0.3 s is 13230 frames, so the steady tone runs from frame
        // 441 to 13230 − 441 = 12789.
        EXPECT_LT(deviation(played, side, 0.5, 440, 441, 12789), 1e-4) << side;
        EXPECT_EQ(deviation(played, side, 0, 0, 13230, played.frames()), 0) << side;
    }
    // Playing the test tone stores nothing.
    EXPECT_EQ(stored("Api"), "<none>");
    engine.stop();  // a stopped engine has no rate: 48 kHz is assumed
    // The new dialog reads "5.3 ms", which matches 256 frames at 48000 per second (5.33 ms).
    EXPECT_EQ(Latency(AudioSetupDialog(engine, settings)), "5.3 ms");
}

TEST_F(AudioSetupDialogTest, JackOffersTheServersDevicesAndOkPlaysThroughIt) {
    REQUIRE_SOUND_SERVER(jackServerRunning(), "JACK");
    settings.setValue("Audio", "Api", "None");
    AudioEngine engine(settings);
    engine.start();
    AudioSetupDialog dialog(engine, settings);
    QComboBox* output = List(dialog, "ComboAudioOUT");
    Choose(List(dialog, "ComboAudioAPI"), "JACK");
    ASSERT_TRUE(output->isEnabled());
    // Entry 0 is the default, so index 1 is the first device that the server itself offers.
    ASSERT_GE(output->count(), 2);  // "Default" and the server's own
    const QString chosen = output->itemText(1);
    output->setCurrentIndex(1);
    ClickOk(dialog);

    EXPECT_EQ(stored("Api"), "JACK");
    EXPECT_EQ(stored("OutputDevice"), chosen);
    EXPECT_TRUE(engine.outputDescription().startsWith("JACK 48 kHz")) << engine.outputDescription();
}

TEST_F(AudioSetupDialogTest, PulseAudioListsTheServersDevicesAndTheLatencyItReports) {
    REQUIRE_SOUND_SERVER(pulseServerAnswers(), "PulseAudio");
    settings.setValue("Audio", "Api", "PulseAudio");
    AudioEngine engine(settings);
    ASSERT_TRUE(engine.start());
    AudioSetupDialog dialog(engine, settings);
    // An index of at least 1 means the device is listed after the first, default entry.
    EXPECT_GE(List(dialog, "ComboAudioOUT")->findText("Null Output"), 1);
    EXPECT_GE(List(dialog, "ComboAudioIN")->findText("Monitor of Null Output"), 1);
    EXPECT_TRUE(Latency(dialog).contains("the server reports")) << Latency(dialog);
}
