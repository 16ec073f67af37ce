// Compiles in a subsystem: the engine, the widget kit and Qt Widgets.
#include "components/widgets/fader.h"
#include "engine/program.h"
#include "pads/pads_panel.h"

#include <QWidget>
