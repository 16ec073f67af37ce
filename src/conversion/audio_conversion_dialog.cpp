/*
 * Runs a non-modal dialog that converts a Wave file to Mp3 or an Mp3 file to Wave, laid out as
 * numbered steps. Radio buttons and the slider write keyword strings into member fields;
 * chosenKeywords joins those for the current direction, and convert hands them with both paths to
 * convertStaged on a BackgroundJobs worker. The job ends in report, or in cmdCancelClick when the
 * user stops it; both unlock the controls through setWorking and emit conversionFinished. An event
 * filter shows each control's hint in the status bar while the pointer is over it and falls back
 * to the last status text.
 */
#include "conversion/audio_conversion_dialog.h"

#include "components/prompts/prompts.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStatusBar>
#include <QVBoxLayout>

namespace oq {

namespace {

// A white sunken panel that shows a chosen path; it is not edited directly, only filled from the
// file dialogs.
QLabel* fileCaption(const QString& name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("background: white; color: black;"));
    label->setMinimumWidth(360);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

QPushButton* button(const QString& name, const QString& caption, const QString& toolTip = {}) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    return button;
}

// Drops the last four characters, as long as ".wav" or ".mp3": "music/song.wav" gives
// "music/song". A path shorter than four characters gives an empty string.
QString withoutExtension(const QString& path) {
    return path.left(std::max(0, int(path.size()) - 4));
}

// What the worker hands back: the result text, compared with kConversionSuccess in report, and the
// sample rates read and written.
struct ConversionOutcome {
    QString result;
    ConversionRates rates;
};

}  // namespace

AudioConversionDialog::AudioConversionDialog(Prompts& prompts, BackgroundJobs& jobs,
                                             QWidget* parent)
    : QDialog(parent), prompts_(prompts), jobs_(jobs) {
    setObjectName(QStringLiteral("frmAudioConversion"));
    setWindowTitle(tr("Audio File Conversion"));
    // Closing deletes the dialog, and the destructor then cancels any running job.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    buildLayout();
    // These defaults match the controls checked at first (Stereo for Wave, slider at 5, Stereo for
    // Mp3), because setChecked and the slider's first value are set before any handler could copy
    // them.
    InitializeConvertParameters();
    // Needs the widgets built by buildLayout; the dialog starts on Wave to Mp3.
    setDirection(1);
}

AudioConversionDialog::~AudioConversionDialog() {
    // The job's watcher is a child of this dialog, so no callback can reach it after this point;
    // cancel only asks the work to stop.
    job_.cancel();
}

void AudioConversionDialog::InitializeConvertParameters() {
    WaveChannelMode = QStringLiteral("iSFORCE");
    Mp3CompressionLevel = QStringLiteral("iLevel5");
    Mp3OutputMode = QStringLiteral("iOM_S");
}

QString AudioConversionDialog::chosenKeywords() const {
    // A nonzero direction means Wave to Mp3; with the defaults this gives "if48 iBw160 iLevel5
    // iOM_S".
    if (ConversionDirection != 0) {
        return QStringLiteral("if48 iBw160 ") + Mp3CompressionLevel + QLatin1Char(' ') +
               Mp3OutputMode;
    }
    return WaveChannelMode + QStringLiteral(" iRDEPTH_BIT iRIFF_WAVEPCM");
}

// The button copies its keyword into *target when the user clicks it; target is a member of this
// dialog, so it outlives the button. Programmatic setChecked sends no clicked signal, so the
// target must already hold the keyword of whichever option starts checked.
QRadioButton* AudioConversionDialog::option(const QString& caption, const QString& hint,
                                            const QString& keyword, QString* target) {
    auto* option = new QRadioButton(caption);
    setHint(option, hint);
    connect(option, &QRadioButton::clicked, this, [target, keyword] { *target = keyword; });
    return option;
}

// An empty hint marks a place whose entry shows the dialog's status again.
void AudioConversionDialog::setHint(QWidget* control, const QString& text) {
    hints_.insert(control, text);
    control->installEventFilter(this);
}

