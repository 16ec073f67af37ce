#include "recorder/recorder_panel.h"

#include "components/audio/capture/wave_recorder.h"
#include "components/editor/view/wave_view.h"
#include "components/editor/wave_player.h"
#include "components/widgets/level_meter.h"
#include "engine/program_events.h"
#include "recorder/capture_displays.h"
#include "recorder/edit_commands.h"
#include "recorder/recorder.h"
#include "recorder/take_editor.h"
#include "recorder/take_markers.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace oq {

namespace {

// The picture of a recorded take: a small wave.
QIcon RecordedPicture() {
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

QPushButton* Button(const char* name, const QString& caption, const QString& tip, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::NoFocus);  // the note keys keep reaching the pads
    return button;
}

}  // namespace

RecorderPanel::RecorderPanel(Recorder& recorder, ProgramEvents& events, QWidget* parent)
    : QGroupBox(tr("Recorder"), parent), recorder_(recorder) {
    setObjectName(QStringLiteral("frameRecorder"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(BuildTakeRow());
    column->addWidget(BuildTransportRow());
    modes_ = new QStackedWidget(this);
    modes_->addWidget(BuildCapturePage());
    editPage_ = BuildEditPage(events);
    modes_->addWidget(editPage_);
    column->addWidget(modes_, 1);
    display_.setInterval(kDisplayMs);
    connect(&display_, &QTimer::timeout, this, &RecorderPanel::ShowLiveInput);
    Follow();
}

QWidget* RecorderPanel::editPage() const {
    return editPage_;
}

QWidget* RecorderPanel::BuildTakeRow() {
    auto* row = new QWidget(this);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    for (int take = 0; take < 8; ++take) {
        auto* button = new QPushButton(QString::number(take + 1), row);
        button->setObjectName(QStringLiteral("btnWaveRecorded%1").arg(take));
        button->setToolTip(tr("Recording %1").arg(take + 1));
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumWidth(40);
        connect(button, &QPushButton::clicked, this, [this, take] { recorder_.SelectTake(take); });
        grid->addWidget(button, 0, take);
        btnWaveRecorded_[std::size_t(take)] = button;
    }
    btnDummyRecorded_ = new QPushButton(row);
    btnDummyRecorded_->setObjectName(QStringLiteral("btnDummyRecorded"));
    btnDummyRecorded_->setIcon(RecordedPicture());
    btnDummyRecorded_->hide();
    markers_ = new TakeMarkers(row);
    grid->addWidget(markers_, 1, 0, 1, 8);
    return row;
}

QWidget* RecorderPanel::BuildTransportRow() {
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    cmdRecord_ = Button("cmdRecord", tr("Record"), tr("Record"), row);
    cmdPlayStop_ = Button("cmdPlayStop", tr("Play"), tr("Play"), row);
    QPushButton* stop = Button("cmdStop", tr("Stop"), tr("Stop"), row);
    QPushButton* trash = Button("cmdTrash", tr("Trash"), tr("Trash current recording"), row);
    QPushButton* save = Button("cmdSaveWaveFile", tr("Save"), tr("Save current recording"), row);
    connect(cmdRecord_, &QPushButton::clicked, this, [this] { recorder_.Record(); });
    connect(cmdPlayStop_, &QPushButton::clicked, this, [this] { recorder_.Play(); });
    connect(stop, &QPushButton::clicked, this, [this] { recorder_.Stop(); });
    connect(trash, &QPushButton::clicked, this, [this] { recorder_.Trash(); });
    connect(save, &QPushButton::clicked, this, [this] { recorder_.SaveWaveFile(); });
    for (QPushButton* button : {cmdRecord_, cmdPlayStop_, stop, trash, save})
        line->addWidget(button);
    line->addSpacing(12);

    // The rates follow the tool tips, whatever the buttons are called.
    const struct {
        const char* name;
        const char* tip;
        const char* caption;
        int channels;
        int rate;
    } formats[] = {
        {"cmdRecordMono", QT_TR_NOOP("Mono Recording"), QT_TR_NOOP("Mono"), 1, 0},
        {"cmdRecordStereo", QT_TR_NOOP("Stereo Recording"), QT_TR_NOOP("Stereo"), 2, 0},
        {"cmdSample11kHz", QT_TR_NOOP("Sample Rate 22kHz"), QT_TR_NOOP("22k"), 0, 22050},
        {"cmdSample22kHz", QT_TR_NOOP("Sample Rate 11kHz"), QT_TR_NOOP("11k"), 0, 11025},
        {"cmdSample44kHz", QT_TR_NOOP("Sample Rate 44kHz"), QT_TR_NOOP("44k"), 0, 44100}};
    auto* frame = new QWidget(row);
    frame->setObjectName(QStringLiteral("frameRecordingOptions"));
    // The format chosen stays lit, so the next take's format shows at a glance.
    frame->setStyleSheet(QStringLiteral("QPushButton:checked { background-color: #2a6fdb; }"));
    auto* options = new QHBoxLayout(frame);
    options->setContentsMargins(0, 0, 0, 0);
    auto* channelGroup = new QButtonGroup(frame);
    auto* rateGroup = new QButtonGroup(frame);
    for (const auto& format : formats) {
        QPushButton* button = Button(format.name, tr(format.caption), tr(format.tip), frame);
        button->setCheckable(true);
        if (format.channels) {
            channelGroup->addButton(button);
            button->setChecked(format.channels == recorder_.channels());
            connect(button, &QPushButton::clicked, this,
                    [this, channels = format.channels] { recorder_.SetChannels(channels); });
        } else {
            rateGroup->addButton(button);
            button->setChecked(format.rate == recorder_.sampleRate());
            connect(button, &QPushButton::clicked, this,
                    [this, rate = format.rate] { recorder_.SetSampleRate(rate); });
        }
        options->addWidget(button);
    }
    line->addWidget(frame);
    line->addStretch(1);
    return row;
}

QWidget* RecorderPanel::BuildCapturePage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("frameCaptureMode"));
    auto* line = new QHBoxLayout(page);
    line->setContentsMargins(0, 0, 0, 0);
    scope_ = new OscilloscopeView(page);
    spectrum_ = new SpectrumView(page);
    line->addWidget(scope_, 3);
    line->addWidget(spectrum_, 2);
    auto* meters = new QWidget(page);
    meters->setObjectName(QStringLiteral("frameVolumeIndicatorPanel"));
    auto* meterLine = new QHBoxLayout(meters);
    meterLine->setContentsMargins(0, 0, 0, 0);
    for (int side = 0; side < 2; ++side) {
        auto* meter = new LevelMeter(meters);
        meter->setObjectName(QStringLiteral("MainVolumeMeter%1").arg(side));
        meter->setToolTip(side == 0 ? tr("Left") : tr("Right"));
        meterLine->addWidget(meter);
        MainVolumeMeter_[std::size_t(side)] = meter;
    }
    sliderMainMetersAdjust_ = new QSlider(Qt::Vertical, meters);
    sliderMainMetersAdjust_->setObjectName(QStringLiteral("sliderMainMetersAdjust"));
    sliderMainMetersAdjust_->setRange(0, 35);
    sliderMainMetersAdjust_->setValue(35);
    sliderMainMetersAdjust_->setToolTip(tr("Meter sensitivity"));
    sliderMainMetersAdjust_->setFocusPolicy(Qt::NoFocus);
    meterLine->addWidget(sliderMainMetersAdjust_);
    line->addWidget(meters);
    auto* timeColumn = new QVBoxLayout;
    lblTimeDisplay_ = new QLabel(QStringLiteral("0:00.000"), page);
    lblTimeDisplay_->setObjectName(QStringLiteral("lblTimeDisplay"));
    QFont large = lblTimeDisplay_->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setFamily(QStringLiteral("monospace"));
    lblTimeDisplay_->setFont(large);
    auto* trackBar = new QSlider(Qt::Horizontal, page);
    trackBar->setObjectName(QStringLiteral("TrackBar"));
    trackBar->setRange(0, 100);
    trackBar->setEnabled(false);
    timeColumn->addWidget(lblTimeDisplay_);
    timeColumn->addWidget(trackBar);
    line->addLayout(timeColumn);
    return page;
}

