/*
 * Builds the setup dialogs' push buttons and drop-down lists, each created as a child of the given
 * parent with the object name, tool tip and sizing they share.
 */
#include "components/widgets/dialog_controls.h"

#include <QComboBox>
#include <QPushButton>

namespace oq {

QPushButton* makeDialogButton(const QString& text, const QString& name, const QString& tip,
                              QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setAutoDefault(false);
    // Room around the caption, so no style draws it against the frame.
    button->setMinimumWidth(button->sizeHint().width() + button->fontMetrics().averageCharWidth());
    return button;
}

QComboBox* makeDropDownList(const QString& name, const QString& tip, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setToolTip(tip);
    // With AdjustToContents the list keeps resizing as items are added, so entries added after
    // creation still fit.
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

}  // namespace oq