QGroupBox* AudioConversionDialog::buildConversionType() {
    auto* conversionType = new QGroupBox(tr("Select type of conversion"));
    optWaveToMp3 = new QRadioButton(tr("Create Mp3 file from Wave file"));
    optMp3ToWave = new QRadioButton(tr("Create Wave file from Mp3 file"));
    optWaveToMp3->setObjectName(QStringLiteral("optWaveToMp3"));
    optMp3ToWave->setObjectName(QStringLiteral("optMp3ToWave"));
    setHint(optWaveToMp3, tr("Creates a new Mp3 file based on selected Wave file"));
    setHint(optMp3ToWave, tr("Creates a new Wave file based on selected Mp3 file"));
    // setDirection also clears both file captions, so a path of the old type is never converted.
    connect(optWaveToMp3, &QRadioButton::clicked, this, [this] { setDirection(1); });
    connect(optMp3ToWave, &QRadioButton::clicked, this, [this] { setDirection(0); });
    auto* typeLayout = new QVBoxLayout(conversionType);
    typeLayout->addWidget(optWaveToMp3);
    typeLayout->addWidget(optMp3ToWave);
    return conversionType;
}

QGroupBox* AudioConversionDialog::buildSourceFrame() {
    auto* sourceFrame = new QGroupBox(tr("Select Source (Existing) File"));
    cmdSource = button(QStringLiteral("cmdSource"), tr("..."), tr("Select file to be converted"));
    setHint(cmdSource, tr("Select file to be converted. It will be left intact after "
                          "conversion. A new file will be created."));
    lblSourceFile = fileCaption(QStringLiteral("lblSourceFile"));
    auto* sourceLayout = new QHBoxLayout(sourceFrame);
    sourceLayout->addWidget(lblSourceFile, 1);
    sourceLayout->addWidget(cmdSource);
    connect(cmdSource, &QPushButton::clicked, this, &AudioConversionDialog::cmdSourceClick);
    return sourceFrame;
}

QGroupBox* AudioConversionDialog::buildDestinationFrame() {
    auto* destinationFrame = new QGroupBox(tr("Select Destination (New) File"));
    cmdDestination = button(QStringLiteral("cmdDestination"), tr("..."),
                            tr("Select file name for created file"));
    setHint(cmdDestination,
            tr("Select name for a new file. If a new file already exists a warning will "
               "come up, otherwise a brand new file will be created."));
    lblDestinationFile = fileCaption(QStringLiteral("lblDestinationFile"));
    auto* destinationLayout = new QHBoxLayout(destinationFrame);
    destinationLayout->addWidget(lblDestinationFile, 1);
    destinationLayout->addWidget(cmdDestination);
    connect(cmdDestination, &QPushButton::clicked, this,
            &AudioConversionDialog::cmdDestinationClick);
    return destinationFrame;
}

void AudioConversionDialog::buildMp3Options() {
    frameSelectMp3Parameters_ = new QGroupBox(tr("Wave to Mp3  Options"));
    sliderCompression = new QSlider(Qt::Horizontal);
    sliderCompression->setObjectName(QStringLiteral("sliderCompression"));
    sliderCompression->setRange(0, 9);
    sliderCompression->setValue(5);
    sliderCompression->setTickPosition(QSlider::TicksBelow);
    setHint(sliderCompression,
            tr("Applies compression to the new file. Created file is smaller if "
               "compression setting is high. Recommended for large audio files."));
    // Connected after setValue(5), so the first value never arrives here;
    // InitializeConvertParameters supplies it. Moving to 7 gives "iLevel7".
    connect(sliderCompression, &QSlider::valueChanged, this, [this](int position) {
        if (position >= 0 && position <= 9) {
            Mp3CompressionLevel = QStringLiteral("iLevel") + QString::number(position);
        }
    });
    auto* mp3Mono =
        option(tr("Mono Output"), tr("Creates mono file"), QStringLiteral("iOM_M"), &Mp3OutputMode);
    auto* mp3Stereo = option(tr("Stereo Output"), tr("Creates stereo file"),
                             QStringLiteral("iOM_S"), &Mp3OutputMode);
    // Matches the "iOM_S" default set in InitializeConvertParameters.
    mp3Stereo->setChecked(true);
    auto* mp3Layout = new QGridLayout(frameSelectMp3Parameters_);
    mp3Layout->addWidget(new QLabel(tr("Mp3 Compression")), 0, 0, 1, 3);
    mp3Layout->addWidget(sliderCompression, 1, 0, 1, 3);
    mp3Layout->addWidget(new QLabel(tr("Low")), 2, 0, Qt::AlignLeft);
    mp3Layout->addWidget(new QLabel(tr("Medium")), 2, 1, Qt::AlignHCenter);
    mp3Layout->addWidget(new QLabel(tr("High")), 2, 2, Qt::AlignRight);
    mp3Layout->addWidget(mp3Mono, 3, 0);
    mp3Layout->addWidget(mp3Stereo, 3, 1);
}

