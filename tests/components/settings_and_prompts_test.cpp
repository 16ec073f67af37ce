/*
 * Checks two things: settings written through the store come back as the same text after the file
 * is reopened, each under its own group, and description|pattern file filters become Qt filter
 * strings.
 */
#include "components/prompts/qt_prompts.h"
#include "components/settings/qsettings_store.h"

TEST(QSettingsStoreTest, ValuesSurviveARestartAsTextInTheirGroups) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    {
        // The block ends this store's life before the same file is opened again, so the reopened
        // store sees only what reached the file.
        QSettingsStore store(file);
        EXPECT_EQ(store.value("Defaults", "MidiVelocity", "127"), "127") << "missing: the default";
        store.setValue("MIDI", "MIDI_OutputName", "Synth: Port 1");
        store.setValue("Defaults", "MidiVelocity", "abc");
    }
    QSettingsStore reopened(file);
    EXPECT_EQ(reopened.value("MIDI", "MIDI_OutputName"), "Synth: Port 1");
    EXPECT_EQ(reopened.value("Defaults", "MidiVelocity", "127"), "abc");
    // A key set in one group is not found under another.
    EXPECT_FALSE(reopened.contains("Defaults", "MIDI_OutputName"));
}

TEST(QtPromptsTest, FiltersBecomeQtFilters) {
    EXPECT_EQ(QtPrompts::qtFilter("Setup files (*.set) |*.set"), "Setup files (*.set)");
    EXPECT_EQ(QtPrompts::qtFilter("Wave|*.wav|MP3 files (*.mp3)|*.mp3"),
              "Wave (*.wav);;MP3 files (*.mp3)");
    EXPECT_EQ(QtPrompts::qtFilter("Audio Files(*.wav;*.mp3)|*.wav;*.mp3"),
              "Audio Files(*.wav *.mp3)");
}
