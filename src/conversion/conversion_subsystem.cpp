/*
 * Hooks the conversion dialog to the Tools menu and keeps at most one dialog alive; dialog_ is a
 * QPointer, so it turns null once the dialog deletes itself on close.
 */
#include "conversion/conversion_subsystem.h"

#include "components/widgets/menu_bar.h"
#include "conversion/audio_conversion_dialog.h"
#include "engine/program.h"

#include <QAction>

namespace oq {

ConversionSubsystem::ConversionSubsystem(Program& program, QWidget& window)
    : program_(program), window_(window) {}

void ConversionSubsystem::addMenuEntries(MenuBar& menus) {
    connect(MenuBar::addEntry(menus.tools, QStringLiteral("mnuAudioFileConversion"),
                              tr("Audio File Conversion")),
            &QAction::triggered, this, [this] { showConversionDialog(); });
}

ConversionSubsystem::~ConversionSubsystem() {
    // This runs before the members are destroyed, so an open dialog is gone before jobs_, the
    // worker it uses, is destroyed.
    delete dialog_.data();
}

AudioConversionDialog* ConversionSubsystem::showConversionDialog() {
    if (!dialog_) dialog_ = new AudioConversionDialog(program_.prompts, jobs_, &window_);
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
    return dialog_;
}

}  // namespace oq
