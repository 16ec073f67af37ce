/*
 * Builds edit mode's page: a waveform view over the editor's document, a grid of buttons made from
 * `editCommands`, and a row of four time labels beside a progress bar. `follow` connects the
 * signals: document changes refresh the labels, playback progress moves the bar and the play
 * position, and view events from ProgramEvents drive the view. The constructor's order matters.
 * `view_` must exist before `follow` connects to it, and `buildTiming` must fill `positionLabels_`
 * before `ShowViewInfo` reads them.
 */
#include "recorder/edit_page.h"

#include "components/editor/view/wave_view.h"
#include "components/editor/wave_player.h"
#include "engine/program_events.h"
#include "recorder/edit_commands.h"
#include "recorder/recorder.h"
#include "recorder/take_editor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace oq {

EditPage::EditPage(Recorder& recorder, ProgramEvents& events, QWidget* parent)
    : QWidget(parent), recorder_(recorder) {
    setObjectName(QStringLiteral("frameEditMode"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The view draws the same document that the editor changes, so edits show at once.
    view_ = new WaveView(recorder_.editor().document(), this);
    view_->setObjectName(QStringLiteral("AudioGraph"));
    view_->setMinimumHeight(110);
    column->addWidget(view_, 1);
    column->addWidget(buildTools(events));
    column->addWidget(buildTiming());
    follow(events);
    // The labels are filled at once, so the times show before the first change arrives.
    ShowViewInfo();
}

QWidget* EditPage::buildTools(ProgramEvents& events) {
    auto* tools = new QWidget(this);
    tools->setObjectName(QStringLiteral("frameAudioTools"));
    auto* grid = new QGridLayout(tools);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    int at = 0;
    // The vector is temporary, but each action is copied into its click connection. The volume and
    // silence dialogs open over this page.
    for (const EditCommand& command : editCommands(recorder_.editor(), events, this)) {
        // Plain push buttons: they spring back as soon as the mouse lets go.
        auto* button = new QPushButton(command.caption, tools);
        button->setObjectName(command.buttonName());
        button->setToolTip(command.caption);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, command.run);
        // Commands that change the wave follow the `edit` flag, and view-only commands follow the
        // `view` flag. So while a take plays, only the view-only buttons stay enabled.
        connect(&recorder_, &Recorder::editCommandsEnabled, button,
                [button, wave = command.changesWave](bool view, bool edit) {
                    button->setEnabled(wave ? edit : view);
                });
        // Nine buttons per row. The 18 commands fill two rows, and Volume (index 9) starts the
        // second row at column 0.
        grid->addWidget(button, at / 9, at % 9);
        ++at;
    }
    return tools;
}

QWidget* EditPage::buildTiming() {
    auto* timing = new QWidget(this);
    timing->setObjectName(QStringLiteral("frameAudioTiming"));
    auto* line = new QHBoxLayout(timing);
    line->setContentsMargins(0, 0, 0, 0);
    // `names` and `captions` are parallel arrays. Their order (start, end, length, cursor) is the
    // order `ShowViewInfo` writes.
    const char* const names[] = {"lblStartPosition", "lblEndPosition", "lblSelectedRegion",
                                 "lblCursorPosition"};
    const char* const captions[] = {QT_TR_NOOP("Start"), QT_TR_NOOP("End"), QT_TR_NOOP("Length"),
                                    QT_TR_NOOP("Cursor")};
    for (std::size_t i = 0; i < 4; ++i) {
        line->addWidget(new QLabel(tr(captions[i]), timing));
        auto* label = new QLabel(timing);
        label->setObjectName(QString::fromLatin1(names[i]));
        label->setFrameShape(QFrame::NoFrame);  // RemoveInfoLabelBorders
        // The minimum width holds a text the size of "0000.00000 Sec.", measured in the label's
        // own font.
        label->setMinimumWidth(
            label->fontMetrics().horizontalAdvance(QStringLiteral("0000.00000 Sec.")));
        line->addWidget(label);
        positionLabels_[i] = label;
    }
    progressBar_ = new QProgressBar(timing);
    progressBar_->setObjectName(QStringLiteral("progressBar"));
    // The range 0..100 matches the percent that `playProgress` sends.
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    line->addWidget(progressBar_, 1);
    return timing;
}

void EditPage::follow(ProgramEvents& events) {
    WaveDocument& document = recorder_.editor().document();
    connect(&document, &WaveDocument::selectionChanged, this, &EditPage::ShowViewInfo);
    connect(&document, &WaveDocument::changed, this, &EditPage::ShowViewInfo);
    connect(&recorder_, &Recorder::playProgress, this, [this](double percent) {
        // The cast truncates, so 99.7 shows as 99.
        progressBar_->setValue(static_cast<int>(percent));
        WavePlayer* player = recorder_.editor().player();
        // Once the progress reaches 100, or when there is no player, the view is given -1 instead
        // of a position.
        view_->setPlayPosition(percent < 100.0 && player ? player->position() : -1);
    });
    // With `view_` as the context, the connection ends when the view is destroyed. All five view
    // commands are handled.
    connect(&events, &ProgramEvents::waveViewCommand, view_,
            [this](ProgramEvents::WaveViewCommand command) {
                using View = ProgramEvents::WaveViewCommand;
                switch (command) {
                    case View::ZoomIn:
                        view_->zoomIn();
                        break;
                    case View::ZoomOut:
                        view_->zoomOut();
                        break;
                    case View::ScrollLeft:
                        view_->scrollLeft();
                        break;
                    case View::ScrollRight:
                        view_->scrollRight();
                        break;
                    case View::ShowAll:
                        view_->showAll();
                        break;
                }
            });
}

void EditPage::ShowViewInfo() {
    // `describeView` formats the texts from the document; the label index order matches
    // `buildTiming`.
    const ViewInfo info = describeView(recorder_.editor().document());
    positionLabels_[0]->setText(info.start);
    positionLabels_[1]->setText(info.end);
    positionLabels_[2]->setText(info.selected);
    positionLabels_[3]->setText(info.cursor);
}

}  // namespace oq
