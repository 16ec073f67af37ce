/*
 * Follows the ALSA sequencer through a non-blocking input client with one hidden writable port,
 * connected from the system announce port. The sequencer's poll descriptors get a QSocketNotifier
 * each, parented to this object. When a descriptor is readable, readAnnouncements() drains every
 * waiting event and emits devicesChanged() at most once. close() deletes those notifiers and the
 * sequencer, and the destructor and a failed open() both go through it. A second watch() while the
 * sequencer is open does nothing.
 */
#include "components/midi/alsa_midi_device_watcher.h"

#include "components/midi/midi_system.h"

#include <QSocketNotifier>

#include <poll.h>

#include <algorithm>
#include <vector>

namespace oq {

namespace {

bool changesDevices(const snd_seq_event_t& event) {
    switch (event.type) {
        case SND_SEQ_EVENT_CLIENT_START:
        case SND_SEQ_EVENT_CLIENT_EXIT:
        case SND_SEQ_EVENT_CLIENT_CHANGE:
        case SND_SEQ_EVENT_PORT_START:
        case SND_SEQ_EVENT_PORT_EXIT:
        case SND_SEQ_EVENT_PORT_CHANGE:
            return true;
        default:
            return false;
    }
}

}  // namespace

AlsaMidiDeviceWatcher::~AlsaMidiDeviceWatcher() {
    close();
}

void AlsaMidiDeviceWatcher::watch() {
    if (sequencer_ != nullptr || !midiSystemPresent(MidiSystem::Alsa)) return;
    // open() can fail after the sequencer was opened or notifiers were made; close() releases
    // both, so watching() reports false again.
    if (!open()) close();
}

bool AlsaMidiDeviceWatcher::open() {
    if (snd_seq_open(&sequencer_, "default", SND_SEQ_OPEN_INPUT, SND_SEQ_NONBLOCK) < 0) {
        // A null sequencer is what watching() and watch() take as not open.
        sequencer_ = nullptr;
        return false;
    }
    snd_seq_set_client_name(sequencer_, "Orvelle Quindara watcher");
    // Writable by the announce port only: without the subscription bits nobody lists it.
    const int port = snd_seq_create_simple_port(sequencer_, "announcements",
                                                SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_NO_EXPORT,
                                                SND_SEQ_PORT_TYPE_APPLICATION);
    // A failed port creation skips the connection attempt.
    if (port < 0 || snd_seq_connect_from(sequencer_, port, SND_SEQ_CLIENT_SYSTEM,
                                         SND_SEQ_PORT_SYSTEM_ANNOUNCE) < 0) {
        return false;
    }
    const int count = snd_seq_poll_descriptors_count(sequencer_, POLLIN);
    // A negative count gives an empty vector rather than a huge size.
    std::vector<pollfd> descriptors(static_cast<std::size_t>(std::max(count, 0)));
    const int filled = snd_seq_poll_descriptors(
        sequencer_, descriptors.data(), static_cast<unsigned int>(descriptors.size()), POLLIN);
    // With no descriptor to wake on, announcements would never be read, so that counts as a
    // failure.
    if (filled <= 0) return false;
    for (int i = 0; i < filled; ++i) {
        auto* notifier = new QSocketNotifier(descriptors[i].fd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this,
                &AlsaMidiDeviceWatcher::readAnnouncements);
    }
    return true;
}

void AlsaMidiDeviceWatcher::close() {
    // Only the direct children made by open() are deleted. They go before the sequencer closes, so
    // none is left watching its descriptors.
    qDeleteAll(findChildren<QSocketNotifier*>(Qt::FindDirectChildrenOnly));
    if (sequencer_ != nullptr) snd_seq_close(sequencer_);
    sequencer_ = nullptr;
}

// Everything waiting is read, so a client that starts with several ports is one signal.
void AlsaMidiDeviceWatcher::readAnnouncements() {
    bool changed = false;
    for (;;) {
        snd_seq_event_t* event = nullptr;
        // The client was opened non-blocking, so an empty input ends the loop with a negative
        // result rather than waiting.
        const int result = snd_seq_event_input(sequencer_, &event);
        if (result == -ENOSPC) {
            changed = true;  // announcements were lost: list the devices again to be sure
            continue;
        }
        if (result < 0) break;
        // An event may come back null, and it is then skipped.
        if (event != nullptr && changesDevices(*event)) changed = true;
    }
    if (changed) emit devicesChanged();
}

}  // namespace oq
