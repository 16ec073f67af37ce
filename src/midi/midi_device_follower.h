#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace oq {

class MidiDeviceWatcher;
class MidiSetup;

// Keeps the two MIDI ports on the devices the player chose while devices come and go. When the
// chosen In or Out device disappears its port is closed and the status bar says so; when a
// device of the same name returns, the port opens on it again and the status bar says that for a
// few seconds. A device list that renumbers itself under an open port moves the port along.
// Every change is passed on as devicesChanged().
class MidiDeviceFollower : public QObject {
    Q_OBJECT
  public:
    MidiDeviceFollower(MidiSetup& midiSetup, MidiDeviceWatcher& watcher, QObject* parent = nullptr);

    // Lists the devices again and acts on what changed.
    void follow();

    static constexpr int kBackNoticeMilliseconds = 4000;

  signals:
    // A MIDI device came or went; the lists that show devices list them again.
    void devicesChanged();

  private:
    // What is known of one port's chosen device between two looks at the lists.
    struct Followed {
        QString missing;  // the chosen device, while it is gone
        QString back;     // the chosen device, for a while after it came back
    };
    template <class Port>
    void followPort(Port& port, const QString& chosen, int& chosenIndex, Followed& followed,
                    void (MidiSetup::*open)(), void (MidiSetup::*close)());
    void showNotice();
    void forgetReturns();

    MidiSetup& midiSetup_;
    Followed in_;
    Followed out_;
    QString shownNotice_;
    QTimer backNoticeTimer_;
};

}  // namespace oq
