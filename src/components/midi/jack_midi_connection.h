#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace oq {

class JackClient;

// One of the MIDI ports of the program's JACK client and the device the program connected it
// to. The port stays with the client for its whole life; opening and closing only connect and
// disconnect it, and closing undoes only the connection opening made.
class JackMidiConnection {
  public:
    // The MIDI In port (whose devices are the other programs' MIDI outputs) when `input`, else
    // the MIDI Out port. Takes the shared client, made on first use on a running server.
    explicit JackMidiConnection(bool input);
    ~JackMidiConnection();
    JackMidiConnection(const JackMidiConnection&) = delete;
    JackMidiConnection& operator=(const JackMidiConnection&) = delete;

    // Null when no server ran.
    JackClient* client() const { return client_.get(); }
    // False without a client, or once its server went away.
    bool connected() const;
    // Every other program's MIDI ports on the other side, in the server's order: the same list,
    // in the same order, as RtMidi's JACK ports gave, so a stored device number and the device
    // fingerprint mean what they meant before.
    QStringList deviceNames() const;
    // "" on success, else the reason.
    QString open(int deviceIndex);
    void close();

  private:
    bool input_;
    std::shared_ptr<JackClient> client_;
    QString device_;  // what open() connected to; "" while closed
};

}  // namespace oq
