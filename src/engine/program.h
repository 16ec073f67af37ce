#pragma once

namespace oq {

class AudioEngine;
class GmNames;
class InputDispatcher;
class LinkSession;
class MidiDeviceWatcher;
class MidiInputGate;
class MidiInputPort;
class MidiOutputPort;
class ProgramEvents;
class Prompts;
class SettingsStore;
class WaveChannels;
struct Context;

// What every subsystem is built from: the slot table, the events the views follow, the engine
// that plays the table and the outside components; each subsystem (engine/subsystem.h) is built
// from it. The shell owns them all; a subsystem keeps
// references and must not outlive it.
struct Program {
    Context& context;
    ProgramEvents& events;
    SettingsStore& settings;
    Prompts& prompts;
    WaveChannels& channels;
    MidiInputPort& midiIn;
    MidiOutputPort& midiOut;
    AudioEngine* audio;  // the sound device's engine; null in tests that play the pads offline
    GmNames& names;
    InputDispatcher& dispatcher;
    MidiInputGate& midiInGate;                 // drops MIDI In while a file dialog is open
    MidiDeviceWatcher* midiDevices = nullptr;  // null where nothing follows the MIDI devices
    LinkSession* link = nullptr;               // null where the metronome has no Link
};

}  // namespace oq
