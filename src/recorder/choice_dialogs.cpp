/*
 * Shows a three-choice modal dialog and returns the number under the chosen position of a
 * three-position lever switch. The constructor puts the switch in column 0 across rows 0 to 2, and
 * puts `choices[i]` as a label in row i beside it, so the first choice is at the top.
 * `chosenValue` reads the switch position straight back as an index into `choices_`. The local
 * `ask` shows the dialog and turns anything but OK into an empty optional. Each public ask
 * function builds a fresh dialog with its own three values.
 */
#include "recorder/choice_dialogs.h"

#include "components/widgets/lever_switch.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace oq {

ChoiceDialog::ChoiceDialog(const char* name, const QString& title, const char* switchName,
                           const std::array<Choice, 3>& choices, QWidget* parent)
    : QDialog(parent), choices_(choices), switch_(new LeverSwitch(3, this)) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(title);
    switch_->setObjectName(QString::fromLatin1(switchName));
    switch_->setMinimumHeight(120);
    QStringList tips;
    auto* grid = new QGridLayout(this);
    grid->addWidget(switch_, 0, 0, 3, 1);
    // Label names run opposite to the rows: row 0 gets lblInfo2 and row 2 gets lblInfo0. The
    // tooltips are collected in row order, matching the order of the choices.
    for (int position = 0; position < 3; ++position) {
        // lblInfo(2) stands at the top, lblInfo(0) at the bottom.
        auto* label = new QLabel(tr(choices[std::size_t(position)].label), this);
        label->setObjectName(QStringLiteral("lblInfo%1").arg(2 - position));
        grid->addWidget(label, position, 1);
        tips << label->text();
    }
    switch_->setPositionToolTips(tips);
    // Position 2 selects `choices[2]`, the bottom entry. That is "X 2" for the volume dialog and
    // "1 Second" for the silence dialog.
    switch_->setPosition(2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 3, 0, 1, 2);
}

double ChoiceDialog::chosenValue() const {
    // The position is used as an array index, so it must stay within 0..2 for this three-position
    // switch. For example, position 0 in the volume dialog gives 4.0.
    return choices_[std::size_t(switch_->position())].value;
}

namespace {

std::optional<double> ask(ChoiceDialog& dialog, bool centreOnScreen) {
    if (centreOnScreen) {
        // Size the dialog to its layout first, so that `rect()` gives the real size when the
        // centre offset is worked out.
        dialog.adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            dialog.move(screen->availableGeometry().center() - dialog.rect().center());
    }
    // `exec` blocks until the dialog closes. Cancel and closing the window both give no value.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosenValue();
}

}  // namespace

std::optional<double> askAmplifyFactor(QWidget* parent) {
    ChoiceDialog dialog("frmIncreaseVolume", ChoiceDialog::tr("Increase Volume (Amplify)"),
                        "switchIncreaseVolume",
                        {{{QT_TRANSLATE_NOOP("oq::ChoiceDialog", "X 4"), 4.0},
                          {QT_TRANSLATE_NOOP("oq::ChoiceDialog", "X 3"), 3.0},
                          {QT_TRANSLATE_NOOP("oq::ChoiceDialog", "X 2"), 2.0}}},
                        parent);
    // Only this dialog is centred on the primary screen.
    return ask(dialog, true);
}

std::optional<double> askSilenceSeconds(QWidget* parent) {
    ChoiceDialog dialog("frmInsertSilence", ChoiceDialog::tr("Insert Silence at Cursor"),
                        "switchSilence",
                        {{{QT_TRANSLATE_NOOP("oq::ChoiceDialog", "3 Seconds"), 3.0},
                          {QT_TRANSLATE_NOOP("oq::ChoiceDialog", "2 Seconds"), 2.0},
                          {QT_TRANSLATE_NOOP("oq::ChoiceDialog", "1 Second"), 1.0}}},
                        parent);
    // The silence dialog is not moved; it opens wherever Qt places it over `parent`.
    return ask(dialog, false);
}

}  // namespace oq