void AudioConversionDialog::buildWaveOptions() {
    frameSelectWaveParameters_ = new QGroupBox(tr("Mp3 to Wave Options"));
    auto* waveStereo = option(tr("Stereo Output"),
                              tr("Creates a new Wave file with Left and Right channel in stereo"),
                              QStringLiteral("iSFORCE"), &WaveChannelMode);
    // Matches the "iSFORCE" default.
    waveStereo->setChecked(true);
    auto* waveLayout = new QVBoxLayout(frameSelectWaveParameters_);
    waveLayout->addWidget(waveStereo);
    waveLayout->addWidget(option(tr("Mono Output (mix Left and Right Channel)"),
                                 tr("Creates a new Wave file mixing left and right "
                                    "audio channel together into mono file"),
                                 QStringLiteral("iMIX"), &WaveChannelMode));
    waveLayout->addWidget(
        option(tr("Output Right Channel only"),
               tr("Creates a new Wave file using information from the right channel "
                  "only"),
               QStringLiteral("iRIGHT"), &WaveChannelMode));
    waveLayout->addWidget(
        option(tr("Output Left Channel only"),
               tr("Creates a new Wave file using information from the left channel "
                  "only"),
               QStringLiteral("iLEFT"), &WaveChannelMode));
}

void AudioConversionDialog::buildActions() {
    direction_ = new QLabel;
    direction_->setStyleSheet(QStringLiteral("font-weight: bold; color: blue;"));
    cmdConvert = button(QStringLiteral("cmdConvert"), tr("Convert"), tr("Create a new file"));
    setHint(cmdConvert, tr("Converts selected file to a new file based on selection. If "
                           "a new file exists a warning will come up."));
    connect(cmdConvert, &QPushButton::clicked, this, &AudioConversionDialog::cmdConvertClick);
    cmdCancel = button(QStringLiteral("cmdCancel"), tr("Cancel"));
    connect(cmdCancel, &QPushButton::clicked, this, &AudioConversionDialog::cmdCancelClick);
    cmdExit = button(QStringLiteral("cmdExit"), tr("Exit"));
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
    progressConversion = new QProgressBar;
    // The same 0..100 scale that JobControl progress reports use.
    progressConversion->setRange(0, 100);
    InfoStatusBar = new QStatusBar;
    InfoStatusBar->setSizeGripEnabled(false);
}

void AudioConversionDialog::buildLayout() {
    QGroupBox* conversionType = buildConversionType();
    QGroupBox* sourceFrame = buildSourceFrame();
    QGroupBox* destinationFrame = buildDestinationFrame();
    buildMp3Options();
    buildWaveOptions();
    buildActions();

    // The steps down the left side, the sections beside them; the two option frames share one
    // place.
    auto* grid = new QGridLayout(this);
    // Steps 1 to 3 go in rows 0 to 2, with each section spanning columns 1 to 3.
    QWidget* const sections[] = {conversionType, sourceFrame, destinationFrame};
    for (int step = 0; step < 3; ++step) {
        grid->addWidget(new QLabel(tr("Step %1").arg(step + 1)), step, 0, Qt::AlignTop);
        grid->addWidget(sections[step], step, 1, 1, 3);
    }
    grid->addWidget(new QLabel(tr("Step 4")), 3, 0, Qt::AlignTop);
    // Both option frames share this cell; setDirection keeps only one visible.
    grid->addWidget(frameSelectMp3Parameters_, 3, 1, 1, 3);
    grid->addWidget(frameSelectWaveParameters_, 3, 1, 1, 3);
    grid->addWidget(new QLabel(tr("Step 5")), 4, 0);
    grid->addWidget(direction_, 4, 1);
    grid->addWidget(progressConversion, 4, 2, 1, 2);
    grid->addWidget(new QLabel(tr("Step 6")), 5, 0);
    grid->addWidget(cmdConvert, 5, 1);
    grid->addWidget(cmdCancel, 5, 2);
    grid->addWidget(cmdExit, 5, 3);
    grid->addWidget(InfoStatusBar, 6, 0, 1, 4);

    // Over the background, a frame or a file caption the hint goes.
    const QList<QWidget*> plainPlaces{this,
                                      conversionType,
                                      sourceFrame,
                                      destinationFrame,
                                      frameSelectMp3Parameters_,
                                      frameSelectWaveParameters_,
                                      lblSourceFile,
                                      lblDestinationFile};
    for (QWidget* plain : plainPlaces) {
        setHint(plain, QString());
    }
    // Cancel is left out: setWorking enables it only while a job runs, the opposite of these.
    lockedWhileWorking_ = {conversionType,
                           sourceFrame,
                           destinationFrame,
                           frameSelectMp3Parameters_,
                           frameSelectWaveParameters_,
                           cmdConvert,
                           cmdExit};
    // Starts idle, with the progress bar hidden and Cancel disabled.
    setWorking(false);
}

