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

TEST_F(MetronomeTest, TheTempoSetsTheIntervalTheStatusTextAndTheTip) {
    const struct {
        int tempo, shown, intervalMs;
    } cases[] = {{70, 70, 857},   {20, 20, 3000},  {250, 250, 240},
                 {120, 120, 500}, {300, 250, 240}, {5, 20, 3000}};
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

TEST_F(MetronomeTest, F12StartsAndStopsWithTheSwitchAndTheCheckMarkFollowing) {
    MainWindow& window = program->window();
    for (bool running : {true, false}) {
        QTest::keyClick(&window, Qt::Key_F12);
        EXPECT_EQ(metronome->running(), running);
        EXPECT_EQ(panel->switchMetronome->position(), running ? 1 : 0);
        EXPECT_EQ(MenuEntry(window, "mnuMetronome")->isChecked(), running);
    }
    panel->switchMetronome->setPosition(1);
    EXPECT_TRUE(metronome->running() && MenuEntry(window, "mnuMetronome")->isChecked());
}

TEST_F(MetronomeTest, SoundOffBeatsSilentlyAndSoundOnReadsTheStoredVelocityAfresh) {
    panel->spinMetronomeValue->setValue(250);
    panel->switchMetronome->setPosition(1);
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
    panel->switchMetronome->setPosition(0);
}

TEST_F(MetronomeTest, LinkIsOffUntilSwitchedOnThenShowsItsPeersAndSharesTheTempoBothWays) {
    EXPECT_FALSE(link->isEnabled());
    EXPECT_FALSE(panel->cmdMetronomeLink->isChecked());
    panel->cmdMetronomeLink->click();
    EXPECT_TRUE(link->isEnabled());
    EXPECT_EQ(settings->value("Defaults", "MetronomeLink"), "True");
    link->setPeers(2);
    const QString text = "Link: 2 peers, 120.00 BPM";
    EXPECT_EQ(program->window().statusBar()->currentMessage(), text);
    EXPECT_EQ(panel->cmdMetronomeLink->toolTip(), text);
    EXPECT_EQ(panel->lblLinkPeers->text(), "2");

    // The tempo control shows the session's tempo as far as it can, and showing it does not
    // round the session's own.
    const struct {
        double session;
        int shown;
    } cases[] = {{133.3, 133}, {300, 250}, {20.4, 20}};
    for (const auto& c : cases) {
        link->peerSetsTempo(c.session);
        EXPECT_EQ(panel->spinMetronomeValue->value(), c.shown) << c.session;
        EXPECT_DOUBLE_EQ(link->tempo(), c.session);
    }
    panel->spinMetronomeValue->setValue(90);
    EXPECT_DOUBLE_EQ(link->tempo(), 90);
    link->setPeers(1);
    EXPECT_EQ(panel->lblLinkPeers->toolTip(), "Link: 1 peer, 90.00 BPM");

    panel->cmdMetronomeLink->click();
    EXPECT_FALSE(link->isEnabled());
    EXPECT_EQ(settings->value("Defaults", "MetronomeLink"), "False");
    EXPECT_EQ(panel->lblLinkPeers->text(), "");
    panel->cmdMidiClock->click();
    EXPECT_EQ(settings->value("Defaults", "MetronomeMidiClock"), "True");
}

}  // namespace
