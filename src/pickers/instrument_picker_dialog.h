#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace oq {

class GmNames;
class ProgramEvents;
struct Context;

// Settings > Global Instrument Change: one MIDI instrument for all sixteen pads. Modal; it keeps
// nothing of its own and writes straight into the table when an instrument is chosen.
class InstrumentPickerDialog : public QDialog {
    Q_OBJECT
  public:
    InstrumentPickerDialog(Context& context, const GmNames& names, ProgramEvents& events,
                           QWidget* parent = nullptr);

    // The chosen instrument for every pad, then the dialog closes; with nothing chosen it stays.
    void MidiPatchGlobalChange();

    QListWidget* listMidiInstruments = nullptr;
    QPushButton* cmdSelect = nullptr;
    std::array<QLabel*, 3> lblGlobalMidiPatch{};
    // Out of sight beside the dialog, though the keyboard still reaches them.
    QLineEdit* txtListIndexNumber = nullptr;
    QPushButton* cmdSetListIndex = nullptr;
    QLabel* lblListIndex = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* buildListIndexControls();
    void cmdSetListIndexClick();

    Context& context_;
    const GmNames& names_;
    ProgramEvents& events_;
};

}  // namespace oq
