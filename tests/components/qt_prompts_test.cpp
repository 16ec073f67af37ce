// Real message boxes under the offscreen platform: what Enter, Escape and a click answer. The close
// box is Qt's Escape.
#include "components/prompts/qt_prompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// Each case shows a real message box. A zero-delay timer is queued before message() blocks, so it
// fires inside the box's own event loop and acts on the box there. Escape returns the escape
// answer when one is given, and No when none is. Enter returns the default, Yes.
TEST(QtPrompts, EnterGivesTheDefaultEscapeAndTheCloseBoxTheEscapeAnswer) {
    struct Case {
        const char* name;
        std::optional<PromptButton> escape;
        std::function<void(QMessageBox*)> act;
        PromptButton expected;
    };
    const Case cases[] = {
        {"Escape", PromptButton::Cancel,
         [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, PromptButton::Cancel},
        {"Escape, no escape answer", std::nullopt,
         [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, PromptButton::No},
        {"Enter", PromptButton::Cancel,
         [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, PromptButton::Yes},
    };
    QtPrompts prompts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessagePrompt question{kProgramTitle,        QStringLiteral("Save changes to your file??"),
                               PromptIcon::Question, {PromptButton::Yes, PromptButton::No},
                               PromptButton::Yes,    c.escape};
        // The lambda captures c by reference. message() does not return until the box is answered,
        // so c is still alive when the timer fires.
        QTimer::singleShot(0, [&c] {
            // qobject_cast gives null when the active modal widget is not a QMessageBox, or when
            // there is none; then no key is sent.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                c.act(box);
        });
        EXPECT_EQ(prompts.message(question), c.expected);
    }
}

TEST(QtPrompts, FiltersBecomeQtFilters) {
    // qtFilter turns "description|pattern" pairs into Qt's form. The trailing blank is dropped
    // from the description, and a pattern the description already names is not added again.
    EXPECT_EQ(QtPrompts::qtFilter("Setup files (*.set) |*.set"), "Setup files (*.set)");
    // Pairs are joined with ";;", and a description that lacks its pattern gets it appended in
    // parentheses: "Wave" becomes "Wave (*.wav)".
    EXPECT_EQ(QtPrompts::qtFilter("Wave|*.wav|MP3 files (*.mp3)|*.mp3"),
              "Wave (*.wav);;MP3 files (*.mp3)");
    // Semicolons between patterns become blanks, inside the description too.
    EXPECT_EQ(QtPrompts::qtFilter("Audio Files(*.wav;*.mp3)|*.wav;*.mp3"),
              "Audio Files(*.wav *.mp3)");
}