QWidget* RecorderPanel::BuildEditPage(ProgramEvents& events) {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("frameEditMode"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    TakeEditor& editor = recorder_.editor();
    view_ = new WaveView(editor.document(), page);
    view_->setObjectName(QStringLiteral("AudioGraph"));
    view_->setMinimumHeight(110);
    column->addWidget(view_, 1);

    auto* tools = new QWidget(page);
    tools->setObjectName(QStringLiteral("frameAudioTools"));
    auto* grid = new QGridLayout(tools);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    int at = 0;
    for (const EditCommand& command : EditCommands(editor, events, this)) {
        // Plain push buttons: they spring back as soon as the mouse lets go.
        auto* button = new QPushButton(command.caption, tools);
        button->setObjectName(command.buttonName());
        button->setToolTip(command.caption);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, command.run);
        connect(&recorder_, &Recorder::editCommandsEnabled, button,
                [button, wave = command.changesWave](bool view, bool edit) {
                    button->setEnabled(wave ? edit : view);
                });
        grid->addWidget(button, at / 9, at % 9);
        ++at;
    }
    column->addWidget(tools);

    auto* timing = new QWidget(page);
    timing->setObjectName(QStringLiteral("frameAudioTiming"));
    auto* line = new QHBoxLayout(timing);
    line->setContentsMargins(0, 0, 0, 0);
    const char* const names[] = {"lblStartPosition", "lblEndPosition", "lblSelectedRegion",
                                 "lblCursorPosition"};
    const char* const captions[] = {QT_TR_NOOP("Start"), QT_TR_NOOP("End"), QT_TR_NOOP("Length"),
                                    QT_TR_NOOP("Cursor")};
    for (std::size_t i = 0; i < 4; ++i) {
        line->addWidget(new QLabel(tr(captions[i]), timing));
        auto* label = new QLabel(timing);
        label->setObjectName(QString::fromLatin1(names[i]));
        label->setFrameShape(QFrame::NoFrame);  // RemoveInfoLabelBorders
        label->setMinimumWidth(
            label->fontMetrics().horizontalAdvance(QStringLiteral("0000.00000 Sec.")));
        line->addWidget(label);
        positionLabels_[i] = label;
    }
    progressBar_ = new QProgressBar(timing);
    progressBar_->setObjectName(QStringLiteral("progressBar"));
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    line->addWidget(progressBar_, 1);
    column->addWidget(timing);

    connect(&editor.document(), &WaveDocument::selectionChanged, this,
            &RecorderPanel::ShowViewInfo);
    connect(&editor.document(), &WaveDocument::changed, this, &RecorderPanel::ShowViewInfo);
    connect(&recorder_, &Recorder::playProgress, this, [this](double percent) {
        progressBar_->setValue(static_cast<int>(percent));
        WavePlayer* player = recorder_.editor().player();
        view_->setPlayPosition(percent < 100.0 && player ? player->position() : -1);
    });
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
    ShowViewInfo();
    return page;
}

