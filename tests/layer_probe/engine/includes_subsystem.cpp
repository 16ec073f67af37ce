// The engine reaching up into a subsystem. Refused: pads/pads_panel.h
#include "engine/program.h"
#include "pads/pads_panel.h"
