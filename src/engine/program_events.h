#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace oq {

// What the program's logic tells the windows, on the user-interface thread, where more than one
// subsystem needs to hear it. Logic classes emit these; every view connects to the ones it
// shows, so a view is current whoever made the change and nobody has to remember to refresh it.
// A signal only one subsystem's classes send and hear belongs to those classes instead.
class ProgramEvents : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // The keypad's commands for the wave editor's view, and the whole wave after a load.
    enum class WaveViewCommand { ZoomIn, ZoomOut, ScrollLeft, ScrollRight, ShowAll };

  signals:
    // Facts: what has changed, for whoever shows it.

    // The whole slot table was replaced (start-up, New, Open): every pad redraws.
    void tableReplaced();
    // One slot's settings changed outside its pad's own controls.
    void slotChanged(int note);
    void transposeChanged(int semitones);
    // The sound device or the MIDI ports changed; `summary` is the sound device's short text.
    void audioDeviceChanged(const QString& summary);
    // The preferences stored new start-up defaults; the main volume goes out again and the
    // metronome takes its note and velocity.
    void startupDefaultsChanged();
    // A short notice in the status bar; "" takes it away.
    void statusText(const QString& text);
    // The MIDI ports' notices, shown beside the sound device.
    void midiStatusText(const QString& text);
    // A pad's on-screen key shown pressed or raised.
    void keyShown(int note, bool pressed);
    // The note marker sits on one key of the on-screen keyboard; -1 hides it.
    void noteMarkerMoved(int note);
    // A caption under each pad for a second: the pads' notes (yellow) or velocities (green).
    void midiParametersShown(const QStringList& captions, bool green);
    // Work the player waits for (a file being read or written): the busy cursor.
    void busy(bool busy);

    // Requests: one subsystem asks another to act, without knowing it.

    void transposeInfoRequested();
    void notePickerRequested(int note);
    void waveViewCommand(ProgramEvents::WaveViewCommand command);
    void allSoundsOffRequested();
    // P in a window that passes the playing keys on: the recorder stops what records or plays,
    // or else plays the selected take.
    void playOrStopRequested();
};

}  // namespace oq
