/*
 * Builds the row of PadStrip columns over a row of PianoKeys, one of each for every note from
 * kFirstPad to kLastPad, stored at note - kFirstPad. connectControls sends each user change to
 * PadControls. follow routes the program's events to the show methods, and showPad blocks signals
 * so a refresh is not sent back as an edit. Two single-shot one-second timers hide the info labels
 * and the transpose bar, and each new show restarts its timer. A 33 ms timer polls the wave
 * channels' peaks for the meters. The transpose bar floats over the pad area, and the event filter
 * places it again on each resize.
 */
#include "pads/pads_panel.h"

#include "components/audio/playback/wave_channel.h"
#include "components/widgets/fader.h"
#include "components/widgets/level_meter.h"
#include "components/widgets/lever_switch.h"
#include "components/widgets/piano_key.h"
#include "components/widgets/rotary_knob.h"
#include "engine/global_midi_commands.h"
#include "engine/gm_names.h"
#include "engine/note_slots.h"
#include "engine/pad_controls.h"
#include "engine/program_events.h"
#include "pads/pad_strip.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace oq {

namespace {

// "A3", "C#4": the short name a key carries.
QString keyName(int note) {
    // note % 12 picks the name and note / 12 - 1 the octave: 60 gives "C4", 45 gives "A2".
    static const char* const names[12] = {"C",  "C#", "D",  "D#", "E",  "F",
                                          "F#", "G",  "G#", "A",  "A#", "B"};
    return QStringLiteral("%1%2").arg(QLatin1String(names[note % 12])).arg(note / 12 - 1);
}

// About thirty meter refreshes a second.
constexpr int kMeterIntervalMs = 33;

}  // namespace

PadsPanel::PadsPanel(Context& context, PadControls& pads, GlobalMidiCommands& globalCommands,
                     WaveChannels& channels, ProgramEvents& events, QWidget* parent)
    : QWidget(parent),
      context_(context),
      pads_(pads),
      globalCommands_(globalCommands),
      channels_(channels) {
    // The widgets are built before the timers are connected, because the transpose timer's
    // connection targets PanelTranspose, which buildPads creates.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(buildPads(), 1);
    layout->addWidget(buildKeyboard());

    timerHideMidiParamsLabels.setInterval(1000);
    timerHideMidiParamsLabels.setSingleShot(true);
    connect(&timerHideMidiParamsLabels, &QTimer::timeout, this, &PadsPanel::HideMidiInfoLabels);
    timerHideTransposeInfoBar.setInterval(1000);
    timerHideTransposeInfoBar.setSingleShot(true);
    connect(&timerHideTransposeInfoBar, &QTimer::timeout, PanelTranspose, &QLabel::hide);
    meterTimer_.setInterval(kMeterIntervalMs);
    connect(&meterTimer_, &QTimer::timeout, this, &PadsPanel::refreshMeters);
    // The timer runs all the time; refreshMeters does nothing while the panel is hidden.
    meterTimer_.start();

    // connectControls and follow need the strips and keys that exist by now.
    connectControls();
    follow(events);
}

QWidget* PadsPanel::buildPads() {
    padArea_ = new QWidget(this);
    padArea_->setObjectName(QStringLiteral("padArea"));
    auto* row = new QHBoxLayout(padArea_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (int note = kFirstPad; note <= kLastPad; ++note) {
        const QString title = GmNames::GetInputLabel(note) + u' ' + keyName(note);
        auto* strip = new PadStrip(note, title, padArea_);
        padStrips_[note - kFirstPad] = strip;
        row->addWidget(strip, 1);
    }

    // A child of padArea_ outside its layout, so it floats over the strips rather than taking a
    // place among them.
    PanelTranspose = new QLabel(padArea_);
    PanelTranspose->setObjectName(QStringLiteral("PanelTranspose"));
    PanelTranspose->setAlignment(Qt::AlignCenter);
    QFont font = PanelTranspose->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 2.2);
    PanelTranspose->setFont(font);
    PanelTranspose->setStyleSheet(QStringLiteral(
        "QLabel { background: rgba(0, 0, 0, 215); color: #ffe14d; border: 2px solid #ffe14d; "
        "border-radius: 8px; padding: 6px; }"));
    PanelTranspose->hide();
    // Lets eventFilter place the bar again whenever padArea_ is resized.
    padArea_->installEventFilter(this);
    return padArea_;
}

