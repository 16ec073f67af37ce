#pragma once

#include "base/pads.h"
#include "base/stored.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace oq {

class GmNames;
class SettingsStore;
class WaveChannels;

// What a slot does with a note: sends a MIDI note, plays the pad's wave sound, or nothing (a
// function a setup file gave that is none of these).
enum class SlotFunction : std::uint8_t { Midi, Wave, Silent };
// How a wave pad plays: once, once without retrigger, held, toggled; None for a mode a setup file
// gave that is none of these.
enum class PlayMode : std::uint8_t { Once, OnceNoRetrigger, HoldToPlay, Toggle, None };

// What one MIDI note does. Numbers, flags and modes are typed; each keeps the text a setup file
// gave it when that text is not the value's own, so the file is written back as it was read.
struct NoteSlot {
    Stored<SlotFunction> NoteFunction;
    QString Description;
    Stored<int> MidiNoteNumber;
    Stored<int> MidiChannel;  // 0-based; 9 is percussion
    Stored<int> MidiVelocity;
    Stored<int> MidiPatch;
    Stored<int> MidiBank;
    Stored<int> MidiPan;
    Stored<int> WaveVolume;     // hundredths of a decibel, -5000..0
    Stored<int> WavePan;        // -10000..10000
    Stored<int> WaveFrequency;  // Hz, 0 = the file's own rate
    Stored<bool> WaveLooped;
    Stored<PlayMode> WavePlayMode;
    Stored<bool> WaveHoldToPlay;
    Stored<bool> WaveToggleOnOff;
    QString WaveFileName;  // the file's path
    Stored<bool> WaveAssigned;
    Stored<bool> WavePlaying;
    QString Reserved1;
    QString Reserved2;
    QString Reserved3;

    bool operator==(const NoteSlot&) const = default;
};

// The 128 slots. Anyone reads a slot; a change goes through edit(), which tells the listener
// (the real-time side, which then plays the new table) before the caller writes.
class NoteSlotTable {
  public:
    NoteSlotTable() = default;
    // A copy is the slots alone: whoever listens to this table does not listen to the copy.
    NoteSlotTable(const NoteSlotTable& other) : slots_(other.slots_) {}
    NoteSlotTable& operator=(const NoteSlotTable& other) {
        slots_ = other.slots_;
        edited();
        return *this;
    }

    const NoteSlot& operator[](int note) const { return slots_[index(note)]; }
    NoteSlot& edit(int note) {
        edited();
        return slots_[index(note)];
    }
    // Takes the other table's slots in one step, without copying their texts.
    void swap(NoteSlotTable& other) {
        slots_.swap(other.slots_);
        edited();
    }

    auto begin() const { return slots_.begin(); }
    auto end() const { return slots_.end(); }
    bool operator==(const NoteSlotTable& other) const { return slots_ == other.slots_; }

    // Called on every edit, before the change is written: the listener looks at the table once
    // the current event is done.
    void setEditListener(std::function<void()> listener) { listener_ = std::move(listener); }

  private:
    static std::size_t index(int note) { return static_cast<std::size_t>(note); }
    void edited() {
        if (listener_) listener_();
    }

    std::array<NoteSlot, kSlotCount> slots_{};
    std::function<void()> listener_;
};

// The values several windows share: the slot table, the stored defaults, the pad keys held (the
// Soundcard Volumes dialog plays them too) and the arrangement's state. One for the whole run.
struct Context {
    NoteSlotTable NoteSlots;

    int DefaultMidiChannel = 0;
    int DefaultMidiBank = 0;
    int DefaultMidiVelocity = 127;
    int DefaultMidiPatch = 0;
    int MidiMainVolume = 100;
    int DefaultMetronomeNote = 37;
    int MetronomeVelocity = 120;

    int GlobalTranspose = 0;
    std::array<int, kPadCount> QwertyKeyState{};
    // While a take records or plays, the arrangement is not closed or exited.
    bool Recording = false;
    bool Playing = false;
    QString CurrentFileName;
    int CurrentSlot = kFirstPad;
    bool FileChanged = false;
    // A picker changed a slot during this run; nothing clears it until the program ends, and the
    // preferences ask before resetting the table while it is set.
    bool SlotsEdited = false;
    std::array<bool, 8> RecordingUnsaved{};
};

// Resets all 128 slots to the defaults, then releases whatever wave each pad's channel holds.
void InitializeAllMidiNotes(Context& context, const GmNames& names, WaveChannels& channels);

// Resets one slot; its WaveVolume, WavePlaying and Reserved2 and the pad's channel stay as they
// are.
void SetDefaultMidiNote(Context& context, int slot, const GmNames& names);

// Reads the "Defaults" section of the settings into the default values.
void GetStartupDefaults(Context& context, const SettingsStore& settings);

}  // namespace oq
