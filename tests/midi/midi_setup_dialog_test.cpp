#include "midi_fixture.h"
#include "support/jack_peer.h"
#include "support/sound_servers.h"

#include "components/midi/rtmidi_input_port.h"
#include "components/midi/rtmidi_output_port.h"
#include "components/settings/memory_settings_store.h"
#include "midi/midi_setup_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace {

const ShortMessage kTestNoteOn{144, 60, 100};
const ShortMessage kTestNoteOff{144, 60, 0};

QComboBox* List(const QDialog& dialog, const char* name) {
    return dialog.findChild<QComboBox*>(QLatin1String(name));
}

QPushButton* button(const QDialog& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items.append(list->itemText(i));
    return items;
}

struct MidiSetupDialogTest : MidiTest {
    MemorySettingsStore settings;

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
    EXPECT_EQ(Items(List(*dialog, "ComboMIDIOUT")), (QStringList{"Synth", "Drums"}));
    QTest::mouseClick(button(*dialog, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(Stored("MIDI_Output"), "1");
    EXPECT_EQ(Stored("MIDI_InputName"), "Keys");
    EXPECT_EQ(Stored("MIDI_Error_Check"), "14");
    EXPECT_EQ(midiIn.deviceIndex(), 0);
    EXPECT_EQ(midiOut.deviceIndex(), 1);

    // A stored device that no longer exists offers the first one; an empty list selects none.
    // A name wider than the screen, shown elided, is offered whole as a tip and stored whole.
    const QString tooLong = QStringLiteral("Start ") + QString(400, u'x') + QStringLiteral(" End");
    setup.devices().MidiOutDevice = 5;
    midiIn.setDeviceNames({});
    midiOut.setDeviceNames({QStringLiteral("Synth"), tooLong});
    auto again = show();
    QComboBox* outList = List(*again, "ComboMIDIOUT");
    EXPECT_EQ(outList->currentIndex(), 0);
    EXPECT_EQ(outList->itemData(1, Qt::ToolTipRole).toString(), tooLong);
    outList->setCurrentIndex(1);
    QTest::mouseClick(button(*again, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(Stored("MIDI_OutputName"), tooLong);
    // Without an In device OK stores -1 and says so; the Out port still opens.
    EXPECT_EQ(Stored("MIDI_Input"), "-1");
    EXPECT_EQ(statusTexts, QStringList{"No avaliable Midi In Devices detected"});
    EXPECT_EQ(midiOut.deviceIndex(), 1);
}

// Another MIDI system closes the ports, and Cancel takes them back and stores nothing; Escape
// (as the close box, through QDialog) while the test note still sounds ends it before the Out
// port goes back.
TEST_F(MidiSetupDialogTest, CancelAndEscapeStoreNothingAndGiveThePortsBack) {
    ASSERT_TRUE(midiIn.open(0) && midiOut.open(1));
    auto dialog = show();
    QComboBox* system = List(*dialog, "ComboMIDISystem");
    system->setCurrentIndex(system->findText(QStringLiteral("JACK")));
    EXPECT_EQ(setup.midiSystem(), MidiSystem::Jack);
    EXPECT_FALSE(midiIn.isOpen() || midiOut.isOpen());
    QTest::mouseClick(button(*dialog, "cmdCancel"), Qt::LeftButton);
    EXPECT_EQ(setup.midiSystem(), MidiSystem::Automatic);
    EXPECT_EQ(midiIn.deviceIndex(), 0);
    EXPECT_EQ(midiOut.deviceIndex(), 1);

    dialog->show();
    List(*dialog, "ComboMIDIOUT")->setCurrentIndex(0);
    QTest::mousePress(button(*dialog, "cmdTestMidi"), Qt::LeftButton);
    EXPECT_EQ(midiOut.deviceIndex(), 0);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(midiOut.sent, (std::vector<ShortMessage>{kTestNoteOn, kTestNoteOff}));
    EXPECT_EQ(midiOut.deviceIndex(), 1);
    EXPECT_FALSE(settings.contains(QStringLiteral("MIDI"), QStringLiteral("MIDI_Output")));
}

using JackMidiSetupDialogTest = MidiTest;

// The program's RtMidi ports on the running JACK server and a peer to play to and from. That
// other programs' ports show and ours do not is checked in RtMidiBackend and JackMidiTest; that
// what OK stores opens these ports again at the next start, without a question, in
// ProgramEndToEnd, which starts the whole program on stored JACK devices.
TEST_F(JackMidiSetupDialogTest, ChosenPortsHearTheTestNoteAndOpenOnOk) {
    REQUIRE_JACK_SERVER();
    JackPeer peer;
    RtMidiInputPort jackIn;
    RtMidiOutputPort jackOut;
    MidiSetup jackSetup{context, jackIn, jackOut, events};
    MemorySettingsStore store;
    MidiSetupDialog dialog(jackSetup, store);
    dialog.show();
    QComboBox* outList = List(dialog, "ComboMIDIOUT");
    QComboBox* inList = List(dialog, "ComboMIDIIN");
    // Automatic takes the running JACK server.
    EXPECT_EQ(dialog.findChild<QLabel*>("lblMIDISystemNote")->text(), "Uses JACK now");
    const QStringList outs = Items(outList);
    const QStringList ins = Items(inList);
    ASSERT_TRUE(outs.contains(peer.listeningPort())) << outs.join(", ");
    ASSERT_TRUE(ins.contains(peer.playingPort())) << ins.join(", ");

    outList->setCurrentIndex(static_cast<int>(outs.indexOf(peer.listeningPort())));
    inList->setCurrentIndex(static_cast<int>(ins.indexOf(peer.playingPort())));
    QTest::mouseClick(button(dialog, "cmdTestMidi"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer.received().size() >= 2; }));
    EXPECT_EQ(peer.received(), (std::vector<ShortMessage>{kTestNoteOn, kTestNoteOff}));
    EXPECT_FALSE(jackOut.isOpen());

    QTest::mouseClick(button(dialog, "cmdOK"), Qt::LeftButton);
    EXPECT_TRUE(statusTexts.isEmpty()) << statusTexts.join(", ");
    EXPECT_EQ(jackOut.deviceNames().value(jackOut.deviceIndex()), peer.listeningPort());
    EXPECT_EQ(jackIn.deviceNames().value(jackIn.deviceIndex()), peer.playingPort());
}
