/*
 * Asks the Prompts questions with Qt's modal QMessageBox and QFileDialog over parent_. The
 * program's button and icon enums are turned into Qt's, and the clicked Qt button is turned back
 * into a PromptButton. The file dialogs start at the file name when there is one, else at the
 * folder, and get their filter through qtFilter.
 */
#include "components/prompts/qt_prompts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace oq {

namespace {

// Each PromptButton maps to a distinct Qt button, so message can map the clicked button back by
// comparing.
QMessageBox::StandardButton toQt(PromptButton button) {
    switch (button) {
        case PromptButton::Ok:
            return QMessageBox::Ok;
        case PromptButton::Yes:
            return QMessageBox::Yes;
        case PromptButton::No:
            return QMessageBox::No;
        case PromptButton::Cancel:
            return QMessageBox::Cancel;
    }
    // Reached only for a value outside the enum.
    return QMessageBox::Ok;
}

QMessageBox::Icon toQt(PromptIcon icon) {
    switch (icon) {
        case PromptIcon::None:
            return QMessageBox::NoIcon;
        case PromptIcon::Information:
            return QMessageBox::Information;
        case PromptIcon::Exclamation:
            return QMessageBox::Warning;
        case PromptIcon::Critical:
            return QMessageBox::Critical;
        case PromptIcon::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

PromptButton QtPrompts::message(const MessagePrompt& prompt) {
    // NoButton: the only buttons are the ones added from prompt.buttons, in their order.
    QMessageBox box(toQt(prompt.icon), prompt.title, prompt.text, QMessageBox::NoButton, parent_);
    for (PromptButton button : prompt.buttons) box.addButton(toQt(button));
    box.setDefaultButton(toQt(prompt.defaultButton));
    if (prompt.escapeButton) {
        QAbstractButton* escape = box.button(toQt(*prompt.escapeButton));
        if (!escape) {
            // An answer with no button of its own: Escape and the close box press it unseen.
            escape = box.addButton(toQt(*prompt.escapeButton));
            escape->hide();
        }
        box.setEscapeButton(escape);
    }
    box.exec();
    const QMessageBox::StandardButton answer = box.standardButton(box.clickedButton());
    // Checked first, so an escape answer that has only the hidden button is still returned.
    if (prompt.escapeButton && answer == toQt(*prompt.escapeButton)) return *prompt.escapeButton;
    for (PromptButton button : prompt.buttons) {
        if (answer == toQt(button)) return button;
    }
    // Escape or the close box: the safe answer is the one a No or Cancel would give.
    if (prompt.buttons.contains(PromptButton::Cancel)) return PromptButton::Cancel;
    if (prompt.buttons.contains(PromptButton::No)) return PromptButton::No;
    // An empty button list answers Ok. For example, buttons {Yes, Ok} with no No or Cancel give
    // Yes.
    return prompt.buttons.isEmpty() ? PromptButton::Ok : prompt.buttons.first();
}

QString QtPrompts::openFileName(const FileDialogRequest& request) {
    // A given file name takes precedence over the folder as the place the dialog opens at.
    const QString start = request.fileName.isEmpty() ? request.folder : request.fileName;
    return QFileDialog::getOpenFileName(parent_, request.title, start, qtFilter(request.filter));
}

QString QtPrompts::saveFileName(const FileDialogRequest& request) {
    const QString start = request.fileName.isEmpty() ? request.folder : request.fileName;
    // The callers ask their own replace question, with No as the default.
    return QFileDialog::getSaveFileName(parent_, request.title, start, qtFilter(request.filter),
                                        nullptr, QFileDialog::DontConfirmOverwrite);
}

QString QtPrompts::qtFilter(const QString& pairs) {
    const QStringList parts = pairs.split(u'|');
    QStringList filters;
    // Takes the parts two at a time; a trailing description with no pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString pattern = parts[i + 1].trimmed();
        // Qt separates the patterns of one filter with blanks, not semicolons.
        const QString qtPattern = QString(pattern).replace(u';', u' ');
        // "Setup files (*.set) " and "*.set" give "Setup files (*.set)". "Texts" and "*.txt;*.md"
        // give "Texts (*.txt *.md)".
        if (description.contains(pattern)) {
            description.replace(pattern, qtPattern);
        } else {
            description += QStringLiteral(" (%1)").arg(qtPattern);
        }
        filters << description;
    }
    // Qt separates whole filters with ";;".
    return filters.join(QStringLiteral(";;"));
}

}  // namespace oq
