#include "midi_fixture.h"
#include "support/jack_peer.h"
#include "support/sound_servers.h"

#include "components/midi/rtmidi_input_port.h"
#include "components/midi/rtmidi_output_port.h"
#include "components/settings/memory_settings_store.h"
#include "components/settings/qsettings_store.h"
#include "midi/midi_setup_dialog.h"
#include "midi/startup_device_check.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <memory>

namespace {

const ShortMessage kTestNoteOn{144, 60, 100};
const ShortMessage kTestNoteOff{144, 60, 0};

// Remembers each key written with its value, in the order written.
struct RecordingSettingsStore : MemorySettingsStore {
    QStringList written;
    void setValue(const QString& group, const QString& key, const QString& text) override {
        written.append(group + u'/' + key + u'=' + text);
        MemorySettingsStore::setValue(group, key, text);
    }
};

QComboBox* List(const QDialog& dialog, const char* name) {
    return dialog.findChild<QComboBox*>(QLatin1String(name));
}

QPushButton* button(const QDialog& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

void Choose(QComboBox* list, const char* text) {
    list->setCurrentIndex(list->findText(QLatin1String(text)));
}

QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items.append(list->itemText(i));
    return items;
}

struct MidiSetupDialogTest : MidiTest {
    RecordingSettingsStore settings;

    void SetUp() override {
        midiIn.setDeviceNames({QStringLiteral("Keys")});
        midiOut.setDeviceNames({QStringLiteral("Synth"), QStringLiteral("Drums")});
    }
    std::unique_ptr<MidiSetupDialog> show() {
        auto dialog = std::make_unique<MidiSetupDialog>(setup, settings);
        dialog->show();
        return dialog;
    }
    QString Stored(const char* key) const {
        return settings.value(QStringLiteral("MIDI"), QLatin1String(key));
    }
};

}  // namespace

