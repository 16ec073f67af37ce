/*
 * Builds a modeless dialog over a SoundcardMixer: a list of the playback or recording lines, plus
 * a fader, a balance slider and a mute box for the selected line. Selecting a line makes it the
 * mixer's current line, and the controls then write to that current line. The mixer's
 * controlChanged and linesChanged signals redraw the controls from the mixer's state, with signals
 * blocked so redrawing never writes back. An application-wide event filter passes the main
 * window's playing keys to SoundcardKeys. A hidden Debug frame lists the raw playback volumes and
 * can set one directly.
 */
#include "soundcard/soundcard_volumes_dialog.h"

#include "components/widgets/dialog_controls.h"
#include "components/widgets/fader.h"
#include "soundcard/soundcard_keys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace oq {

namespace {

// Gives a widget its object name and tooltip, then returns it so the widget can be made and named
// in one expression.
template <typename Widget>
Widget* named(Widget* widget, const char* name, const QString& tip) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setToolTip(tip);
    return widget;
}

}  // namespace

SoundcardVolumesDialog::SoundcardVolumesDialog(SoundcardMixer& mixer, SoundcardKeys* keys,
                                               QWidget* parent)
    : QDialog(parent), mixer_(mixer), keys_(keys) {
    setObjectName(QStringLiteral("frmSoundcardVolumes"));
    setWindowTitle(tr("Soundcard Volumes"));
    // Closing deletes the dialog, which runs the destructor that removes the filter and releases
    // held notes.
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();

    // Connected before GetSoundcardSettings runs, because that method's click() relies on this
    // handler to make the first fill of the list.
    connect(optPlayback, &QRadioButton::clicked, this, [this] {
        chkMute->show();
        if (optPlayback->isChecked()) fillLines(std::nullopt);
    });
    connect(optRecording, &QRadioButton::clicked, this, [this] {
        chkMute->hide();
        if (optRecording->isChecked()) fillLines(std::nullopt);
    });
    connect(lstLines, &QListWidget::currentRowChanged, this,
            &SoundcardVolumesDialog::lstLinesClick);
    // The row is read when the box is clicked, so the mute applies to the line shown as selected,
    // as playback or recording decides.
    connect(chkMute, &QCheckBox::clicked, this, [this](bool muted) {
        mixer_.SetLineControl(selectedLineId(lstLines->currentRow()), muted ? 1 : 0,
                              SoundcardMixer::kMuteControl);
    });
    // Lines without balance ignore the slider, which lstLinesClick also disables for them.
    connect(sldBalance, &QSlider::valueChanged, this, [this](int balance) {
        const quint32 id = mixer_.CurrentLineId();
        if (mixer_.LineHasBalance(id)) mixer_.SetLineBalance(id, balance);
    });
    // The fader shows percent and the mixer takes raw units: for example, 50 becomes half of
    // kMaxVolume, rounded to the nearest unit, and 100 becomes kMaxVolume.
    connect(SoundcardControl, &Fader::valueChanged, this, [this](int percent) {
        mixer_.SetLineControl(
            mixer_.CurrentLineId(),
            static_cast<int>(std::lround(percent / 100.0 * SoundcardMixer::kMaxVolume)));
    });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    connect(spinVolumeValue, &QSpinBox::valueChanged, this,
            [this](int value) { lblVolumeValue->setText(QString::number(value)); });
    // Works apart from the main list: it picks the playback line by its index in the combo, makes
    // that line current and writes the spin box's raw value with no percent scaling.
    connect(cmdSetVolume, &QPushButton::clicked, this, [this] {
        const quint32 id = mixer_.PlaybackLineId(comboControlNumber->currentIndex());
        mixer_.setCurrentLineId(id);
        mixer_.SetLineControl(id, spinVolumeValue->value());
    });
    // FillTheList only appends, so the old entries are cleared first to avoid duplicates.
    connect(cmdReload, &QPushButton::clicked, this, [this] {
        listVolumesPlayback->clear();
        FillTheList();
    });
    connect(&mixer_, &SoundcardMixer::controlChanged, this,
            &SoundcardVolumesDialog::soundcardControlChange);
    connect(&mixer_, &SoundcardMixer::linesChanged, this, &SoundcardVolumesDialog::linesChanged);

    GetSoundcardSettings();
    FillTheList();
    // Installed only after every control exists, because the filter reads lstLines and
    // SoundcardControl.
    qApp->installEventFilter(this);
}

