// A component that uses the widget kit. Refused: components/widgets/fader.h
#include "components/settings/settings_store.h"
#include "components/widgets/fader.h"
