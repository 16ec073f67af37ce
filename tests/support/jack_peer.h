#pragma once

#include "components/lockfree/spsc_queue.h"
#include "components/midi/midi_port.h"

#include <QStringList>

#include <jack/jack.h>

#include <array>
#include <atomic>
#include <vector>

// Another JACK MIDI program with a port in each direction, which the program sees as a MIDI Out
// and a MIDI In device; the listening client takes sound too, as the sound device named
// soundDevice(). Its client names hold the process id, so test programs running side by side do
// not share a peer. Its ports live as long as it does, so its process callbacks never meet a
// port going away. Frames are the server's frame time.
class JackPeer {
  public:
    JackPeer();
    ~JackPeer();
    JackPeer(const JackPeer&) = delete;
    JackPeer& operator=(const JackPeer&) = delete;

    QString listeningPort() const;  // a MIDI Out device to the program
    QString playingPort() const;    // a MIDI In device to the program
    QString soundDevice() const;    // a JACK output device to the program

    // One message of one to three bytes, played at `offset` of the next cycle the playing port is
    // connected, or of the one after when that cycle has had a message at a later offset; with a
    // `gap`, not before that many cycles after the cycle of the message before.
    void send(std::vector<unsigned char> bytes, jack_nframes_t offset = 0, jack_nframes_t gap = 0);
    std::vector<jack_nframes_t> sentFrames() const { return sent_.all(); }
    std::vector<oq::ShortMessage> received() const { return received_.all(); }
    std::vector<jack_nframes_t> receivedFrames() const { return receivedFrames_.all(); }
    // The frames where sound came in (anything but silence on both sides).
    std::vector<jack_nframes_t> soundFrames() const { return soundFrames_.all(); }
    // The ports this peer could listen to and play into.
    QStringList sources();
    QStringList destinations();

  private:
    struct Bytes {
        std::array<unsigned char, 3> data{};
        std::size_t size = 0;
        jack_nframes_t offset = 0;
        jack_nframes_t gap = 0;
    };
    // What a callback writes and the test reads: room set aside beforehand, and a count.
    template <typename T>
    struct Log {
        std::vector<T> items = std::vector<T>(1 << 16);
        std::atomic<std::size_t> count{0};
        void add(const T& item) {
            const std::size_t n = count.load(std::memory_order_relaxed);
            if (n == items.size()) return;
            items[n] = item;
            count.store(n + 1, std::memory_order_release);
        }
        std::vector<T> all() const {
            return {items.begin(), items.begin() + std::ptrdiff_t(count.load())};
        }
    };
    static int listen(jack_nframes_t frames, void* self);
    static int play(jack_nframes_t frames, void* self);

    jack_client_t* listener_ = nullptr;
    jack_port_t* fromProgram_ = nullptr;
    std::array<jack_port_t*, 2> sound_{};
    jack_client_t* player_ = nullptr;
    jack_port_t* toProgram_ = nullptr;
    oq::SpscQueue<Bytes, 1024> outgoing_;
    jack_nframes_t lastCycle_ = 0;  // the player's: the cycle of its latest message
    Log<jack_nframes_t> sent_;
    Log<oq::ShortMessage> received_;
    Log<jack_nframes_t> receivedFrames_;
    Log<jack_nframes_t> soundFrames_;
};