QWidget* PadsPanel::buildKeyboard() {
    auto* keyboard = new QWidget(this);
    keyboard->setObjectName(QStringLiteral("keyboard"));
    auto* row = new QHBoxLayout(keyboard);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (int note = kFirstPad; note <= kLastPad; ++note) {
        auto* key = new PianoKey(note, keyboard);
        key->setObjectName(QStringLiteral("PanelWhite%1").arg(note));
        key->setLabel(keyName(note));
        keys_[note - kFirstPad] = key;
        row->addWidget(key, 1);
    }
    return keyboard;
}

void PadsPanel::connectControls() {
    for (PadStrip* strip : padStrips_) {
        const int note = strip->note();
        // The logic gets the position first, then the column takes the colour of MIDI (position 0)
        // or wave (anything else).
        connect(strip->ModeSelector, &LeverSwitch::positionChanged, this,
                [this, strip](int position) {
                    pads_.modeSelectorChanged(strip->note(), position);
                    strip->showFunction(position != 0);
                });
        connect(strip->switchLoopOption, &LeverSwitch::positionChanged, this,
                [this, note](int position) { pads_.loopOptionChanged(note, position); });
        connect(strip->sliderVolume, &Fader::valueChanged, this,
                [this, note](int value) { pads_.volumeChanged(note, value); });
        connect(strip->knobPan, &RotaryKnob::valueChanged, this,
                [this, note](int value) { pads_.panChanged(note, value); });
        connect(strip->sliderFrequency, &Fader::valueChanged, this,
                [this, note](int value) { pads_.frequencyChanged(note, value); });
        // After the choice is handed on, the strip shows what pads_ now holds, not the proposal,
        // so a value the logic changes or refuses is displayed as stored.
        connect(strip, &PadStrip::velocityChosen, this,
                [this, strip](const VelocityResponse& response) {
                    pads_.velocityChanged(strip->note(), response);
                    strip->showVelocity(pads_.viewOf(strip->note()).velocity);
                });
        connect(strip, &PadStrip::chokeGroupChosen, this, [this, strip](int group) {
            pads_.chokeGroupChanged(strip->note(), group);
            strip->showChokeGroup(pads_.viewOf(strip->note()).chokeGroup);
        });
    }
    for (PianoKey* key : keys_) {
        connect(key, &PianoKey::pressed, this, [this](int note) { pads_.keyPressed(note); });
        connect(key, &PianoKey::released, this, [this](int note) { pads_.keyReleased(note); });
        connect(key, &PianoKey::hovered, this, [this](int note) { pads_.keyHovered(note); });
        connect(key, &PianoKey::clicked, this, [this](int note) { pads_.keyClicked(note); });
    }
}

void PadsPanel::follow(ProgramEvents& events) {
    connect(&events, &ProgramEvents::tableReplaced, this, &PadsPanel::showTable);
    connect(&events, &ProgramEvents::slotChanged, this, &PadsPanel::showPad);
    connect(&events, &ProgramEvents::keyShown, this, &PadsPanel::showKey);
    connect(&events, &ProgramEvents::noteMarkerMoved, this, &PadsPanel::PlaceNoteMarker);
    connect(&events, &ProgramEvents::midiParametersShown, this, &PadsPanel::ShowMidiInfoLabels);
    connect(&events, &ProgramEvents::transposeInfoRequested, this,
            &PadsPanel::ShowTransposeInfoBar);
}

PadStrip* PadsPanel::pad(int note) const {
    return isPad(note) ? padStrips_[note - kFirstPad] : nullptr;
}

PianoKey* PadsPanel::key(int note) const {
    return isPad(note) ? keys_[note - kFirstPad] : nullptr;
}

// Shows every pad again, for example after the whole table is replaced.
void PadsPanel::showTable() {
    for (int note = kFirstPad; note <= kLastPad; ++note) showPad(note);
}

