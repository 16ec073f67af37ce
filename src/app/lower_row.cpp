/*
 * Lays the given recorder and metronome side by side in a margin-free row, reparented to the new
 * area, with a four-to-one stretch.
 */
#include "app/lower_row.h"

#include <QHBoxLayout>
#include <QWidget>

namespace oq {

QWidget* buildRecorderAndMetronomeRow(QWidget* parent, QWidget* recorder, QWidget* metronome) {
    auto* area = new QWidget(parent);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    recorder->setParent(area);
    metronome->setParent(area);
    row->addWidget(recorder, 4);
    row->addWidget(metronome, 1);
    return area;
}

}  // namespace oq
