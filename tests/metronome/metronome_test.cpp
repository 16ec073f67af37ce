// The metronome's frame on the real main window, beating into the loopback MIDI Out port.
#include "support/menu_entry.h"
#include "support/program_fixture.h"

#include "components/widgets/level_meter.h"
#include "components/widgets/lever_switch.h"
#include "metronome/metronome.h"
#include "metronome/metronome_panel.h"
#include "metronome/metronome_subsystem.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>

namespace {

struct MetronomeTest : ProgramTest {
    MetronomePanel* panel = nullptr;
    Metronome* metronome = nullptr;

    void SetUp() override {
        storeDevices(0, 0);
        build();
        program->start();
        panel = program->window().findChild<MetronomePanel*>();
        metronome = &program->subsystem<MetronomeSubsystem>().metronome();
        ASSERT_TRUE(panel && metronome);
        program->window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->window()));
    }
    // The beat that lights the indicator next.
    ShortMessage NextBeat() {
        QSignalSpy flash(metronome, &Metronome::indicatorLit);
        EXPECT_TRUE(QTest::qWaitFor([&] { return flash.contains(QVariantList{true}); }, 1000));
        EXPECT_FLOAT_EQ(panel->MetronomeIndicator->level(), 1.0f);
        return midiOut->sent.empty() ? ShortMessage{} : midiOut->sent.back();
    }
};

// F12 starts and stops the metronome with the switch and the check mark following. Sound off
// beats silently, and sound on reads the stored velocity afresh.
TEST_F(MetronomeTest, F12AndTheSwitchStartAndStopItAndSoundOffBeatsSilently) {
    MainWindow& window = program->window();
    panel->spinMetronomeValue->setValue(250);
    QTest::keyClick(&window, Qt::Key_F12);
    EXPECT_EQ(panel->switchMetronome->position(), 1);
    EXPECT_TRUE(MenuEntry(window, "mnuMetronome")->isChecked());
    EXPECT_EQ(NextBeat(), (ShortMessage{153, 37, 120}));
    settings->setValue("Defaults", "DefaultMetronomeVelocity", "99");

    panel->cmdMetronomeSound->click();  // up: off
    EXPECT_EQ(settings->value("Defaults", "MetronomeSound"), "False");
    EXPECT_EQ(NextBeat(), (ShortMessage{153, 37, 0}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->MetronomeIndicator->level() == 0.0f; }, 200))
        << "the flash ends before the next beat";

    panel->cmdMetronomeSound->click();  // down: on
    EXPECT_EQ(settings->value("Defaults", "MetronomeSound"), "True");
    EXPECT_EQ(NextBeat(), (ShortMessage{153, 37, 99}));
    QTest::keyClick(&window, Qt::Key_F12);
    EXPECT_FALSE(metronome->running());
    EXPECT_EQ(panel->switchMetronome->position(), 0);
    EXPECT_FALSE(MenuEntry(window, "mnuMetronome")->isChecked());
    panel->switchMetronome->setPosition(1);
    EXPECT_TRUE(metronome->running() && MenuEntry(window, "mnuMetronome")->isChecked());
    panel->switchMetronome->setPosition(0);
}

// Link is off until switched on, then shows its peers and shares the tempo both ways. The tempo
// sets the interval, the status text and the tip, and alone starts nothing.
TEST_F(MetronomeTest, LinkSharesTheTempoOnceSwitchedOnAndTheTempoSetsTheInterval) {
    EXPECT_FALSE(link->isEnabled());
    panel->cmdMetronomeLink->click();
    EXPECT_TRUE(link->isEnabled());
    EXPECT_EQ(settings->value("Defaults", "MetronomeLink"), "True");
    link->setPeers(2);
    EXPECT_EQ(program->window().statusBar()->currentMessage(), "Link: 2 peers, 120.00 BPM");
    EXPECT_EQ(panel->lblLinkPeers->text(), "2");

    // The tempo control shows the session's tempo as far as it can, and showing it does not
    // round the session's own.
    const struct {
        double session;
        int shown;
    } sessions[] = {{133.3, 133}, {300, 250}, {20.4, 20}};
    for (const auto& c : sessions) {
        link->peerSetsTempo(c.session);
        EXPECT_EQ(panel->spinMetronomeValue->value(), c.shown) << c.session;
        EXPECT_DOUBLE_EQ(link->tempo(), c.session);
    }
    link->setPeers(1);
    EXPECT_EQ(panel->lblLinkPeers->toolTip(), "Link: 1 peer, 20.40 BPM");

    panel->cmdMetronomeLink->click();
    EXPECT_FALSE(link->isEnabled());
    EXPECT_EQ(settings->value("Defaults", "MetronomeLink"), "False");
    EXPECT_EQ(panel->lblLinkPeers->text(), "");
    panel->cmdMidiClock->click();
    EXPECT_EQ(settings->value("Defaults", "MetronomeMidiClock"), "True");

    // Without Link: the tempo alone, which starts nothing.
    const struct {
        int tempo, shown, intervalMs;
    } cases[] = {{70, 70, 857}, {20, 20, 3000}, {5, 20, 3000}, {250, 250, 240}, {300, 250, 240}};
    for (const auto& c : cases) {
        panel->spinMetronomeValue->setValue(c.tempo);
        const QString text = QString("Metronome Speed = %1 beats per minute").arg(c.shown);
        EXPECT_EQ(metronome->interval().count(), c.intervalMs) << c.tempo;
        EXPECT_EQ(panel->spinMetronomeValue->toolTip(), text);
        EXPECT_EQ(program->window().statusBar()->currentMessage(), text);
    }
    EXPECT_FALSE(metronome->running());  // a tempo alone starts nothing
    EXPECT_TRUE(midiOut->sent.empty() || midiOut->sent.back().status != 153);
}

}  // namespace
