#include "conversion/conversion_subsystem.h"

#include "conversion/frm_audio_conversion.h"
#include "engine/program.h"

#include <QAction>

namespace oq {

ConversionSubsystem::ConversionSubsystem(Program& program, QWidget& window, QAction* conversionMenu)
    : QObject(&window), program_(program), window_(window) {
    conversionMenu->setEnabled(true);
    connect(conversionMenu, &QAction::triggered, this, [this] { ShowConversionDialog(); });
}

ConversionSubsystem::~ConversionSubsystem() {
    delete dialog_.data();
}

frmAudioConversion* ConversionSubsystem::ShowConversionDialog() {
    if (!dialog_) dialog_ = new frmAudioConversion(program_.prompts, jobs_, &window_);
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
    return dialog_;
}

}  // namespace oq