void RecorderPanel::ShowViewInfo() {
    const ViewInfo info = DescribeView(recorder_.editor().document());
    positionLabels_[0]->setText(info.start);
    positionLabels_[1]->setText(info.end);
    positionLabels_[2]->setText(info.selected);
    positionLabels_[3]->setText(info.cursor);
}

void RecorderPanel::Follow() {
    connect(&recorder_, &Recorder::takeSelected, this, &RecorderPanel::AlignPointers);
    connect(&recorder_, &Recorder::takeMarked, this, [this](int take, bool recorded) {
        QPushButton* button = btnWaveRecorded_[std::size_t(take)];
        button->setIcon(recorded ? btnDummyRecorded_->icon() : QIcon());
    });
    connect(&recorder_, &Recorder::recorderControlsChanged, this, [this](bool record, bool play) {
        cmdRecord_->setEnabled(record);
        cmdPlayStop_->setEnabled(play);
    });
    connect(&recorder_, &Recorder::editModeChanged, this,
            [this](bool edit) { modes_->setCurrentIndex(edit ? 1 : 0); });
    // While a take is copied to its wave file, nothing here may touch the takes.
    connect(&recorder_, &Recorder::takeBeingSaved, this,
            [this](bool saving) { setEnabled(!saving); });
    connect(&recorder_, &Recorder::recordedTimeShown, lblTimeDisplay_, &QLabel::setText);
    connect(&recorder_, &Recorder::recordButtonLit, this, [this](bool lit) {
        cmdRecord_->setProperty("lit", lit);
        cmdRecord_->setStyleSheet(lit ? QStringLiteral("background-color: #ff3b30; color: black;")
                                      : QString());
    });
    connect(&recorder_, &Recorder::recordingChanged, this, [this](bool recording) {
        if (recording) {
            display_.start();
        } else {
            display_.stop();
            for (LevelMeter* meter : MainVolumeMeter_) meter->setLevel(0);
        }
    });
}

void RecorderPanel::AlignPointers(int take) {
    markers_->AlignTo(btnWaveRecorded_[std::size_t(take)]);
}

void RecorderPanel::ShowLiveInput() {
    WaveRecorder* input = recorder_.waveIn();
    if (!input) return;
    const CaptureLevels levels = input->takeLevels();
    const int p = sliderMainMetersAdjust_->value();
    MainVolumeMeter_[0]->setLevel(MeterLevelAtSensitivity(levels.left, p));
    MainVolumeMeter_[1]->setLevel(MeterLevelAtSensitivity(levels.right, p));
    scope_->showBlock(input->oscilloscope());
    spectrum_->showBands(input->spectrum());
}

}  // namespace oq