bool AudioConversionDialog::eventFilter(QObject* watched, QEvent* event) {
    // Leaving a control for its frame or the background enters nothing, so the hint goes here
    // and the dialog's own status shows again.
    if (event->type() == QEvent::Enter && hints_.contains(watched)) {
        // Entering a plain place looks up an empty hint, which showHint turns back into the status
        // text.
        showHint(hints_.value(watched));
    } else if (event->type() == QEvent::Leave && hints_.contains(watched)) {
        showHint(QString());
    }
    // Passes every event on; the filter only watches.
    return QDialog::eventFilter(watched, event);
}

void AudioConversionDialog::showHint(const QString& text) {
    // Hovering an empty place after a conversion shows its result again instead of a blank bar.
    InfoStatusBar->showMessage(text.isEmpty() ? status_ : text);
}

void AudioConversionDialog::showStatus(const QString& text) {
    // Kept so that leaving a hinted control can restore it.
    status_ = text;
    InfoStatusBar->showMessage(text);
}

void AudioConversionDialog::reject() {
    // Escape and the window's close button both reach QDialog through this override.
    if (working_) {
        const MessagePrompt question{kProgramTitle,
                                     tr("The file is still being converted. Stop the conversion "
                                        "and close the window?"),
                                     PromptIcon::Question,
                                     {PromptButton::Yes, PromptButton::No},
                                     PromptButton::No};
        // Any answer but Yes keeps the window open and the job running.
        if (prompts_.message(question) != PromptButton::Yes) return;
        if (working_) cmdCancelClick();  // it may have finished while the question was open
    }
    QDialog::reject();
}

void AudioConversionDialog::setDirection(int direction) {
    ConversionDirection = direction;
    // Set here as well as by the clicks, because the constructor also calls this.
    optWaveToMp3->setChecked(direction != 0);
    optMp3ToWave->setChecked(direction == 0);
    frameSelectMp3Parameters_->setVisible(direction != 0);
    frameSelectWaveParameters_->setVisible(direction == 0);
    direction_->setText(direction != 0 ? tr("Wave  ->  Mp3") : tr("Mp3  ->  Wave"));
    // Both cleared, so a new source must be picked after each change of direction.
    lblSourceFile->clear();
    lblDestinationFile->clear();
}

void AudioConversionDialog::cmdSourceClick() {
    const bool toMp3 = ConversionDirection != 0;
    const QString path = prompts_.openFileName(
        FileDialogRequest{tr("Select file to be converted"),
                          toMp3 ? tr("Wave files(*.wav)|*.wav") : tr("Mp3 files(*.mp3)|*.mp3"),
                          {},
                          {}});
    if (path.isEmpty()) return;  // a cancelled dialog keeps both captions as they were
    lblSourceFile->setText(path);
    // The new file is proposed beside the source: "music/song.wav" gives "music/song.mp3" when
    // converting to Mp3.
    lblDestinationFile->setText(withoutExtension(path) +
                                (toMp3 ? QStringLiteral(".mp3") : QStringLiteral(".wav")));
}

void AudioConversionDialog::cmdDestinationClick() {
    // The save dialog starts from the proposed destination, which exists only once a source is
    // picked.
    if (lblSourceFile->text().isEmpty()) {
        prompts_.message(
            notice(tr("Please select file to be converted first..."), PromptIcon::Information));
        return;
    }
    const bool toMp3 = ConversionDirection != 0;
    const QString path = prompts_.saveFileName(FileDialogRequest{
        tr("Select new filename"),
        toMp3 ? tr("Mp3 files(*.mp3)|*.mp3") : tr("Wave files(*.wav)|*.wav"),
        QFileInfo(lblDestinationFile->text()).absolutePath(), lblDestinationFile->text()});
    // A cancelled dialog keeps the proposed name.
    if (!path.isEmpty()) lblDestinationFile->setText(path);
}

