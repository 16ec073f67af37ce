#include "app/application.h"

#include "about/about_box.h"
#include "about/about_subsystem.h"
#include "app/lower_row.h"
#include "app/main_window.h"
#include "app/startup_trace.h"
#include "audio_setup/audio_setup_subsystem.h"
#include "components/audio/audio_engine.h"
#include "components/audio/devices/offline_audio_device.h"
#include "components/link/ableton_link_session.h"
#include "components/midi/rtmidi_input_port.h"
#include "components/midi/rtmidi_output_port.h"
#include "components/midi/system_midi_device_watcher.h"
#include "components/prompts/qt_prompts.h"
#include "components/settings/qsettings_store.h"
#include "conversion/conversion_subsystem.h"
#include "engine/gm_names.h"
#include "engine/input_dispatcher.h"
#include "metronome/metronome_panel.h"
#include "metronome/metronome_subsystem.h"
#include "midi/midi_input_pump.h"
#include "midi/midi_setup.h"
#include "midi/midi_subsystem.h"
#include "pads/pads_panel.h"
#include "pads/pads_subsystem.h"
#include "pickers/pickers_subsystem.h"
#include "preferences/preferences_subsystem.h"
#include "recorder/recorder_subsystem.h"
#include "setup_files/file_subsystem.h"
#include "soundcard/soundcard_subsystem.h"

#include <QGuiApplication>
#include <QScreen>

namespace oq {

Backends::Backends() = default;
Backends::Backends(Backends&&) noexcept = default;
Backends& Backends::operator=(Backends&&) noexcept = default;
Backends::~Backends() = default;

Backends Backends::real() {
    Backends backends;
    backends.settings = std::make_unique<QSettingsStore>();
    backends.prompts = std::make_unique<QtPrompts>();
    backends.audio = std::make_unique<AudioEngine>(*backends.settings);
    backends.midiIn = std::make_unique<RtMidiInputPort>();
    backends.midiOut = std::make_unique<RtMidiOutputPort>();
    backends.midiDevices = std::make_unique<SystemMidiDeviceWatcher>();
    backends.link = std::make_unique<AbletonLinkSession>();
    backends.instrumentList = GmNames::installedListFile(QStringLiteral("genmidi.txt"));
    backends.drumList = GmNames::installedListFile(QStringLiteral("genmididrums.txt"));
    return backends;
}

AudioEngine& Backends::padEngine() {
    if (audio) return *audio;
    if (!offlinePads_) {
        offlinePads_ = std::make_unique<AudioEngine>(std::make_unique<OfflineAudioDevice>());
    }
    return *offlinePads_;
}

// Every subsystem is built the same way, and owned here.
template <class T>
T& Application::add() {
    auto subsystem = std::make_unique<T>(*program_, *window_);
    T& added = *subsystem;
    subsystems_.push_back(std::move(subsystem));
    return added;
}

Application::Application(Backends backends, QObject* parent)
    : QObject(parent), backends_(std::move(backends)) {
    names_ =
        std::make_unique<GmNames>(backends_.instrumentList, backends_.drumList, *backends_.prompts);
    dispatcher_ = std::make_unique<InputDispatcher>(context_, events_, backends_.padEngine(),
                                                    *backends_.midiOut, *backends_.prompts);
    // Nothing renders the offline device: each note is handled as it comes.
    dispatcher_->setSynchronous(!backends_.audio);
    connect(&events_, &ProgramEvents::tableReplaced, dispatcher_.get(),
            &InputDispatcher::tableReplaced);
    midiInPump_ = std::make_unique<MidiInputPump>(*backends_.midiIn, *dispatcher_);
    program_ = std::make_unique<Program>(
        Program{context_, events_, *backends_.settings, *backends_.prompts,
                backends_.padEngine().channels(), *backends_.midiIn, *backends_.midiOut,
                backends_.audio.get(), *names_, *dispatcher_, *midiInPump_,
                backends_.midiDevices.get(), backends_.link.get()});

    window_ = std::make_unique<MainWindow>();
    if (auto* qtPrompts = dynamic_cast<QtPrompts*>(backends_.prompts.get())) {
        qtPrompts->setParent(window_.get());
    }
    window_->follow(events_);
    MainWindow& window = *window_;
    // In the order of their entries within each menu: Settings lists MIDI Setup, Audio Setup,
    // the instruments, the pads' commands, the soundcard, the preferences; Control lists Record,
    // All Sounds Off, the metronome.
    recorder_ = &add<RecorderSubsystem>();
    midi_ = &add<MidiSubsystem>();
    audioSetup_ = &add<AudioSetupSubsystem>();
    add<PickersSubsystem>();
    pads_ = &add<PadsSubsystem>();
    add<SoundcardSubsystem>();
    add<PreferencesSubsystem>();
    add<ConversionSubsystem>();
    auto& metronome = add<MetronomeSubsystem>();
    files_ = &add<FileSubsystem>();
    add<AboutSubsystem>();
    for (const std::unique_ptr<Subsystem>& subsystem : subsystems_)
        subsystem->addMenuEntries(window.menus());
    window.addPanel(&pads_->panel(), 1);
    window.addPanel(buildRecorderAndMetronomeRow(&window, &recorder_->panel(), &metronome.panel()));

    connect(window_.get(), &MainWindow::closed, this, &Application::shutdown);
    connect(&events_, &ProgramEvents::busy, this, [](bool busy) {
        if (busy) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            QGuiApplication::restoreOverrideCursor();
        }
    });
    followLoadProgress();
}

