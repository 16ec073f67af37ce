#pragma once

#include "engine/gm_names.h"

class QListWidget;

namespace oq {

// The pickers' instrument and drum lists: item k is number k, so a list position is a program
// or a drum key and is never read back out of an item's text.

// Replaces the list's items (a missing file has already been reported by the loader).
void fillList(QListWidget* list, const GmNames::ListItems& items);
// Selects and shows item `position`. A position the list does not have (a list file shorter
// than the number asked for) selects nothing and gives false.
bool selectListPosition(QListWidget* list, int position);

}  // namespace oq
