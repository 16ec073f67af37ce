/*
 * Builds the metronome's group box and keeps it in step with a Metronome both ways. The
 * constructor creates the switch, the tempo box, the indicator and the Sound, Link and Clock
 * buttons, and places them in a grid. It then connects each control to the metronome's setter, and
 * each metronome signal back to the control that shows it. The widgets start from the metronome's
 * current sound and clock state and from kStartTempo. Link's state arrives through linkStatus,
 * which the constructor asks for once that connection is made.
 */
#include "metronome/metronome_panel.h"

#include "components/widgets/level_meter.h"
#include "components/widgets/lever_switch.h"
#include "metronome/metronome.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace oq {

MetronomePanel::MetronomePanel(Metronome& metronome, QWidget* parent)
    : QGroupBox(tr("Metronome"), parent) {
    setObjectName(QStringLiteral("frameMetronome"));
    switchMetronome = new LeverSwitch(2, this);
    switchMetronome->setObjectName(QStringLiteral("switchMetronome"));
    switchMetronome->setToolTip(tr("Metronome On/Off"));

    spinMetronomeValue = new QSpinBox(this);
    spinMetronomeValue->setObjectName(QStringLiteral("spinMetronomeValue"));
    // The range keeps every tempo handed to setTempo between kMinimumTempo and kMaximumTempo, 20
    // to 250.
    spinMetronomeValue->setRange(Metronome::kMinimumTempo, Metronome::kMaximumTempo);
    spinMetronomeValue->setValue(Metronome::kStartTempo);
    spinMetronomeValue->setToolTip(Metronome::tempoText(Metronome::kStartTempo));

    MetronomeIndicator = new LevelMeter(this);
    MetronomeIndicator->setObjectName(QStringLiteral("MetronomeIndicator"));
    MetronomeIndicator->setToolTip(tr("Metronome Visual Indicator"));

    cmdMetronomeSound = new QPushButton(this);
    cmdMetronomeSound->setObjectName(QStringLiteral("cmdMetronomeSound"));
    cmdMetronomeSound->setText(tr("Sound"));
    cmdMetronomeSound->setToolTip(tr("Metronome Sound On/Off"));
    cmdMetronomeSound->setCheckable(true);
    cmdMetronomeSound->setChecked(metronome.soundOn());

    cmdMetronomeLink = new QPushButton(tr("Link"), this);
    cmdMetronomeLink->setObjectName(QStringLiteral("cmdMetronomeLink"));
    cmdMetronomeLink->setCheckable(true);
    // Without a Link session the button stays hidden.
    cmdMetronomeLink->setVisible(metronome.hasLink());
    lblLinkPeers = new QLabel(this);
    lblLinkPeers->setObjectName(QStringLiteral("lblLinkPeers"));
    // Wide enough for three digits, so the label does not resize the row as the peer count grows
    // from 9 to 10 or 100.
    lblLinkPeers->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000")));
    // A negative peer count means Link is off: the button is unchecked, gets its plain tool tip,
    // and the label is emptied. Zero or more peers check the button and show the count, so (text,
    // 2) shows "2".
    const auto showLink = [this](const QString& text, int peers) {
        cmdMetronomeLink->setChecked(peers >= 0);
        cmdMetronomeLink->setToolTip(text.isEmpty() ? tr("Ableton Link On/Off") : text);
        lblLinkPeers->setText(peers >= 0 ? QString::number(peers) : QString());
        lblLinkPeers->setToolTip(text);
    };
    // Puts the Link controls in their off state until the metronome reports otherwise.
    showLink(QString(), -1);
    cmdMidiClock = new QPushButton(tr("Clock"), this);
    cmdMidiClock->setObjectName(QStringLiteral("cmdMidiClock"));
    cmdMidiClock->setToolTip(tr("MIDI Clock Out On/Off"));
    cmdMidiClock->setCheckable(true);
    cmdMidiClock->setChecked(metronome.midiClockOn());
    // Lit while on, as the recorder's format buttons are.
    for (QPushButton* button : {cmdMetronomeSound, cmdMetronomeLink, cmdMidiClock})
        button->setStyleSheet(QStringLiteral("QPushButton:checked { background-color: #2a6fdb; }"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(switchMetronome, 0, 0, 2, 1, Qt::AlignHCenter);
    grid->addWidget(spinMetronomeValue, 0, 1, Qt::AlignBottom);
    grid->addWidget(cmdMetronomeSound, 1, 1, Qt::AlignTop);
    grid->addWidget(MetronomeIndicator, 0, 2, 2, 1, Qt::AlignHCenter);
    grid->addWidget(cmdMetronomeLink, 0, 3, Qt::AlignBottom);
    grid->addWidget(lblLinkPeers, 0, 4, Qt::AlignBottom);
    grid->addWidget(cmdMidiClock, 1, 3, Qt::AlignTop);
    grid->setColumnStretch(5, 1);

    // Each change of the box, by the user or through tempoFollowed, updates the tool tip text and
    // passes the tempo on.
    connect(spinMetronomeValue, &QSpinBox::valueChanged, this, [this, &metronome](int tempo) {
        spinMetronomeValue->setToolTip(Metronome::tempoText(tempo));
        metronome.setTempo(tempo);
    });
    connect(switchMetronome, &LeverSwitch::positionChanged, &metronome, &Metronome::switchChanged);
    // clicked carries the button's new check state, so a checked button turns the sound on and an
    // unchecked one turns it off; the same holds for Link and Clock below.
    connect(cmdMetronomeSound, &QPushButton::clicked, &metronome, &Metronome::setSound);
    connect(cmdMetronomeLink, &QPushButton::clicked, &metronome, &Metronome::setLink);
    connect(cmdMidiClock, &QPushButton::clicked, &metronome, &Metronome::setMidiClock);
    // Connected before the showLink call below, so the status that call emits already reaches
    // these controls.
    connect(&metronome, &Metronome::linkStatus, this, showLink);
    // setValue emits valueChanged only when the value differs, so a tempo followed from Link also
    // updates the tool tip and calls setTempo through the connection above.
    connect(&metronome, &Metronome::tempoFollowed, spinMetronomeValue, &QSpinBox::setValue);
    metronome.showLink();  // Link may have been switched on at start-up
    connect(&metronome, &Metronome::runningChanged, switchMetronome,
            [this](bool running) { switchMetronome->setPosition(running ? 1 : 0); });
    // The meter is used as a lamp: full level while lit, zero when dark.
    connect(&metronome, &Metronome::indicatorLit, MetronomeIndicator,
            [this](bool lit) { MetronomeIndicator->setLevel(lit ? 1.0f : 0.0f); });
}

}  // namespace oq
