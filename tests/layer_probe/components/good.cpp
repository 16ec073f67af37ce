// Compiles as a component: its own layer, base and Qt Core.
#include "base/midi_bytes.h"
#include "components/settings/settings_store.h"

#include <QObject>
