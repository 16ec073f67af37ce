#pragma once

#include <QGroupBox>

class QLabel;
class QSpinBox;
class QPushButton;

namespace oq {

class LevelMeter;
class LeverSwitch;
class Metronome;

// The frame "Metronome" on the main window: the on/off switch, the tempo, the beat indicator and
// the sound button, wired to the metronome and following its events.
class MetronomePanel : public QGroupBox {
    Q_OBJECT
  public:
    MetronomePanel(Metronome& metronome, QWidget* parent = nullptr);

    LeverSwitch* switchMetronome;
    QSpinBox* spinMetronomeValue;
    LevelMeter* MetronomeIndicator;
    QPushButton* cmdMetronomeSound;
    // Beside the metronome: joining the Link session, the peers found there, MIDI clock out.
    QPushButton* cmdMetronomeLink;
    QLabel* lblLinkPeers;
    QPushButton* cmdMidiClock;
};

}  // namespace oq
