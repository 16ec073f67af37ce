/*
 * Builds the recorder's group box: eight take buttons with markers under them, the transport row,
 * and a stack that switches between the capture page (index 0) and the edit page (index 1). The
 * panel itself only forwards take clicks to `Recorder::selectTake`. `follow` connects the
 * Recorder's signals to these widgets, so all changes of state come from the Recorder. A display
 * timer runs only while recording and passes the live input to the capture page.
 */
#include "recorder/recorder_panel.h"

#include "engine/program_events.h"
#include "recorder/capture_page.h"
#include "recorder/edit_page.h"
#include "recorder/recorder.h"
#include "recorder/take_markers.h"
#include "recorder/transport_row.h"

#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace oq {

namespace {

// The picture of a recorded take: a small wave.
QIcon recordedPicture() {
    // A transparent 16 by 16 picture with seven vertical strokes centred on y = 8. Stroke i sits
    // at x = 2 + 2i and reaches `heights[i]` up and down. For example, stroke 3 runs from y = 1 to
    // y = 15 at x = 8.
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xff, 0x3b, 0x30), 1.6));
    const int heights[] = {3, 6, 2, 7, 4, 6, 2};
    for (int i = 0; i < 7; ++i)
        painter.drawLine(2 + 2 * i, 8 - heights[i], 2 + 2 * i, 8 + heights[i]);
    return QIcon(picture);
}

}  // namespace

RecorderPanel::RecorderPanel(Recorder& recorder, ProgramEvents& events, QWidget* parent)
    : QGroupBox(tr("Recorder"), parent), recorder_(recorder) {
    setObjectName(QStringLiteral("frameRecorder"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(buildTakeRow());
    transport_ = new TransportRow(recorder_, this);
    column->addWidget(transport_);
    modes_ = new QStackedWidget(this);
    capture_ = new CapturePage(this);
    // The order in which the pages are added fixes the indexes 0 and 1 used by the
    // `editModeChanged` connection.
    modes_->addWidget(capture_);
    edit_ = new EditPage(recorder_, events, this);
    modes_->addWidget(edit_);
    column->addWidget(modes_, 1);
    display_.setInterval(kDisplayMs);
    connect(&display_, &QTimer::timeout, this, &RecorderPanel::showLiveInput);
    follow();
}

WaveView& RecorderPanel::view() const {
    return edit_->view();
}

QWidget* RecorderPanel::buildTakeRow() {
    auto* row = new QWidget(this);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    // Button names count from 0 (btnWaveRecorded0..7) while the captions count from 1.
    for (int take = 0; take < 8; ++take) {
        auto* button = new QPushButton(QString::number(take + 1), row);
        button->setObjectName(QStringLiteral("btnWaveRecorded%1").arg(take));
        button->setToolTip(tr("Recording %1").arg(take + 1));
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumWidth(40);
        // `take` is captured by value, so each button selects its own take.
        connect(button, &QPushButton::clicked, this, [this, take] { recorder_.selectTake(take); });
        grid->addWidget(button, 0, take);
        btnWaveRecorded_[std::size_t(take)] = button;
    }
    // A hidden button that only holds the recorded picture; `takeMarked` copies its icon onto the
    // take buttons.
    btnDummyRecorded_ = new QPushButton(row);
    btnDummyRecorded_->setObjectName(QStringLiteral("btnDummyRecorded"));
    btnDummyRecorded_->setIcon(recordedPicture());
    btnDummyRecorded_->hide();
    markers_ = new TakeMarkers(row);
    // The markers span all eight columns of row 1, under the buttons.
    grid->addWidget(markers_, 1, 0, 1, 8);
    return row;
}

void RecorderPanel::follow() {
    connect(&recorder_, &Recorder::takeSelected, this, &RecorderPanel::AlignPointers);
    connect(&recorder_, &Recorder::takeMarked, this, [this](int take, bool recorded) {
        QPushButton* button = btnWaveRecorded_[std::size_t(take)];
        // An empty icon removes the picture when the take is trashed.
        button->setIcon(recorded ? btnDummyRecorded_->icon() : QIcon());
    });
    connect(&recorder_, &Recorder::recorderControlsChanged, this, [this](bool record, bool play) {
        transport_->recordButton().setEnabled(record);
        transport_->playStopButton().setEnabled(play);
    });
    connect(&recorder_, &Recorder::editModeChanged, this,
            [this](bool edit) { modes_->setCurrentIndex(edit ? 1 : 0); });
    // While a take is copied to its wave file, nothing here may touch the takes.
    connect(&recorder_, &Recorder::takeBeingSaved, this,
            [this](bool saving) { setEnabled(!saving); });
    connect(&recorder_, &Recorder::recordedTimeShown, capture_, &CapturePage::showTime);
    connect(&recorder_, &Recorder::recordButtonLit, this, [this](bool lit) {
        QPushButton& record = transport_->recordButton();
        record.setProperty("lit", lit);
        // An empty style sheet puts the button back to its normal look.
        record.setStyleSheet(lit ? QStringLiteral("background-color: #ff3b30; color: black;")
                                 : QString());
    });
    connect(&recorder_, &Recorder::recordingChanged, this, [this](bool recording) {
        if (recording) {
            display_.start();
        } else {
            display_.stop();
            // The meters are cleared when recording ends, after the display timer has stopped.
            capture_->clearMeters();
        }
    });
}

void RecorderPanel::AlignPointers(int take) {
    markers_->alignTo(btnWaveRecorded_[std::size_t(take)]);
}

void RecorderPanel::showLiveInput() {
    // The input is null before the first recording.
    if (WaveRecorder* input = recorder_.waveIn()) capture_->showLiveInput(*input);
}

}  // namespace oq
