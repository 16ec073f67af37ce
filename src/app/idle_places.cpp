/*
 * Builds the row under the pads with the recorder's panel on the left and a metronome group whose
 * switch and knob are all disabled on the right.
 */
#include "app/idle_places.h"

#include "components/widgets/lever_switch.h"
#include "components/widgets/rotary_knob.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>

namespace oq {

QWidget* BuildRecorderAndMetronomePlaces(QWidget* parent, QWidget* recorder) {
    auto* area = new QWidget(parent);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    // The returned area becomes the recorder's parent and so deletes it along with itself.
    recorder->setParent(area);
    auto* metronome =
        new QGroupBox(QCoreApplication::translate("oq::IdlePlaces", "Metronome"), area);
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
    // The metronome arrives in a later version; its place is kept, idle.
    metronome->setEnabled(false);
    // Stretch 4 against 1 gives the recorder four fifths of the row's spare width.
    row->addWidget(recorder, 4);
    row->addWidget(metronome, 1);
    return area;
}

}  // namespace oq
