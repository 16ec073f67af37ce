#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace oq {

// What the program's logic tells the windows, on the user-interface thread. Logic classes emit
// these; every view connects to the ones it shows, so a view is current whoever made the change
// and nobody has to remember to refresh it.
class ProgramEvents : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // The keypad's commands for the wave editor's view, and the whole wave after a load.
    enum class WaveViewCommand { ZoomIn, ZoomOut, ScrollLeft, ScrollRight, ShowAll };

  signals:
    // The whole slot table was replaced (start-up, New, Open): every pad redraws.
    void tableReplaced();
    // One slot's settings changed outside its pad's own controls.
    void slotChanged(int note);
    // The arrangement was saved under, or opened from, `path` ("" after New).
    void currentFileChanged(const QString& path);
    void transposeChanged(int semitones);
    // The sound device or the MIDI ports changed; `summary` is the sound device's short text.
    void audioDeviceChanged(const QString& summary);
    void recordingChanged(bool recording);
    void playingChanged(bool playing);
    // The recorder: the take selected (the markers move to its button), a take's button shows
    // the recorded-take picture or not, whether Record and Play can be pressed, capture mode or
    // edit mode, the menu "Edit Audio" shown or hidden, the time display while recording and the
    // flashing Record button.
    void takeSelected(int take);
    void takeMarked(int take, bool recorded);
    void recorderControlsChanged(bool recordEnabled, bool playEnabled);
    void editModeChanged(bool editMode);
    void audioEditMenuShown(bool shown);
    void recordedTimeShown(const QString& text);
    void recordButtonLit(bool lit);
    // How far the take has played, 0..100; exactly 100 once when it ends or is stopped.
    void playProgress(double percent);
    // A take is being copied into the player's wave file: the recorder's controls rest meanwhile.
    void takeBeingSaved(bool saving);
    // Which edit commands act now: those that only move the view or the selection, and those
    // that change the take (with undo and redo). Both only on a take shown in edit mode.
    void editCommandsEnabled(bool viewCommands, bool waveCommands);

    // The metronome started or stopped (the switch and the menu's check mark follow), and its
    // indicator lit by a beat or dark again.
    void metronomeRunning(bool running);
    void metronomeFlash(bool lit);
    // The preferences stored new start-up defaults; the main volume goes out again and the
    // metronome takes its note and velocity.
    void startupDefaultsChanged();

    // A short notice in the status bar; "" takes it away.
    void statusText(const QString& text);
    // The MIDI ports' notices, shown beside the sound device.
    void midiStatusText(const QString& text);
    // A MIDI device came or went; the lists that show devices list them again.
    void midiDevicesChanged();
    // A pad's on-screen key shown pressed or raised.
    void keyShown(int note, bool pressed);
    // The note marker sits on one key of the on-screen keyboard; -1 hides it.
    void noteMarkerMoved(int note);
    // A caption under each pad for a second: the pads' notes (yellow) or velocities (green).
    void midiParametersShown(const QStringList& captions, bool green);
    void transposeInfoRequested();
    void notePickerRequested(int note);
    void waveViewCommand(ProgramEvents::WaveViewCommand command);
    void allSoundsOffRequested();
    // P in a window that passes the playing keys on: the recorder stops what records or plays,
    // or else plays the selected take.
    void playOrStopRequested();

    // Work the player waits for (a file being read or written): the busy cursor.
    void busy(bool busy);
    // The main window should close, running its checks as the close box does.
    void closeRequested();
};

}  // namespace oq
