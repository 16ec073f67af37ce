#pragma once

namespace oq {

class AudioEngine;
class GmNames;
class InputDispatcher;
class MidiDeviceWatcher;
class MidiInputPort;
class MidiOutputPort;
class ProgramEvents;
class Prompts;
class SettingsStore;
class WaveChannels;
class WavePlayback;
struct Context;

// What every subsystem is built from: the slot table, the events the views follow, the engine
// that plays the table and the outside components. The shell owns them all; a subsystem keeps
// references and must not outlive it.
struct Program {
    Context& context;
    ProgramEvents& events;
    SettingsStore& settings;
    Prompts& prompts;
    WaveChannels& channels;
    MidiInputPort& midiIn;
    MidiOutputPort& midiOut;
    AudioEngine* audio;  // null where the pads play on test channels
    GmNames& names;
    InputDispatcher& dispatcher;
    WavePlayback& waves;
    MidiDeviceWatcher* midiDevices = nullptr;  // null where nothing follows the MIDI devices
};

}  // namespace oq
