/*
 * Plays stereo sound into a JACK device through the program's shared JACK client. open() checks
 * the server, takes the shared client and collects the device's input ports. start() hands the
 * renderer to the client and connects the client's two audio outputs to the first two device
 * ports. stop() takes the renderer back, disconnects the ports and drops the client reference.
 * Every failure stores its reason and releases the client, so a later start() opens again from the
 * beginning.
 */
#include "components/audio/devices/jack_output_device.h"

#include "components/audio/devices/audio_api.h"
#include "components/jack/jack_client.h"

#include <QCoreApplication>

#include <cerrno>

namespace oq {

namespace {

// The device's ports that take sound: the physical ones for the default device.
QStringList devicePorts(jack_client_t* client, const QString& deviceName) {
    unsigned long flags = JackPortIsInput;
    if (deviceName.isEmpty()) flags |= JackPortIsPhysical;
    const QString prefix = deviceName + QLatin1Char(':');
    QStringList names;
    // Only input ports of the audio type are listed, because those take sound. Without a device
    // name, only physical ones are listed. A null result leaves the loop with nothing to add.
    const char** ports = jack_get_ports(client, nullptr, JACK_DEFAULT_AUDIO_TYPE, flags);
    for (const char** port = ports; port != nullptr && *port != nullptr; ++port) {
        const QString name = QString::fromUtf8(*port);
        // A named device matches by its "name:" prefix, so "system" does not also take the ports
        // of "system2".
        if (deviceName.isEmpty() || name.startsWith(prefix)) names.append(name);
    }
    // The array jack_get_ports returns belongs to the caller and is freed with jack_free.
    jack_free(ports);
    return names;
}

QString ourPort(JackClient& client, int channel) {
    return QString::fromUtf8(jack_port_name(client.audioOut(channel)));
}

}  // namespace

JackOutputDevice::JackOutputDevice(QString deviceName) : deviceName_(std::move(deviceName)) {}

JackOutputDevice::~JackOutputDevice() {
    stop();
}

bool JackOutputDevice::fail(const QString& reason) {
    error_ = reason;
    client_.reset();
    return false;
}

bool JackOutputDevice::open() {
    error_.clear();
    // The server is asked first, so no client is set up where none runs.
    if (const QString reason = audioApiUnavailableReason(AudioApi::Jack); !reason.isEmpty())
        return fail(reason);
    client_ = JackClient::shared();
    if (!client_) {
        return fail(QCoreApplication::translate("oq::JackOutputDevice", "no JACK server runs"));
    }
    devicePorts_ = devicePorts(client_->handle(), deviceName_);
    if (devicePorts_.isEmpty()) {
        return fail(
            deviceName_.isEmpty()
                ? QCoreApplication::translate("oq::JackOutputDevice",
                                              "JACK offers no output device")
                : QCoreApplication::translate("oq::JackOutputDevice", "no output device \"%1\"")
                      .arg(deviceName_));
    }
    // Only the first two ports are used, as left and right, so a device with one port fails here.
    if (devicePorts_.size() < 2) {
        return fail(
            QCoreApplication::translate("oq::JackOutputDevice", "\"%1\" is not a stereo device")
                .arg(deviceName_));
    }
    // The format follows the server. For example, 48000 Hz and 256 frames show as about 5.3 ms in
    // description().
    format_ = {client_->sampleRate(), client_->bufferFrames(), 2};
    return true;
}

bool JackOutputDevice::start(AudioRenderer& renderer) {
    // A second start on a running device is refused rather than replacing its renderer.
    if (renderer_ != nullptr) return false;
    if (!client_ && !open()) return false;
    if (!client_->alive())
        return fail(
            QCoreApplication::translate("oq::JackOutputDevice", "the JACK server went away"));
    // The claim fails while another renderer holds the shared client.
    if (!client_->claimRenderer(renderer)) {
        return fail(QCoreApplication::translate("oq::JackOutputDevice",
                                                "the program's JACK output is already playing"));
    }
    renderer_ = &renderer;
    // Underruns are counted from here, as the difference from the client's running total.
    xrunsAtStart_ = client_->xruns();
    for (int channel = 0; channel < 2; ++channel) {
        const int result =
            jack_connect(client_->handle(), ourPort(*client_, channel).toUtf8().constData(),
                         devicePorts_[channel].toUtf8().constData());
        // EEXIST means the ports were already connected, which counts as success.
        if (result != 0 && result != EEXIST) {
            const QString port = devicePorts_[channel];
            // The port name is copied first because stop() releases the renderer, disconnects both
            // channels and drops the client before fail() records the reason.
            stop();
            return fail(
                QCoreApplication::translate("oq::JackOutputDevice", "could not connect to %1")
                    .arg(port));
        }
    }
    return true;
}

// Stops at once, nothing drained; the ports stay with the client and play silence.
void JackOutputDevice::stop() {
    // There is nothing to undo when the device never started, or when a failure already released
    // the client.
    if (renderer_ == nullptr || !client_) return;
    client_->releaseRenderer(*renderer_);
    renderer_ = nullptr;
    // Once the server is gone, disconnecting is skipped.
    if (client_->alive()) {
        for (int channel = 0; channel < 2; ++channel) {
            jack_disconnect(client_->handle(), ourPort(*client_, channel).toUtf8().constData(),
                            devicePorts_[channel].toUtf8().constData());
        }
    }
    client_.reset();
}

bool JackOutputDevice::isRunning() const {
    return renderer_ != nullptr && client_ && client_->alive();
}

QString JackOutputDevice::description() const {
    return describeStream(AudioApi::Jack, format_);
}

int JackOutputDevice::underrunCount() const {
    // With 7 xruns at start and 10 now, this gives 3. It gives 0 once stop() or a failure has
    // released the client.
    return client_ ? client_->xruns() - xrunsAtStart_ : 0;
}

}  // namespace oq
