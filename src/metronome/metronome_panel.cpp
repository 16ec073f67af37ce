#include "metronome/metronome_panel.h"

#include "components/widgets/level_meter.h"
#include "components/widgets/lever_switch.h"
#include "engine/program_events.h"
#include "metronome/metronome.h"

#include <QGridLayout>
#include <QPushButton>
#include <QSpinBox>

namespace oq {

MetronomePanel::MetronomePanel(Metronome& metronome, ProgramEvents& events, QWidget* parent)
    : QGroupBox(QStringLiteral("Metronome"), parent) {
    setObjectName(QStringLiteral("frameMetronome"));
    switchMetronome = new LeverSwitch(2, this);
    switchMetronome->setObjectName(QStringLiteral("switchMetronome"));
    switchMetronome->setToolTip(QStringLiteral("Metronome On/Off"));

    spinMetronomeValue = new QSpinBox(this);
    spinMetronomeValue->setObjectName(QStringLiteral("spinMetronomeValue"));
    spinMetronomeValue->setRange(Metronome::kMinimumTempo, Metronome::kMaximumTempo);
    spinMetronomeValue->setValue(Metronome::kStartTempo);
    spinMetronomeValue->setToolTip(Metronome::TempoText(Metronome::kStartTempo));

    MetronomeIndicator = new LevelMeter(this);
    MetronomeIndicator->setObjectName(QStringLiteral("MetronomeIndicator"));
    MetronomeIndicator->setToolTip(QStringLiteral("Metronome Visual Indicator"));

    cmdMetronomeSound = new QPushButton(this);
    cmdMetronomeSound->setObjectName(QStringLiteral("cmdMetronomeSound"));
    cmdMetronomeSound->setText(QStringLiteral("Sound"));
    cmdMetronomeSound->setToolTip(QStringLiteral("Metronome Sound On/Off"));
    cmdMetronomeSound->setCheckable(true);
    cmdMetronomeSound->setChecked(metronome.soundOn());
    // Lit while the beat sounds, as the recorder's format buttons are.
    cmdMetronomeSound->setStyleSheet(
        QStringLiteral("QPushButton:checked { background-color: #2a6fdb; }"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(switchMetronome, 0, 0, 2, 1, Qt::AlignHCenter);
    grid->addWidget(spinMetronomeValue, 0, 1, Qt::AlignBottom);
    grid->addWidget(cmdMetronomeSound, 1, 1, Qt::AlignTop);
    grid->addWidget(MetronomeIndicator, 0, 2, 2, 1, Qt::AlignHCenter);
    grid->setColumnStretch(3, 1);

    connect(spinMetronomeValue, &QSpinBox::valueChanged, this, [this, &metronome](int tempo) {
        spinMetronomeValue->setToolTip(Metronome::TempoText(tempo));
        metronome.SetTempo(tempo);
    });
    connect(switchMetronome, &LeverSwitch::positionChanged, &metronome, &Metronome::SwitchChanged);
    connect(cmdMetronomeSound, &QPushButton::clicked, &metronome, &Metronome::SetSound);
    connect(&events, &ProgramEvents::metronomeRunning, switchMetronome,
            [this](bool running) { switchMetronome->setPosition(running ? 1 : 0); });
    connect(&events, &ProgramEvents::metronomeFlash, MetronomeIndicator,
            [this](bool lit) { MetronomeIndicator->setLevel(lit ? 1.0f : 0.0f); });
}

}  // namespace oq
