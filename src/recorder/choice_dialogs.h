#pragma once

#include <QDialog>

#include <array>
#include <optional>

namespace oq {

class LeverSwitch;

// frmIncreaseVolume and frmInsertSilence: three choices on a vertical lever switch, each with
// its label level with its position, OK and Cancel. Made anew for each use, so each opens at
// position 2 (the bottom one).
class ChoiceDialog : public QDialog {
    Q_OBJECT
  public:
    struct Choice {
        const char* label;
        double value;
    };
    // The choices from the top position down.
    ChoiceDialog(const char* name, const QString& title, const char* switchName,
                 const std::array<Choice, 3>& choices, QWidget* parent = nullptr);

    // The value of the switch's position.
    double chosenValue() const;
    LeverSwitch& lever() const { return *switch_; }

  private:
    std::array<Choice, 3> choices_;
    LeverSwitch* switch_;
};

// Shown modally: the factor to amplify by (4, 3 or 2) and the seconds of silence to insert at
// the cursor (3, 2 or 1); nothing when the user cancels.
std::optional<double> askAmplifyFactor(QWidget* parent);
std::optional<double> askSilenceSeconds(QWidget* parent);

}  // namespace oq
