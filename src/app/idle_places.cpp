#include "app/idle_places.h"

#include "components/widgets/lever_switch.h"
#include "components/widgets/rotary_knob.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace oq {

QWidget* BuildRecorderAndMetronomePlaces(QWidget* parent) {
    auto* area = new QWidget(parent);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    auto* recorder = new QGroupBox(QStringLiteral("Recorder"), area);
    recorder->setObjectName(QStringLiteral("frameRecorder"));
    auto* recorderRow = new QHBoxLayout(recorder);
    for (int take = 1; take <= 8; ++take) {
        auto* button = new QPushButton(QString::number(take), recorder);
        button->setEnabled(false);
        recorderRow->addWidget(button);
    }
    recorderRow->addSpacing(12);
    for (const char* caption : {"Record", "Play", "Stop", "Trash", "Save"}) {
        auto* button = new QPushButton(QString::fromLatin1(caption), recorder);
        button->setEnabled(false);
        recorderRow->addWidget(button);
    }
    recorderRow->addStretch(1);
    auto* time = new QLabel(QStringLiteral("0:00.000"), recorder);
    time->setObjectName(QStringLiteral("lblTimeDisplay"));
    recorderRow->addWidget(time);
    auto* metronome = new QGroupBox(QStringLiteral("Metronome"), area);
    metronome->setObjectName(QStringLiteral("frameMetronome"));
    auto* metronomeRow = new QHBoxLayout(metronome);
    auto* onOff = new LeverSwitch(2, metronome);
    onOff->setEnabled(false);
    metronomeRow->addWidget(onOff);
    auto* tempo = new RotaryKnob(metronome);
    tempo->setRange(20, 250);
    tempo->setValue(120);
    tempo->setEnabled(false);
    metronomeRow->addWidget(tempo);
    // The recorder and the metronome arrive in later versions; their places are kept, idle.
    recorder->setEnabled(false);
    metronome->setEnabled(false);
    row->addWidget(recorder, 4);
    row->addWidget(metronome, 1);
    return area;
}

}  // namespace oq
