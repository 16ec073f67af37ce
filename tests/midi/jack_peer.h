#pragma once

#include "components/lockfree/spsc_queue.h"
#include "components/midi/midi_port.h"
#include "components/servers/jack_probe.h"
#include "support/sound_servers.h"

#include <QStringList>

#include <jack/jack.h>

#include <array>
#include <atomic>
#include <vector>

#define REQUIRE_JACK_SERVER() REQUIRE_SOUND_SERVER(JackServerRunning(), "JACK")

// Another JACK MIDI program with a port in each direction, which the program sees as a MIDI Out
// and a MIDI In device. Its client names hold the process id, so test programs running side by
// side do not share a peer. Its ports live as long as it does, so its process callbacks never
// meet a port going away.
class JackPeer {
  public:
    JackPeer();
    ~JackPeer();
    JackPeer(const JackPeer&) = delete;
    JackPeer& operator=(const JackPeer&) = delete;

    QString listeningPort() const;  // a MIDI Out device to the program
    QString playingPort() const;    // a MIDI In device to the program

    // One message of one to three bytes, played in the next cycle the playing port is connected.
    void send(std::vector<unsigned char> bytes);
    std::vector<ShortMessage> received() const;
    // The ports this peer could listen to and play into.
    QStringList sources();
    QStringList destinations();

  private:
    struct Bytes {
        std::array<unsigned char, 3> data{};
        std::size_t size = 0;
    };
    static int Listen(jack_nframes_t frames, void* self);
    static int Play(jack_nframes_t frames, void* self);

    jack_client_t* listener_ = nullptr;
    jack_port_t* fromProgram_ = nullptr;
    jack_client_t* player_ = nullptr;
    jack_port_t* toProgram_ = nullptr;
    oq::SpscQueue<Bytes, 1024> outgoing_;
    std::vector<ShortMessage> received_ = std::vector<ShortMessage>(1 << 16);
    std::atomic<std::size_t> receivedCount_{0};
};
