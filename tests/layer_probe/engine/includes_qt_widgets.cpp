// The engine using Qt Widgets. Refused: QPushButton
#include "engine/program.h"

#include <QPushButton>
