// Compiles in the engine: the components below it.
#include "components/settings/settings_store.h"
#include "engine/program.h"
