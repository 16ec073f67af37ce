/*
 * Fills and selects the pickers' lists with each list's signals blocked, so changes made here
 * reach nothing connected to the list.
 */
#include "pickers/picker_lists.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace oq {

void fillList(QListWidget* list, const GmNames::ListItems& items) {
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(items.items);
}

bool selectListPosition(QListWidget* list, int position) {
    const QSignalBlocker quiet(list);
    // Out of range, the current row and any selection are both cleared, so no earlier item stays
    // highlighted.
    if (position < 0 || position >= list->count()) {
        list->setCurrentRow(-1);
        list->clearSelection();
        return false;
    }
    list->setCurrentRow(position);
    list->scrollToItem(list->currentItem(), QAbstractItemView::PositionAtCenter);
    return true;
}

}  // namespace oq
