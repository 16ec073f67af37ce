// A subsystem reaching across into another. Refused: recorder/recorder.h
#include "engine/program.h"
#include "recorder/recorder.h"
