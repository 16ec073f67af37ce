/*
 * Connects the sound engine to the rest of the program. Its notices and device summary go to the
 * program's events, it adds the Audio Setup menu entry, starts and stops the engine, and runs the
 * setup dialog. Every entry point does nothing when the program has no engine.
 */
#include "audio_setup/audio_setup_subsystem.h"

#include "audio_setup/audio_setup_dialog.h"
#include "components/audio/audio_engine.h"
#include "components/widgets/menu_bar.h"
#include "engine/program.h"
#include "engine/program_events.h"

#include <QAction>

namespace oq {

AudioSetupSubsystem::AudioSetupSubsystem(Program& program, QWidget& window)
    : program_(program), window_(window) {
    if (program.audio) {
        connect(program.audio, &AudioEngine::statusNotice, &program.events,
                &ProgramEvents::statusText);
        // The server's latency and underruns as they change.
        connect(program.audio, &AudioEngine::deviceSummaryChanged, &program.events,
                &ProgramEvents::audioDeviceChanged);
    }
}

void AudioSetupSubsystem::addMenuEntries(MenuBar& menus) {
    QAction* audioSetup =
        MenuBar::addEntry(menus.settings, QStringLiteral("mnuAudioSetup"), tr("Audio Setup"));
    // Without an engine the entry stays visible but disabled, and showAudioSetup checks again.
    audioSetup->setEnabled(program_.audio != nullptr);
    connect(audioSetup, &QAction::triggered, this, &AudioSetupSubsystem::showAudioSetup);
}

void AudioSetupSubsystem::start() {
    if (!program_.audio) return;
    program_.audio->start();
    // This is emitted whether start opened the chosen device or fell back to silence, so the
    // status bar shows which one plays.
    emit program_.events.audioDeviceChanged(program_.audio->outputDescription());
}

void AudioSetupSubsystem::stop() {
    if (program_.audio) program_.audio->stop();
}

void AudioSetupSubsystem::showAudioSetup() {
    if (!program_.audio) return;
    AudioSetupDialog dialog(*program_.audio, program_.settings, &window_);
    // Only OK changes the engine; after Cancel there is nothing new to show.
    if (dialog.exec() == QDialog::Accepted) {
        emit program_.events.audioDeviceChanged(program_.audio->outputDescription());
    }
}

}  // namespace oq
