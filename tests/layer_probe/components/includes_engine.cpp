// A component that reaches up into the engine. Refused: engine/program.h
#include "base/midi_bytes.h"
#include "components/settings/settings_store.h"
#include "engine/program.h"