void AudioConversionDialog::cmdConvertClick() {
    // Only the source is checked: picking one always fills the destination too, and the
    // destination is only ever replaced by a non-empty path.
    if (lblSourceFile->text().isEmpty()) {
        prompts_.message(
            notice(tr("Please select a file be converted first..."), PromptIcon::Information));
        return;
    }
    convert(lblSourceFile->text(), lblDestinationFile->text());
}

void AudioConversionDialog::convert(const QString& source, const QString& destination) {
    // Asked on this thread before anything starts, so declining leaves the dialog idle.
    if (QFileInfo::exists(destination)) {
        MessagePrompt question{kProgramTitle,
                               tr("Destination file already exists. Overwrite "
                                  "existing file?"),
                               PromptIcon::Question,
                               {PromptButton::Yes, PromptButton::No},
                               PromptButton::No};
        // Yes keeps the old file until the new one replaces it whole.
        if (prompts_.message(question) != PromptButton::Yes) return;
    }
    // Kind, paths and keywords are captured by value, so the worker never reads a widget.
    const ConversionKind kind =
        ConversionDirection != 0 ? ConversionKind::WaveToMp3 : ConversionKind::Mp3ToWave;
    const QString keywords = chosenKeywords();
    // Locks the controls before the job exists, so no second conversion can start.
    setWorking(true);
    showStatus(tr("Converting audio file. Please wait..."));
    // The callbacks run on this thread, and with this dialog as receiver nothing arrives once it
    // is gone. An exception thrown by the work reaches report as its text through the failed
    // callback.
    job_ = jobs_.run<ConversionOutcome>(
        this,
        [kind, source, destination, keywords](JobControl& control) {
            ConversionOutcome outcome;
            // Reports progress and returns false once the job is cancelled, telling convertStaged
            // whether to go on.
            const auto progress = [&control](int percent) {
                control.reportProgress(percent);
                return !control.isCanceled();
            };
            outcome.result =
                convertStaged(kind, source, destination, keywords, progress, &outcome.rates);
            return outcome;
        },
        JobCallbacks<ConversionOutcome>{
            [this](ConversionOutcome outcome) { report(outcome.result, outcome.rates); },
            [this](const QString& error) { report(error); },
            [this](int percent) { progressConversion->setValue(percent); }});
}

void AudioConversionDialog::cmdCancelClick() {
    // A cancelled job delivers nothing, so report never runs for it; this method ends the job
    // itself and emits conversionFinished in its place.
    job_.cancel();
    // Drops the old job, so a later cancel, such as the one in the destructor, has nothing to act
    // on.
    job_ = Job();
    setWorking(false);
    showStatus(QString());
    emit conversionFinished();
}

void AudioConversionDialog::report(const QString& result, const ConversionRates& rates) {
    setWorking(false);
    // Any text other than kConversionSuccess is an error code, including an exception's text
    // passed on by the failed callback.
    if (result == kConversionSuccess) {
        prompts_.message(notice(tr("File converted succesfully"), PromptIcon::Information));
        QString status = tr("New file created succesfully.");
        // A source read at 96000 Hz and written at 48000 Hz adds "Resampled from 96000 Hz to 48000
        // Hz, ..." to the status.
        if (rates.written != rates.source) {
            status += QLatin1Char(' ') +
                      tr("Resampled from %1 Hz to %2 Hz, since an mp3 cannot hold %1 Hz.")
                          .arg(rates.source)
                          .arg(rates.written);
        }
        showStatus(status);
    } else {
        // The result text itself follows "Error code=".
        prompts_.message(
            notice(tr("Could not convert the file. Error code=") + result, PromptIcon::Critical));
        showStatus(tr("Problem creating new file."));
    }
    emit conversionFinished();
}

void AudioConversionDialog::setWorking(bool working) {
    working_ = working;
    // The same list serves to lock and to unlock, so the two always match.
    for (QWidget* widget : lockedWhileWorking_) widget->setEnabled(!working);
    progressConversion->setVisible(working);
    // Reset both when a job starts and when it ends, so each job's bar begins at zero.
    progressConversion->setValue(0);
    cmdCancel->setEnabled(working);
}

}  // namespace oq
