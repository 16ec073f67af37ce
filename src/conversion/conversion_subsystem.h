#pragma once

#include "components/worker/background_jobs.h"
#include "engine/subsystem.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace oq {

class AudioConversionDialog;
struct Program;

// Tools > Audio File Conversion: one modeless dialog at a time, converting on a worker of its own.
class ConversionSubsystem : public QObject, public Subsystem {
    Q_OBJECT
  public:
    ConversionSubsystem(Program& program, QWidget& window);
    ~ConversionSubsystem() override;

    void addMenuEntries(MenuBar& menus) override;

    // Shows the dialog, made afresh when it is not open.
    AudioConversionDialog* showConversionDialog();

  private:
    Program& program_;
    QWidget& window_;
    BackgroundJobs jobs_{1};
    QPointer<AudioConversionDialog> dialog_;
};

}  // namespace oq
