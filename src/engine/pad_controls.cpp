#include "engine/pad_controls.h"

#include "base/midi_bytes.h"
#include "components/audio/playback/wave_channel.h"
#include "engine/gm_names.h"
#include "engine/input_dispatcher.h"
#include "engine/note_slots.h"
#include "engine/program_events.h"

#include <QCoreApplication>

#include <algorithm>

namespace oq {

namespace {

struct LoopOption {
    bool looped;
    bool holdToPlay;
    bool toggleOnOff;
    const char* toolTip;
};

constexpr LoopOption kLoopOptions[] = {
    {false, false, false,
     QT_TRANSLATE_NOOP("oq::PadControls", "Play Wave Sound Once - Can retrigger")},
    {false, false, false,
     QT_TRANSLATE_NOOP("oq::PadControls", "Play Wave Sound Once - No retrigger")},
    {true, true, false,
     QT_TRANSLATE_NOOP("oq::PadControls", "Play Wave Sound Looped - Hold to play")},
    {true, false, true,
     QT_TRANSLATE_NOOP("oq::PadControls", "Play Wave Sound Looped - Toggle On/Off")},
};

const LoopOption* loopOptionAt(int position) {
    if (position < 0 || position > 3) return nullptr;
    return &kLoopOptions[position];
}

}  // namespace

PadControls::PadControls(Context& context, WaveChannels& channels, InputDispatcher& dispatcher,
                         const GmNames& names, ProgramEvents& events)
    : context_(context),
      channels_(channels),
      dispatcher_(dispatcher),
      names_(names),
      events_(events) {}

QString PadControls::loopOptionToolTip(int position) {
    const LoopOption* option = loopOptionAt(position);
    return option ? QCoreApplication::translate("oq::PadControls", option->toolTip) : QString();
}

// Descriptions are not translated: they are written into setup files.
QString PadControls::CompileWaveInfo(int note) const {
    if (!isSlot(note)) return QString();
    const QString& file = context_.NoteSlots[note].WaveFileName;
    return QStringLiteral("Wave Sound ") +
           (file.isEmpty() ? QStringLiteral("- no file selected") : file);
}

// Writes one stored field; a real change marks the arrangement as needing a save.
template <typename Field>
bool PadControls::setField(Field& field, const Field& value) {
    if (field == value) return false;
    field = value;
    context_.FileChanged = true;
    return true;
}

void PadControls::modeSelectorChanged(int note, int position) {
    if (!isPad(note)) return;
    NoteSlot& slot = context_.NoteSlots.edit(note);
    setField(slot.NoteFunction,
             Stored<SlotFunction>(position != 0 ? SlotFunction::Wave : SlotFunction::Midi));
    QString description;
    if (position == 0) {
        // The slot's own number, even when a transpose has moved the note it sends.
        description = names_.GetMidiInfoText(note, slot);
    } else if (slot.WaveFileName.isEmpty()) {
        description = QStringLiteral("No sound file selected");
    } else {
        description = CompileWaveInfo(note);
    }
    setField(slot.Description, description);
}

void PadControls::loopOptionChanged(int note, int position) {
    if (!isPad(note)) return;
    NoteSlot& slot = context_.NoteSlots.edit(note);
    const LoopOption* option = loopOptionAt(position);
    // A position the switch does not have is stored as it came, a mode no pad plays.
    setField(slot.WavePlayMode,
             option ? Stored<PlayMode>(static_cast<PlayMode>(position))
                    : Stored<PlayMode>::read(PlayMode::None, false, QString::number(position)));
    if (!option) return;
    setField(slot.WaveLooped, Stored<bool>(option->looped));
    setField(slot.WaveHoldToPlay, Stored<bool>(option->holdToPlay));
    setField(slot.WaveToggleOnOff, Stored<bool>(option->toggleOnOff));
    channels_.channel(note).setLooping(option->looped);
}

// A sounding pad follows its fader and knob at once; the next start takes them from the slot.
void PadControls::volumeChanged(int note, int value) {
    if (!isPad(note)) return;
    value = std::clamp(value, kVolumeFloor, 0);
    setField(context_.NoteSlots.edit(note).WaveVolume, Stored<int>(value));
    applyLevels(note);
}

void PadControls::panChanged(int note, int value) {
    if (!isPad(note)) return;
    value = std::clamp(value, -kPanLimit, kPanLimit);
    setField(context_.NoteSlots.edit(note).WavePan, Stored<int>(value));
    applyLevels(note);
}

void PadControls::applyLevels(int note) {
    const NoteSlot& slot = context_.NoteSlots[note];
    WaveChannel& channel = channels_.channel(note);
    channel.setVolume(slot.WaveVolume.value());
    channel.setPan(slot.WavePan.value());
}

void PadControls::frequencyChanged(int note, int value) {
    if (!isPad(note)) return;
    value = std::clamp(value, 0, kFrequencyCeiling);
    channels_.channel(note).setFrequency(value);
    setField(context_.NoteSlots.edit(note).WaveFrequency, Stored<int>(value));
}

// The stored text changes only with the setting, so a file's own spelling of "off" stays.
void PadControls::velocityChanged(int note, const VelocityResponse& response) {
    if (!isPad(note) || velocityOf(context_.NoteSlots[note]) == response) return;
    setField(context_.NoteSlots.edit(note).Reserved2, velocityText(response));
}

void PadControls::chokeGroupChanged(int note, int group) {
    if (!isPad(note)) return;
    if (group < 0 || group > kChokeGroups) group = 0;
    if (chokeGroupOf(context_.NoteSlots[note]) == group) return;
    setField(context_.NoteSlots.edit(note).Reserved3, chokeGroupText(group));
}

PadView PadControls::viewOf(int note) const {
    if (!isSlot(note)) return {};
    const NoteSlot& slot = context_.NoteSlots[note];
    // A function or mode a setup file gave that is none of the pad's shows as the first.
    const PlayMode mode = slot.WavePlayMode.value();
    return {slot.NoteFunction.value() == SlotFunction::Wave ? 1 : 0,
            mode == PlayMode::None ? 0 : static_cast<int>(mode),
            slot.WaveVolume.value(),
            slot.WavePan.value(),
            slot.WaveFrequency.value(),
            velocityOf(slot),
            chokeGroupOf(slot)};
}

void PadControls::keyPressed(int note) {
    if (!isPad(note)) return;
    emit events_.noteMarkerMoved(-1);
    // The key reports a press again while it is held; only the first one plays.
    if (heldKeyCount_ > 0 && heldKeys_[heldKeyCount_ - 1] == note) return;
    emit events_.keyShown(note, true);
    dispatcher_.ProcessInputData(midi::kNoteOn, note, context_.DefaultMidiVelocity);
    heldKeys_[heldKeyCount_] = note;
    if (heldKeyCount_ != kHeldKeyLimit) ++heldKeyCount_;
    emit events_.noteMarkerMoved(-1);
}

// Every key the mouse went down on comes up, but only the key under the mouse is stopped.
void PadControls::keyReleased(int note) {
    if (!isPad(note)) return;
    for (int i = 0; i < heldKeyCount_; ++i) {
        emit events_.keyShown(heldKeys_[i], false);
    }
    heldKeyCount_ = 0;
    dispatcher_.ProcessInputData(midi::kNoteOff, note, 0);
}

void PadControls::keyHovered(int note) {
    if (!isPad(note)) return;
    emit events_.statusText(context_.NoteSlots[note].Description);
}

void PadControls::keyClicked(int note) {
    if (!isPad(note)) return;
    context_.CurrentSlot = note;
    emit events_.notePickerRequested(note);
    // The picker edits the slot straight in the table and has no OK: a click is where its edits
    // begin, so the arrangement counts as changed from here, whatever the picker then does.
    context_.FileChanged = true;
    if (context_.NoteSlots[note].NoteFunction.value() == SlotFunction::Midi) {
        NoteSlot& slot = context_.NoteSlots.edit(note);
        setField(slot.Description, names_.GetMidiInfoText(slot.MidiNoteNumber.value(), slot));
    }
    emit events_.noteMarkerMoved(note);
}

}  // namespace oq
