/*
 * Resets note slots to the program's defaults and loads those defaults from the settings. Both
 * reset paths share one helper for the MIDI and wave fields. The full reset also clears the rest
 * of each slot and closes the pad channels; the single reset leaves those alone. Every write goes
 * through edit(), so the listener hears of it first.
 */
#include "engine/note_slots.h"

#include "base/text_values.h"
#include "components/audio/playback/wave_channel.h"
#include "components/settings/settings_store.h"
#include "engine/gm_names.h"

namespace oq {

namespace {

// The fields both reset operations set in the same way.
void resetMidiAndWaveFields(const Context& context, int index, NoteSlot& slot) {
    slot.NoteFunction = SlotFunction::Midi;
    // Each slot starts by sending its own note, so slot 60 sends note 60.
    slot.MidiNoteNumber = index;
    slot.MidiChannel = context.DefaultMidiChannel;
    slot.MidiVelocity = context.DefaultMidiVelocity;
    slot.MidiPatch = context.DefaultMidiPatch;
    slot.MidiBank = context.DefaultMidiBank;
    slot.MidiPan = 63;
    slot.WavePan = 0;
    slot.WaveFrequency = 0;
    slot.WaveLooped = false;
    slot.WaveHoldToPlay = false;
    slot.WaveToggleOnOff = false;
    slot.WaveAssigned = false;
    slot.WavePlayMode = PlayMode::Once;
    slot.WaveFileName.clear();
    // Reserved3 holds the choke group; chokeGroupOf reads this "0" as none.
    slot.Reserved3 = QStringLiteral("0");
}

}  // namespace

void InitializeAllMidiNotes(Context& context, const GmNames& names, WaveChannels& channels) {
    for (int index = 0; index < kSlotCount; ++index) {
        NoteSlot& slot = context.NoteSlots.edit(index);
        resetMidiAndWaveFields(context, index, slot);
        slot.WaveVolume = 0;
        slot.WavePlaying = false;
        slot.Reserved1 = QString();
        // "0" is what velocityText writes for a response that is off, and velocityOf reads it back
        // as the default.
        slot.Reserved2 = QStringLiteral("0");
        // Last: the description depends on the channel and patch just set.
        slot.Description = names.GetMidiInfoText(index, slot);
    }
    // Runs after every slot is reset, so no pad keeps a wave its slot no longer names.
    for (int note = kFirstPad; note <= kLastPad; ++note) channels.channel(note).close();
}

void SetDefaultMidiNote(Context& context, int index, const GmNames& names) {
    // An index outside the slots leaves the table and its listener untouched.
    if (!isSlot(index)) return;
    NoteSlot& slot = context.NoteSlots.edit(index);
    resetMidiAndWaveFields(context, index, slot);
    slot.Reserved1 = QStringLiteral("0");
    slot.Description = names.GetMidiInfoText(index, slot);
}

void GetStartupDefaults(Context& context, const SettingsStore& settings) {
    const QString section = QStringLiteral("Defaults");
    auto number = [&](const char* key, int fallback) {
        // A missing key falls back to the built-in value, written as text, and lenientNumber turns
        // the stored text into an int.
        return lenientNumber(
            settings.value(section, QString::fromLatin1(key), numberText(fallback)));
    };
    context.DefaultMidiChannel = number("MidiChannel", 0);
    context.DefaultMidiBank = number("MidiBank", 0);
    context.DefaultMidiVelocity = number("MidiVelocity", 127);
    context.DefaultMidiPatch = number("MidiPatch", 0);
    context.MidiMainVolume = number("MidiMainVolume", 100);
    context.DefaultMetronomeNote = number("DefaultMetronomeNote", 37);
    context.MetronomeVelocity = number("DefaultMetronomeVelocity", 120);
}

}  // namespace oq
