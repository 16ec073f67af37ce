/*
 * Checks that values set through the store are read back as the same text from a fresh store on
 * the same file, each under the group it was set in.
 */
#include "components/settings/qsettings_store.h"

TEST(QSettingsStoreTest, ValuesSurviveARestartAsTextInTheirGroups) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    {
        QSettingsStore store(file);
        // A missing key gives back the default passed in.
        EXPECT_EQ(store.value("Defaults", "MidiVelocity", "127"), "127") << "missing: the default";
        store.setValue("MIDI", "MIDI_OutputName", "Synth: Port 1");
        store.setValue("Defaults", "MidiVelocity", "abc");
    }
    QSettingsStore reopened(file);
    EXPECT_EQ(reopened.value("MIDI", "MIDI_OutputName"), "Synth: Port 1");
    EXPECT_EQ(reopened.value("Defaults", "MidiVelocity", "127"), "abc");
    EXPECT_FALSE(reopened.contains("Defaults", "MIDI_OutputName"));
}
