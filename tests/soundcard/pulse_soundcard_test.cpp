// The soundcard's lines through the private PulseAudio server the tests run (a null sink and a
// null source), checked with the server's own tool, pactl.
#include "components/soundcard_mixer/alsa_soundcard_mixer.h"
#include "components/soundcard_mixer/pulse_soundcard_mixer.h"
#include "components/widgets/fader.h"
#include "soundcard/soundcard_volumes_dialog.h"
#include "support/sound_servers.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QSlider>

#include <cmath>

namespace {

// Runs pactl and returns what it printed to standard output, waiting at most 5 s. The exit status
// and error output are not checked.
QByteArray Pactl(const QStringList& arguments) {
    QProcess process;
    process.start("pactl", arguments);
    process.waitForFinished(5000);
    return process.readAllStandardOutput();
}

// The null sink as pactl lists it.
QJsonObject Sink() {
    const QJsonArray sinks =
        QJsonDocument::fromJson(Pactl({"--format=json", "list", "sinks"})).array();
    for (const QJsonValue& sink : sinks) {
        // If the sink is not listed, an empty object is returned, and the fields read from it come
        // out as 0 or false.
        if (sink["name"].toString() == "oq_null_sink") return sink.toObject();
    }
    return {};
}

int SideVolume(const QJsonObject& sink, const char* side) {
    // Reads the raw server volume of one channel, for example "front-left"; it is 0 when the key
    // is missing.
    return sink["volume"][side]["value"].toInt();
}

struct PulseSoundcardTest : ::testing::Test {
    PulseSoundcardMixer mixer;
    QPointer<SoundcardVolumesDialog> dialog;

    void SetUp() override {
        REQUIRE_SOUND_SERVER(qEnvironmentVariableIsSet("OQ_PULSE_AVAILABLE"), "PulseAudio");
        // 65536 is the server's full volume. Resetting volume and mute makes each test start from
        // the same sink state.
        Pactl({"set-sink-volume", "oq_null_sink", "65536"});
        Pactl({"set-sink-mute", "oq_null_sink", "0"});
        ASSERT_TRUE(mixer.open());
        // The mixer fills its lines asynchronously. Recording must list at least the null source
        // and the sink's monitor before the dialog is built.
        ASSERT_TRUE(QTest::qWaitFor([this] { return mixer.RecordingLineCount() >= 2; }, 5000));
        dialog = new SoundcardVolumesDialog(mixer, nullptr);
        dialog->show();
        SelectLine("Null Output");
    }
    // The sink goes back as it was: the tests after these play into it at its full volume.
    void TearDown() override {
        // QPointer yields null if the dialog is already gone, and deleting null does nothing.
        delete dialog.data();
        // Without the server there is nothing to reset.
        if (!qEnvironmentVariableIsSet("OQ_PULSE_AVAILABLE")) return;
        Pactl({"set-sink-volume", "oq_null_sink", "65536"});
        Pactl({"set-sink-mute", "oq_null_sink", "0"});
    }
    void SelectLine(const QString& name) {
        // Matches the exact text and requires exactly one hit, so a duplicate line name fails the
        // test instead of picking one at random.
        const auto found = dialog->lstLines->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        dialog->lstLines->setCurrentItem(found[0]);
    }
};

}  // namespace

TEST_F(PulseSoundcardTest, ListsShowTheServersLinesAndTheDialogsSettingsReachIt) {
    dialog->optRecording->click();
    const int count = dialog->lstLines->count();
    ASSERT_GE(count, 2);
    EXPECT_EQ(dialog->lstLines->item(0)->text(), "Null Input");
    EXPECT_EQ(dialog->lstLines->item(count - 1)->text(), "Monitor of Null Output");
    dialog->optPlayback->click();
    SelectLine("Null Output");

    dialog->SoundcardControl->setValue(50);
    // With balance -50 the right side gets half of the left. The fader's 32768 of 65535, scaled to
    // the server's 65536, gives 32769 on the left and 16384 on the right.
    dialog->sldBalance->setValue(-50);
    // On the box itself: beside its caption a check box takes no clicks.
    QTest::mouseClick(dialog->chkMute, Qt::LeftButton, {},
                      QPoint(6, dialog->chkMute->height() / 2));
    EXPECT_TRUE(QTest::qWaitFor([] { return Sink()["mute"].toBool(); }, 3000));
    const QJsonObject sink = Sink();
    EXPECT_EQ(SideVolume(sink, "front-left"), 32769) << "50 % is 32768 of 65535";
    EXPECT_EQ(SideVolume(sink, "front-right"), 16384);
    EXPECT_NEAR(sink["balance"].toDouble(), -0.5, 0.001);
    EXPECT_EQ(dialog->lblCurrentVolume->text(), "32768");
}

TEST_F(PulseSoundcardTest, ChangesMadeElsewhereReachTheDialog) {
    // Left 20000, right 10000. The louder side sets the volume figure, and a right side at half of
    // the left reads as balance -50.
    Pactl({"set-sink-volume", "oq_null_sink", "20000", "10000"});
    Pactl({"set-sink-mute", "oq_null_sink", "1"});
    EXPECT_TRUE(QTest::qWaitFor([this] { return dialog->chkMute->isChecked(); }, 3000));
    EXPECT_EQ(dialog->lblCurrentVolume->text(), "19999") << "20000 of the server's 65536";
    EXPECT_EQ(dialog->sldBalance->value(), -50);

    // A line that comes and goes.
    const QString module = Pactl({"load-module", "module-null-sink", "sink_name=oq_extra_sink",
                                  "sink_properties=device.description=Extra"})
                               .trimmed();
    // The playback list gains the new sink, but the selection must stay on Null Output.
    EXPECT_TRUE(QTest::qWaitFor([this] { return dialog->lstLines->count() == 2; }, 3000));
    EXPECT_EQ(dialog->lstLines->currentItem()->text(), "Null Output");
    Pactl({"unload-module", module});
    EXPECT_TRUE(QTest::qWaitFor([this] { return dialog->lstLines->count() == 1; }, 3000));
}

// The ALSA mixer where no server runs, here over the server's ALSA plugin: its "Master" is
// the default sink.
TEST_F(PulseSoundcardTest, AlsaMixerSetsAndFollowsTheCardsLines) {
    AlsaSoundcardMixer alsa;
    ASSERT_TRUE(alsa.open("pulse")) << alsa.problem().toStdString();
    ASSERT_EQ(alsa.PlaybackLineName(0), "Master");
    const quint32 master = alsa.PlaybackLineId(0);
    alsa.setCurrentLineId(master);
    // Balance 50 keeps the right side at 32768 and halves the left to 16384. The tolerance of 2
    // allows for rounding between ALSA's scale and the server's.
    alsa.SetLineControl(master, 32768);
    alsa.SetLineBalance(master, 50);
    // Waiting for the left side to drop below 20000 shows that the change has reached the server.
    EXPECT_TRUE(QTest::qWaitFor([] { return SideVolume(Sink(), "front-left") < 20000; }, 3000));
    EXPECT_NEAR(SideVolume(Sink(), "front-right"), 32768, 2);
    EXPECT_NEAR(SideVolume(Sink(), "front-left"), 16384, 2);

    // Setting both sides equally from outside must show up in the ALSA mixer, and equal sides give
    // balance 0.
    Pactl({"set-sink-volume", "oq_null_sink", "8192"});
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return std::abs(alsa.GetLineControl(master, alsa.kVolumeControl) - 8192) < 3; },
        3000));
    EXPECT_EQ(alsa.GetLineBalance(master), 0);
}