TEST_F(MidiSetupDialogTest, ListsTheDevicesByNameAndStoresTheChosenNameWhole) {
    setup.devices().MidiOutDevice = 1;
    setup.devices().MidiDeviceNamesLength = 99;  // from an earlier check
    auto dialog = show();
    EXPECT_EQ(Items(List(*dialog, "ComboMIDIIN")), QStringList{"Keys"});
    EXPECT_EQ(Items(List(*dialog, "ComboMIDIOUT")), (QStringList{"Synth", "Drums"}));
    EXPECT_EQ(List(*dialog, "ComboMIDIOUT")->currentIndex(), 1);
    EXPECT_EQ(setup.devices().MidiDeviceNamesLength, 14);

    // A stored device that no longer exists offers the first one; an empty list selects none.
    // Long names show whole; one wider than the screen is elided in the middle but stored whole.
    const QString longName =
        QStringLiteral("FLUID Synth (qsynth):Synth input port (qsynth:0) 128:0");
    const QString tooLong = QStringLiteral("Start ") + QString(400, u'x') + QStringLiteral(" End");
    setup.devices().MidiOutDevice = 5;
    midiIn.setDeviceNames({});
    midiOut.setDeviceNames({longName, tooLong});
    auto again = show();
    QComboBox* outList = List(*again, "ComboMIDIOUT");
    EXPECT_EQ(outList->currentIndex(), 0);
    EXPECT_EQ(List(*again, "ComboMIDIIN")->currentIndex(), -1);
    EXPECT_FALSE(setup.devices().MidiInAvailable);
    EXPECT_GT(outList->width(), again->fontMetrics().horizontalAdvance(longName));
    EXPECT_LE(again->width(), again->screen()->availableGeometry().width());
    const QString shown = outList->itemText(1);
    EXPECT_TRUE(shown != tooLong && shown.startsWith("Start x") && shown.endsWith("x End"));
    EXPECT_EQ(outList->itemData(1, Qt::ToolTipRole).toString(), tooLong);
    outList->setCurrentIndex(1);
    QTest::mouseClick(button(*again, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(Stored("MIDI_OutputName"), tooLong);
    // Without an In device OK stores -1 and says so; the Out port still opens.
    EXPECT_EQ(Stored("MIDI_Input"), "-1");
    EXPECT_EQ(statusTexts, QStringList{"No avaliable Midi In Devices detected"});
    EXPECT_EQ(midiOut.deviceIndex(), 1);
}

TEST_F(MidiSetupDialogTest, ListsFollowDevicesThatComeAndGoKeepingTheSelectionByName) {
    auto dialog = show();
    Choose(List(*dialog, "ComboMIDIOUT"), "Drums");
    midiOut.setDeviceNames(
        {QStringLiteral("Organ"), QStringLiteral("Synth"), QStringLiteral("Drums")});
    midiIn.setDeviceNames({});
    dialog->refreshLists();
    EXPECT_EQ(Items(List(*dialog, "ComboMIDIOUT")), (QStringList{"Organ", "Synth", "Drums"}));
    EXPECT_EQ(List(*dialog, "ComboMIDIOUT")->currentText(), "Drums");
    EXPECT_EQ(List(*dialog, "ComboMIDIIN")->count(), 0);
    EXPECT_EQ(setup.devices().MidiDeviceNamesLength, 15) << "OK stores these lists' fingerprint";
}

TEST_F(MidiSetupDialogTest, OkStoresTheKeysInOrderAndOpensBothPorts) {
    auto dialog = show();
    List(*dialog, "ComboMIDIOUT")->setCurrentIndex(1);
    QTest::mouseClick(button(*dialog, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(
        settings.written,
        (QStringList{"MIDI/MIDI_Output=1", "MIDI/MIDI_Input=0", "MIDI/MIDI_OutputName=Drums",
                     "MIDI/MIDI_InputName=Keys", "MIDI/MIDI_Error_Check=14", "MIDI/MIDI_System="}));
    EXPECT_EQ(setup.devices().MidiOutDevice, 1);
    EXPECT_EQ(midiIn.deviceIndex(), 0);
    EXPECT_EQ(midiOut.deviceIndex(), 1);
}

TEST_F(MidiSetupDialogTest, CancelEscapeAndCloseBoxStoreNothingAndGiveTheOutPortBack) {
    const std::function<void(MidiSetupDialog&)> waysOut[] = {
        [](MidiSetupDialog& d) { QTest::mouseClick(button(d, "cmdCancel"), Qt::LeftButton); },
        [](MidiSetupDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](MidiSetupDialog& d) { d.close(); },
    };
    for (const auto& leave : waysOut) {
        ASSERT_TRUE(midiOut.open(0));
        auto dialog = show();
        List(*dialog, "ComboMIDIOUT")->setCurrentIndex(1);
        QTest::mouseClick(button(*dialog, "cmdTestMidi"), Qt::LeftButton);
        leave(*dialog);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(midiOut.deviceIndex(), 0);
    }
    EXPECT_EQ(setup.devices().MidiOutDevice, 0);

    // Escape while the note still sounds ends it before the port goes back.
    midiOut.sent.clear();
    auto dialog = show();
    List(*dialog, "ComboMIDIOUT")->setCurrentIndex(1);
    QTest::mousePress(button(*dialog, "cmdTestMidi"), Qt::LeftButton);
    EXPECT_EQ(midiOut.deviceIndex(), 1);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(midiOut.sent, (std::vector<ShortMessage>{kTestNoteOn, kTestNoteOff}));
    EXPECT_EQ(midiOut.deviceIndex(), 0);

    // A port that was closed stays closed. The next showing loads the devices afresh and hides
    // again the explanations that More Info uncovered.
    midiOut.close();
    midiOut.setDeviceNames({QStringLiteral("Other")});
    dialog->show();
    EXPECT_EQ(Items(List(*dialog, "ComboMIDIOUT")), QStringList{"Other"});
    const QLabel* info = dialog->findChild<QLabel*>(QStringLiteral("lblinfo4"));
    const int heightBefore = dialog->height();
    QTest::mouseClick(button(*dialog, "cmdMoreInfo"), Qt::LeftButton);
    EXPECT_TRUE(info->isVisible() && dialog->height() > heightBefore);
    QTest::mouseClick(button(*dialog, "cmdTestMidi"), Qt::LeftButton);
    QTest::mouseClick(button(*dialog, "cmdCancel"), Qt::LeftButton);
    EXPECT_FALSE(midiOut.isOpen());
    EXPECT_TRUE(settings.written.isEmpty());
    dialog->show();
    EXPECT_FALSE(info->isVisible());
    EXPECT_EQ(dialog->height(), heightBefore);
}

TEST_F(MidiSetupDialogTest, AnotherMidiSystemClosesThePortsAndCancelTakesThemBack) {
    ASSERT_TRUE(midiIn.open(0) && midiOut.open(1));
    auto dialog = show();
    QComboBox* system = List(*dialog, "ComboMIDISystem");
    Choose(system, "JACK");
    EXPECT_EQ(setup.midiSystem(), MidiSystem::Jack);
    EXPECT_FALSE(midiIn.isOpen() || midiOut.isOpen());
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(setup.midiSystem(), MidiSystem::Automatic);
    EXPECT_EQ(midiIn.deviceIndex(), 0);
    EXPECT_EQ(midiOut.deviceIndex(), 1);

    dialog->show();
    EXPECT_EQ(system->currentText(), "Automatic");
}

namespace {

// The program's RtMidi ports on the running JACK server, a peer to play to and from, and a
// second program whose ports must show as well.
struct JackMidiSetupDialogTest : MidiTest {
    QTemporaryDir folder;
    std::unique_ptr<JackPeer> peer;
    std::unique_ptr<RtMidiIn> bystander;
    std::unique_ptr<RtMidiOut> bystanderOut;

    void SetUp() override {
        REQUIRE_JACK_SERVER();
        peer = std::make_unique<JackPeer>();
        const std::string name =
            "oq-test-bystander-" + std::to_string(QCoreApplication::applicationPid());
        bystander = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, name);
        bystander->openVirtualPort("listens");
        bystanderOut = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, name + "-out");
        bystanderOut->openVirtualPort("plays");
    }
    QString SettingsFile() const { return folder.filePath(QStringLiteral("settings.ini")); }
};

}  // namespace

TEST_F(JackMidiSetupDialogTest, ChosenPortsHearTheTestNoteAndOpenAgainAtTheNextStart) {
    RtMidiInputPort jackIn;
    RtMidiOutputPort jackOut;
    MidiSetup jackSetup{context, jackIn, jackOut, events};
    {
        QSettingsStore store(SettingsFile());
        MidiSetupDialog dialog(jackSetup, store);
        dialog.show();
        QComboBox* outList = List(dialog, "ComboMIDIOUT");
        QComboBox* inList = List(dialog, "ComboMIDIIN");
        // Automatic takes the running JACK server; the ALSA sequencer does not list its ports.
        EXPECT_EQ(dialog.findChild<QLabel*>("lblMIDISystemNote")->text(), "Uses JACK now");
        if (!QFile::exists(QStringLiteral("/dev/snd/seq"))) {
            Choose(List(dialog, "ComboMIDISystem"), "ALSA");
            EXPECT_EQ(outList->count(), 0);
        }
        Choose(List(dialog, "ComboMIDISystem"), "JACK");
        const QStringList outs = Items(outList);
        const QStringList ins = Items(inList);
        ASSERT_TRUE(outs.contains(peer->listeningPort())) << outs.join(", ");
        ASSERT_EQ(outs.filter(QStringLiteral("oq-test-bystander-")).size(), 1) << outs.join(", ");
        ASSERT_TRUE(ins.contains(peer->playingPort())) << ins.join(", ");
        ASSERT_EQ(ins.filter(QStringLiteral("oq-test-bystander-")).size(), 1) << ins.join(", ");

        outList->setCurrentIndex(static_cast<int>(outs.indexOf(peer->listeningPort())));
        inList->setCurrentIndex(static_cast<int>(ins.indexOf(peer->playingPort())));
        QPushButton* test = button(dialog, "cmdTestMidi");
        QTest::mousePress(test, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !peer->received().empty(); }));
        EXPECT_EQ(peer->received(), std::vector<ShortMessage>{kTestNoteOn});
        QTest::mouseRelease(test, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return peer->received().size() >= 2; }));
        EXPECT_EQ(peer->received(), (std::vector<ShortMessage>{kTestNoteOn, kTestNoteOff}));
        EXPECT_FALSE(jackOut.isOpen());
        std::vector<unsigned char> strayMessage;
        bystander->getMessage(&strayMessage);
        EXPECT_TRUE(strayMessage.empty());

        // What OK stores is checked by the next start below.
        QTest::mouseClick(button(dialog, "cmdOK"), Qt::LeftButton);
        EXPECT_TRUE(jackIn.isOpen() && jackOut.isOpen());
        EXPECT_TRUE(statusTexts.isEmpty()) << statusTexts.join(", ");
    }
    jackSetup.CloseMidiInPort();
    jackSetup.CloseMidiOutPort();

    // The next start: new ports, the same settings file, no question asked.
    Context restarted;
    RtMidiInputPort newIn;
    RtMidiOutputPort newOut;
    MidiSetup newSetup{restarted, newIn, newOut, events};
    QSettingsStore store(SettingsFile());
    ScriptedPrompts startPrompts;
    EXPECT_EQ(runStartupMidiCheck(newSetup, store, startPrompts, {}),
              StartupMidiOutcome::PortsOpened);
    EXPECT_TRUE(startPrompts.shownMessages.isEmpty());
    EXPECT_EQ(newOut.deviceNames().value(newOut.deviceIndex()), peer->listeningPort());
    EXPECT_EQ(newIn.deviceNames().value(newIn.deviceIndex()), peer->playingPort());
    peer->send({144, 61, 1});
    EXPECT_TRUE(QTest::qWaitFor([&] { return newIn.queueLength() > 0; }));
}
