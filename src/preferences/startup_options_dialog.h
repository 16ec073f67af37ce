#pragma once

#include "preferences/startup_options.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace oq {

class GmNames;

// "Startup Defaults": seven spinners with their labels, the instrument list and the drum list,
// OK, Cancel and Reset. It works on its own copy of the values; only OK hands them on. Cancel,
// Escape and the close box store nothing.
class StartupOptionsDialog : public QDialog {
    Q_OBJECT
  public:
    StartupOptionsDialog(StartupOptions& options, const GmNames& names, QWidget* parent = nullptr);

    const StartupValues& working() const { return working_; }
    // Reset: the spinners back to the values a fresh store gives; nothing is stored.
    void resetValues();

    QSpinBox* spinMidiChannel;
    QSpinBox* spinMidiBank;
    QSpinBox* spinMidiVelocity;
    QSpinBox* spinMidiPatch;
    QSpinBox* spinMidiMainVolume;
    QSpinBox* spinMidiMetronome;
    QSpinBox* spinMetronomeVelocity;
    QLabel* lblMidiChannel;
    QLabel* lblMidiBank;
    QLabel* lblMidiVelocity;
    QLabel* lblMidiPatch;
    QLabel* lblMidiMainVolume;
    QLabel* lblMidiMetronome;
    QLabel* lblMetronomeVelocity;
    QListWidget* listMidiInstruments;
    QLabel* lblMidiInstrument;
    QComboBox* listMetronomeSound;
    QLabel* lblMidiMetronomeInstrument;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QPushButton* cmdReset;

  private:
    void buildControls(const GmNames& names);
    void follow();
    void showValues(const StartupValues& values);

    StartupOptions& options_;
    StartupValues working_;
};

}  // namespace oq
