#pragma once

#include "components/audio/playback/wave_channel.h"
#include "components/midi/midi_port.h"
#include "components/prompts/prompts.h"
#include "components/settings/settings_store.h"
#include "engine/note_slots.h"
#include "engine/program.h"
#include "engine/program_events.h"
#include "engine/subsystem.h"

#include <QElapsedTimer>
#include <QObject>

#include <memory>
#include <vector>

namespace oq {

class AboutBox;
class AudioEngine;
class AudioSetupSubsystem;
class FileCommands;
class FileSubsystem;
class GmNames;
class InputDispatcher;
class LinkSession;
class MidiDeviceWatcher;
class MainWindow;
class MidiInputPump;
class MidiSubsystem;
class PadsPanel;
class PadsSubsystem;
class RecorderSubsystem;

// The outside components the program runs on: real ones in main(), test backends in tests.
struct Backends {
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<Prompts> prompts;
    // The sound engine; without one (tests) the pads play on an offline device that nothing
    // renders, each note handled at once.
    std::unique_ptr<AudioEngine> audio;
    std::unique_ptr<MidiInputPort> midiIn;
    std::unique_ptr<MidiOutputPort> midiOut;
    // Tells when MIDI devices come and go; without one the ports stay where they were opened.
    std::unique_ptr<MidiDeviceWatcher> midiDevices;
    // The Ableton Link session the metronome may join; without one it has no Link.
    std::unique_ptr<LinkSession> link;
    QString instrumentList;
    QString drumList;
    // How long the start-up splash stays at the least, so it can be read (tests shorten it).
    int splashMilliseconds = 600;

    // The audio engine, RtMidi ports, the user's settings, Qt's message boxes and the installed
    // name lists.
    static Backends real();
    // Out of line: the members' types are only declared here.
    Backends();
    Backends(Backends&&) noexcept;
    Backends& operator=(Backends&&) noexcept;
    ~Backends();

    // The engine the pads play on: `audio`, or the offline one.
    AudioEngine& padEngine();

  private:
    std::unique_ptr<AudioEngine> offlinePads_;
};

// The program's shell: builds the engine and each subsystem around one Context, has every
// subsystem add its menu entries, places the panels, runs start-up in its fixed order and shuts
// down in reverse.
class Application : public QObject {
    Q_OBJECT
  public:
    explicit Application(Backends backends, QObject* parent = nullptr);
    ~Application() override;

    // Shows the start-up splash and returns once it is on screen; main() does so before the
    // program is built, so that the building, too, happens while it shows. The splash stays at
    // least its minimum time counted from `programStart` (main's first moment): the player
    // waits for that or for start-up, whichever is longer.
    static std::unique_ptr<AboutBox> showSplash(const QElapsedTimer* programStart = nullptr);
    // In this order: the splash, and while it shows the audio engine, the settings defaults,
    // the volume range, the table reset and the window made ready hidden; once it has closed,
    // the MIDI device check; then the window is shown.
    void start();
    // The same under a splash that is up already.
    void start(std::unique_ptr<AboutBox> splash);
    // Releases the pads' channels, stops the audio engine and closes both MIDI ports.
    void shutdown();
    // Exit without the close checks, for a termination signal: every sound ends, the takes not
    // saved yet (the one being recorded closed whole) stay for the next start to recover, and
    // the shutdown follows. The table's unsaved changes are lost, as the signal demands.
    void quietExit();

    Context& context() { return context_; }
    ProgramEvents& events() { return events_; }
    MainWindow& window() { return *window_; }
    InputDispatcher& dispatcher() { return *dispatcher_; }
    Backends& backends() { return backends_; }
    PadsSubsystem& pads() { return *pads_; }
    PadsPanel& padsPanel();
    RecorderSubsystem& recorder() { return *recorder_; }
    MidiSubsystem& midi() { return *midi_; }
    FileCommands& fileCommands();
    // The subsystem of type T.
    template <class T>
    T& subsystem() {
        for (const std::unique_ptr<Subsystem>& built : subsystems_)
            if (auto* found = dynamic_cast<T*>(built.get())) return *found;
        qFatal("no such subsystem");
    }

    // Esc and "All Sounds Off": every pad silenced, then every MIDI note ended.
    void allSoundsOff();

  private:
    template <class T>
    T& add();
    void followLoadProgress();
    void prepareWindowHidden();

    ProgramEvents events_;
    Context context_;
    Backends backends_;
    std::unique_ptr<GmNames> names_;
    std::unique_ptr<InputDispatcher> dispatcher_;
    std::unique_ptr<MidiInputPump> midiInPump_;
    std::unique_ptr<Program> program_;
    // The window outlives the subsystems, whose panels and filters it holds.
    std::unique_ptr<MainWindow> window_;
    // Every subsystem, in the order they were built, which is the order of their entries within
    // each menu; destroyed in reverse.
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    // Those the shell calls at start-up and shut-down.
    MidiSubsystem* midi_ = nullptr;
    PadsSubsystem* pads_ = nullptr;
    RecorderSubsystem* recorder_ = nullptr;
    FileSubsystem* files_ = nullptr;
    AudioSetupSubsystem* audioSetup_ = nullptr;
    bool shutDown_ = false;
};

}  // namespace oq