SoundcardVolumesDialog::~SoundcardVolumesDialog() {
    qApp->removeEventFilter(this);
    // Notes still held when the dialog goes away would get no key-up, so they end here.
    if (keys_ != nullptr) keys_->releaseAll();
}

void SoundcardVolumesDialog::buildControls() {
    frameSoundcardControl = named(new QGroupBox(this), "frameSoundcardControl", QString());
    optPlayback = named(new QRadioButton(tr("Playback"), this), "optPlayback",
                        tr("List the soundcard's playback lines"));
    optRecording = named(new QRadioButton(tr("Recording"), this), "optRecording",
                         tr("List the soundcard's recording lines"));
    auto* options = new QHBoxLayout(frameSoundcardControl);
    options->addWidget(optPlayback);
    options->addWidget(optRecording);

    frameSoundcardVolume = named(new QGroupBox(this), "frameSoundcardVolume", QString());
    lstLines = named(new QListWidget(this), "lstLines", tr("The soundcard's lines"));
    // Without mouse tracking the viewport gets MouseMove only while a button is held, and the
    // hover check in eventFilter would seldom fire.
    lstLines->viewport()->setMouseTracking(true);
    SoundcardControl = named(new Fader(this), "SoundcardControl",
                             tr("Adjust sound volume for currently selected"));
    sldBalance = named(new QSlider(Qt::Horizontal, this), "sldBalance",
                       tr("Balance between the left and the right side"));
    // Balance runs from -100 (left) through 0 to 100 (right), in steps of 10 for page keys.
    sldBalance->setRange(-100, 100);
    sldBalance->setPageStep(10);
    chkMute = named(new QCheckBox(tr("Mute"), this), "chkMute", tr("Silence the line"));
    lblCurrentVolume =
        named(new QLabel(this), "lblCurrentVolume", tr("The line's volume, 0 to 65535"));
    auto* settings = new QVBoxLayout;
    settings->addWidget(SoundcardControl, 1, Qt::AlignHCenter);
    settings->addWidget(lblCurrentVolume, 0, Qt::AlignHCenter);
    auto* lines = new QHBoxLayout;
    lines->addWidget(lstLines, 1);
    lines->addLayout(settings);
    auto* volume = new QVBoxLayout(frameSoundcardVolume);
    volume->addLayout(lines);
    volume->addWidget(sldBalance);
    volume->addWidget(chkMute);
    cmdClose = makeDialogButton(tr("Close"), QStringLiteral("cmdClose"),
                                tr("Close the soundcard volumes"), this);

    FframeDebug = named(new QGroupBox(tr("Debug"), this), "FframeDebug", QString());
    spinVolumeValue =
        named(new QSpinBox(this), "spinVolumeValue", tr("The volume Set Volume gives"));
    // This range is in the mixer's raw units, not percent, because Set Volume sends the value
    // unscaled.
    spinVolumeValue->setRange(0, SoundcardMixer::kMaxVolume);
    lblVolumeValue = named(new QLabel(QStringLiteral("0"), this), "lblVolumeValue", QString());
    cmdSetVolume = makeDialogButton(tr("Set Volume"), QStringLiteral("cmdSetVolume"),
                                    tr("Give the chosen playback line that volume"), this);
    comboControlNumber = makeDropDownList(QStringLiteral("comboControlNumber"),
                                          tr("The playback line's number"), this);
    listVolumesPlayback = named(new QListWidget(this), "listVolumesPlayback",
                                tr("Each playback line's number and volume"));
    cmdReload = makeDialogButton(tr("Reload"), QStringLiteral("cmdReload"),
                                 tr("Read the playback volumes again"), this);
    auto* debug = new QVBoxLayout(FframeDebug);
    debug->addWidget(spinVolumeValue);
    debug->addWidget(lblVolumeValue);
    debug->addWidget(comboControlNumber);
    debug->addWidget(cmdSetVolume);
    debug->addWidget(listVolumesPlayback, 1);
    debug->addWidget(cmdReload);
    // Out of sight until asked for, as if beyond the dialog's right edge.
    FframeDebug->hide();

    auto* column = new QVBoxLayout;
    column->addWidget(frameSoundcardControl);
    column->addWidget(frameSoundcardVolume, 1);
    column->addWidget(cmdClose, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(column);
    layout->addWidget(FframeDebug);
    // A fixed-size layout resizes the dialog to fit its contents, so showing the Debug frame
    // widens the window to make room for it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The control's two settings: its scale runs from 0 to 100.
void SoundcardVolumesDialog::GetSoundcardSettings() {
    SoundcardControl->setRange(0, 100);
    // Starts on the first playback line, and the click below lists the playback lines through the
    // radio button's handler.
    mixer_.setCurrentLineId(mixer_.PlaybackLineId(0));
    optPlayback->setChecked(true);
    optPlayback->click();
}

// The lines of the kind chosen, selecting the line `keepId` where listed, else the first.
void SoundcardVolumesDialog::fillLines(std::optional<quint32> keepId) {
    const bool playback = optPlayback->isChecked();
    const int count = playback ? mixer_.PlaybackLineCount() : mixer_.RecordingLineCount();
    lstLines->clear();
    int selected = 0;
    for (int i = 0; i < count; ++i) {
        lstLines->addItem(playback ? mixer_.PlaybackLineName(i) : mixer_.RecordingLineName(i));
        // When keepId is nullopt no id equals it, so row 0 stays selected.
        if (selectedLineId(i) == keepId) selected = i;
    }
    // The list was just cleared, so the current row is -1 and setting a row always emits
    // currentRowChanged, which runs lstLinesClick; with no lines nothing is selected.
    if (count >= 1) lstLines->setCurrentRow(selected);
}

// The index is read against whichever kind is checked now, so it is only right for rows of the
// list as currently filled.
quint32 SoundcardVolumesDialog::selectedLineId(int entry) const {
    return optPlayback->isChecked() ? mixer_.PlaybackLineId(entry) : mixer_.RecordingLineId(entry);
}

void SoundcardVolumesDialog::lstLinesClick(int entry) {
    // Clearing the list reports row -1, which must not be read as a line.
    if (entry < 0) return;
    const quint32 id = selectedLineId(entry);
    mixer_.setCurrentLineId(id);
    sldBalance->setEnabled(mixer_.LineHasBalance(id));
    soundcardControlChange();
}

// Shows the current line as the mixer has it now; showing it writes nothing back.
void SoundcardVolumesDialog::soundcardControlChange() {
    const quint32 id = mixer_.CurrentLineId();
    const int volume = mixer_.GetLineControl(id, SoundcardMixer::kVolumeControl);
    lblCurrentVolume->setText(QString::number(volume));
    // The blockers keep these setValue calls from firing the slider and fader handlers, which
    // would write the shown value straight back to the mixer.
    const QSignalBlocker blockBalance(sldBalance);
    sldBalance->setValue(mixer_.GetLineBalance(id));
    // setChecked does not emit clicked, so the mute box needs no blocker.
    chkMute->setChecked(mixer_.GetLineControl(id, SoundcardMixer::kMuteControl) != 0);
    const QSignalBlocker blockVolume(SoundcardControl);
    // A raw volume of a quarter of kMaxVolume shows as 25 on the fader.
    SoundcardControl->setValue(
        static_cast<int>(std::lround(volume * 100.0 / SoundcardMixer::kMaxVolume)));
}

void SoundcardVolumesDialog::FillTheList() {
    const int count = mixer_.PlaybackLineCount();
    // With no playback lines the combo and the lists are left as they were.
    if (count < 1) return;
    comboControlNumber->clear();
    for (int i = 0; i < count; ++i) {
        const quint32 id = mixer_.PlaybackLineId(i);
        mixer_.setCurrentLineId(id);
        listVolumesPlayback->addItem(QStringLiteral("%1 %2").arg(i).arg(  // not translated: figures
            mixer_.GetLineControl(id, SoundcardMixer::kVolumeControl)));
        comboControlNumber->addItem(QString::number(i));
    }
    comboControlNumber->setCurrentIndex(0);
    mixer_.setCurrentLineId(mixer_.PlaybackLineId(0));
    // Calling lstLinesClick directly refreshes the controls even when row 0 was already current,
    // in which case setCurrentRow emits no signal.
    if (lstLines->count() > 0) {
        lstLines->setCurrentRow(0);
        lstLinesClick(0);
    }
}

// Lines came or went (or the mixer has just listed them): the lists follow, keeping the line
// selected where it is still there.
void SoundcardVolumesDialog::linesChanged() {
    // The current id is kept only while lines were listed, so an empty list does not hold on to a
    // stale line.
    fillLines(lstLines->count() > 0 ? std::optional(mixer_.CurrentLineId()) : std::nullopt);
    // fillLines selects nothing when there are no lines, so the old volume text and balance would
    // otherwise stay on screen.
    if (lstLines->count() == 0) {
        lblCurrentVolume->clear();
        sldBalance->setEnabled(false);
    }
    listVolumesPlayback->clear();
    comboControlNumber->clear();
    // The Debug list and combo are rebuilt from the mixer's fresh count without changing the
    // current line, unlike FillTheList.
    for (int i = 0; i < mixer_.PlaybackLineCount(); ++i) {
        listVolumesPlayback->addItem(QStringLiteral("%1 %2").arg(i).arg(  // not translated: figures
            mixer_.GetLineControl(mixer_.PlaybackLineId(i), SoundcardMixer::kVolumeControl)));
        comboControlNumber->addItem(QString::number(i));
    }
}

void SoundcardVolumesDialog::mouseReleaseEvent(QMouseEvent* event) {
    // Nothing hides the Debug frame again once it is shown.
    if (event->modifiers().testFlag(Qt::ShiftModifier)) FframeDebug->show();
    QDialog::mouseReleaseEvent(event);
}

// The dialog sees keys before its controls; the main window's playing keys go on to it. Keys are
// taken where they first arrive (the focused control, or the dialog itself) and only once.
bool SoundcardVolumesDialog::eventFilter(QObject* watched, QEvent* event) {
    // Moving the mouse over the line list moves keyboard focus to the volume fader.
    if (watched == lstLines->viewport() && event->type() == QEvent::MouseMove)
        SoundcardControl->setFocus();
    // After the dialog loses activation its key releases go elsewhere, so every note still held
    // ends now.
    if (watched == this && event->type() == QEvent::WindowDeactivate && keys_ != nullptr)
        keys_->releaseAll();
    const bool press = event->type() == QEvent::KeyPress;
    if (keys_ == nullptr || (!press && event->type() != QEvent::KeyRelease)) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // A key the focused control does not accept is sent on to its parents, and each send passes
    // this filter again; acting only on the focus widget or the dialog itself handles each key
    // once, and keys for other windows pass by.
    if (widget == nullptr || widget->window() != this ||
        (widget != this && widget != QApplication::focusWidget())) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // A held key's repeated releases are not the key going up.
    if (!press && key->isAutoRepeat()) return false;
    // Returning true consumes the event, so the control under it never sees a key that
    // SoundcardKeys took.
    return press ? keys_->keyDown(key->key()) : keys_->keyUp(key->key());
}

}  // namespace oq