void PadsPanel::showPad(int note) {
    PadStrip* strip = pad(note);
    if (!strip) return;
    // The signal blockers last until the end of this method, covering every setValue and
    // setPosition below.
    const PadView view = pads_.viewOf(note);
    // A refresh from the table is not an edit: the controls keep quiet while they move.
    const QSignalBlocker blockVolume(strip->sliderVolume), blockPan(strip->knobPan),
        blockFrequency(strip->sliderFrequency), blockLoop(strip->switchLoopOption),
        blockMode(strip->ModeSelector);
    strip->sliderVolume->setValue(view.volume);
    strip->knobPan->setValue(view.pan);
    strip->sliderFrequency->setValue(view.frequency);
    strip->switchLoopOption->setPosition(view.loopPosition);
    strip->ModeSelector->setPosition(view.modePosition);
    strip->showFunction(view.modePosition != 0);
    // The wave file path is read straight from the context's note slot.
    strip->showWaveFile(context_.NoteSlots[note].WaveFileName);
    strip->showVelocity(view.velocity);
    strip->showChokeGroup(view.chokeGroup);
}

void PadsPanel::SetAudioVolumeRange() {
    // Only the minimum changes; the maximum stays at 0.
    for (PadStrip* strip : padStrips_) strip->sliderVolume->setMinimum(PadControls::kVolumeFloor);
}

void PadsPanel::endMouseHolds() {
    for (PianoKey* key : keys_) key->endMouseHold();
}

void PadsPanel::showKey(int note, bool pressed) {
    if (PianoKey* k = key(note)) k->setPressed(pressed);
}

bool PadsPanel::keyShownPressed(int note) const {
    const PianoKey* k = key(note);
    return k && k->isPressed();
}

// The old marker is cleared first. A note that is not a pad, such as the -1 hideNoteMarker passes,
// leaves no key marked and markedKey_ at -1.
void PadsPanel::PlaceNoteMarker(int note) {
    if (PianoKey* k = key(markedKey_)) k->setMarked(false);
    markedKey_ = -1;
    if (PianoKey* k = key(note)) {
        k->setMarked(true);
        markedKey_ = note;
    }
}

// captions.value(i) yields an empty string for a missing entry, so a list shorter than the pad
// count leaves the later labels blank. Text is green or yellow on black, and each call restarts
// the hide timer.
void PadsPanel::ShowMidiInfoLabels(const QStringList& captions, bool green) {
    const QColor colour = green ? QColor(0, 255, 0) : QColor(255, 255, 0);
    for (int i = 0; i < kPadCount; ++i) {
        QLabel* label = padStrips_[i]->lblDisplayMidiParameter;
        label->setText(captions.value(i));
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, Qt::black);
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
        padStrips_[i]->showInfoLabel(true);
    }
    timerHideMidiParamsLabels.start();
}

void PadsPanel::HideMidiInfoLabels() {
    for (PadStrip* strip : padStrips_) strip->showInfoLabel(false);
}

// The bar is placed before it is shown, so it never appears at a stale size, and it is raised so
// the strips do not cover it.
void PadsPanel::ShowTransposeInfoBar() {
    PanelTranspose->setText(globalCommands_.transposeInfoText());
    placeTransposeBar();
    PanelTranspose->show();
    PanelTranspose->raise();
    timerHideTransposeInfoBar.start();
}

bool PadsPanel::transposeInfoBarShown() const {
    return PanelTranspose->isVisible();
}

QString PadsPanel::transposeInfoBarText() const {
    return PanelTranspose->text();
}

void PadsPanel::placeTransposeBar() {
    // Two thirds of the pad area's width, centred at the top: a 900 px area gives a 600 px bar at
    // x 150.
    const int width = padArea_->width() * 2 / 3;
    const int height = PanelTranspose->sizeHint().height();
    PanelTranspose->setGeometry((padArea_->width() - width) / 2, 0, width, height);
}

void PadsPanel::refreshMeters() {
    // No polling while the panel is not visible.
    if (!isVisible()) return;
    for (PadStrip* strip : padStrips_) {
        const WaveChannel& channel = channels_.channel(strip->note());
        strip->Level_Left->setLevel(channel.peakLeft());
        strip->Level_Right->setLevel(channel.peakRight());
    }
}

// The resize is never consumed; it is passed on after the bar has been placed.
bool PadsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == padArea_ && event->type() == QEvent::Resize) placeTransposeBar();
    return QWidget::eventFilter(watched, event);
}

}  // namespace oq
