/*
 * Builds one row of buttons that drive a Recorder held by reference. Five transport buttons each
 * call one recorder method when clicked, and a frame of checkable buttons sets the next take's
 * channel count and sample rate. Every button comes from recorderButton, so none of them takes
 * keyboard focus. The Recorder must outlive the row, since every click handler reaches it through
 * recorder_.
 */
#include "recorder/transport_row.h"

#include "recorder/recorder.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

namespace oq {

namespace {

// Parents the button, so it is deleted along with its parent. The object name comes from a Latin-1
// literal, while the caption and tip arrive already translated.
QPushButton* recorderButton(const char* name, const QString& caption, const QString& tip,
                            QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::NoFocus);  // the note keys keep reaching the pads
    return button;
}

}  // namespace

TransportRow::TransportRow(Recorder& recorder, QWidget* parent)
    : QWidget(parent), recorder_(recorder) {
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    cmdRecord_ = recorderButton("cmdRecord", tr("Record"), tr("Record"), this);
    cmdPlayStop_ = recorderButton("cmdPlayStop", tr("Play"), tr("Play"), this);
    // Only the record and play buttons are kept in members, for recordButton() and
    // playStopButton(); the other three live on through their parent.
    QPushButton* stop = recorderButton("cmdStop", tr("Stop"), tr("Stop"), this);
    QPushButton* trash =
        recorderButton("cmdTrash", tr("Trash"), tr("Trash current recording"), this);
    QPushButton* save =
        recorderButton("cmdSaveWaveFile", tr("Save"), tr("Save current recording"), this);
    connect(cmdRecord_, &QPushButton::clicked, this, [this] { recorder_.record(); });
    connect(cmdPlayStop_, &QPushButton::clicked, this, [this] { recorder_.play(); });
    connect(stop, &QPushButton::clicked, this, [this] { recorder_.stop(); });
    connect(trash, &QPushButton::clicked, this, [this] { recorder_.trash(); });
    connect(save, &QPushButton::clicked, this, [this] { recorder_.saveWaveFile(); });
    // The order of this list is the left-to-right order of the row.
    for (QPushButton* button : {cmdRecord_, cmdPlayStop_, stop, trash, save})
        line->addWidget(button);
    line->addSpacing(12);
    line->addWidget(buildFormats());
    line->addStretch(1);
}

QWidget* TransportRow::buildFormats() {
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
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("frameRecordingOptions"));
    // The format chosen stays lit, so the next take's format shows at a glance.
    frame->setStyleSheet(QStringLiteral("QPushButton:checked { background-color: #2a6fdb; }"));
    auto* options = new QHBoxLayout(frame);
    options->setContentsMargins(0, 0, 0, 0);
    auto* channelGroup = new QButtonGroup(frame);
    auto* rateGroup = new QButtonGroup(frame);
    for (const auto& format : formats) {
        QPushButton* button =
            recorderButton(format.name, tr(format.caption), tr(format.tip), frame);
        button->setCheckable(true);
        // A non-zero channels field puts the button in the channel group and a zero one puts it in
        // the rate group. Stereo (2, 0) lights when recorder_.channels() is 2, and 44k (0, 44100)
        // lights when sampleRate() is 44100. Both groups are exclusive, so each lights at most one
        // button, and a recorder value that matches none leaves its group dark.
        if (format.channels) {
            channelGroup->addButton(button);
            button->setChecked(format.channels == recorder_.channels());
            // Unlike toggled, clicked is not emitted by setChecked or by the group unchecking a
            // sibling, so only a user's click reaches the recorder. The value is captured by copy
            // because formats is a local array that is gone once buildFormats returns.
            connect(button, &QPushButton::clicked, this,
                    [this, channels = format.channels] { recorder_.setChannels(channels); });
        } else {
            rateGroup->addButton(button);
            button->setChecked(format.rate == recorder_.sampleRate());
            connect(button, &QPushButton::clicked, this,
                    [this, rate = format.rate] { recorder_.setSampleRate(rate); });
        }
        options->addWidget(button);
    }
    return frame;
}

}  // namespace oq