// Sounds that take longer than a moment to decode (a setup file just opened) say how far they
// are, and the notice goes once they are all ready.
void Application::followLoadProgress() {
    connect(&backends_.padEngine().channels(), &WaveChannels::loadProgress, &events_,
            [this](int percent) {
                emit events_.statusText(percent < 100 ? tr("Loading sounds... %1%").arg(percent)
                                                      : QString());
            });
}

Application::~Application() {
    shutdown();
    while (!subsystems_.empty()) subsystems_.pop_back();
}

PadsPanel& Application::padsPanel() {
    return pads_->panel();
}

FileCommands& Application::fileCommands() {
    return files_->commands();
}

std::unique_ptr<AboutBox> Application::showSplash(const QElapsedTimer* programStart) {
    auto splash = AboutSubsystem::showSplash(programStart);
    StartupTrace::instance().mark("splash-shown");
    return splash;
}

void Application::start() {
    start(showSplash());
}

void Application::start(std::unique_ptr<AboutBox> splash) {
    // What shows nothing is done while the splash is up, so the player waits for the work or
    // the splash, whichever is longer, not for the one after the other. Sound comes before the
    // table: the table reset releases the pads' channels.
    audioSetup_->start();
    GetStartupDefaults(context_, *backends_.settings);
    pads_->panel().SetAudioVolumeRange();
    InitializeAllMidiNotes(context_, *names_, backends_.padEngine().channels());
    context_.GlobalTranspose = 0;
    context_.CurrentFileName.clear();
    emit events_.tableReplaced();
    midi_->scanDevicesAtStartup();
    prepareWindowHidden();
    splash->closeSplashWhenReady(backends_.splashMilliseconds);
    splash.reset();
    StartupTrace::instance().mark("splash-closed");
    StartupTrace::instance().watchPlayable(window_.get());

    midi_->finishStartupCheck();
    StartupTrace::instance().watchFirstPaint(window_.get(), "window-shown");
    StartupTrace::instance().startStallWatch();
    window_->show();
    // Where no window manager hands the focus over, the keys would otherwise go nowhere.
    window_->activateWindow();
}

// Centred on the screen at the size its layout asks for, its native window made and everything
// in it drawn once off screen, so that showing it costs little more than putting it up.
void Application::prepareWindowHidden() {
    window_->resize(window_->sizeHint().expandedTo(QSize(1180, 720)));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window_->move(screen->availableGeometry().center() - window_->rect().center());
    }
    window_->winId();
    window_->grab();
}

void Application::shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    for (int note = kFirstPad; note <= kLastPad; ++note)
        backends_.padEngine().channels().channel(note).close();
    audioSetup_->stop();
    midi_->close();
}

void Application::quietExit() {
    if (shutDown_) return;
    allSoundsOff();
    recorder_->keepUnsavedTakes();
    shutdown();
}

void Application::allSoundsOff() {
    midi_->allSoundsOff();
}

}  // namespace oq
