// A component that uses Qt Widgets. Refused: QWidget
#include "components/settings/settings_store.h"

#include <QWidget>
