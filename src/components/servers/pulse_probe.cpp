/*
 * Decides whether a PulseAudio server answers without using libpulse. When PULSE_SERVER is set,
 * only its entries are tried, in order. Otherwise the usual native sockets are tried: under
 * XDG_RUNTIME_DIR, under /run/user for this uid, and /var/run. A Unix socket counts only when
 * connect succeeds on it.
 */
#include "components/servers/pulse_probe.h"

#include <QByteArray>
#include <QList>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace oq {

namespace {

bool socketAnswers(const QByteArray& path) {
    sockaddr_un address{};
    // The path must fit sun_path with a byte to spare, and the zeroed address supplies the
    // terminating zero.
    if (path.isEmpty() || path.size() >= static_cast<int>(sizeof(address.sun_path))) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const bool answered =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return answered;
}

// One entry of PULSE_SERVER: "unix:/path", "/path", "tcp:host:port", optionally "{id}..."
bool serverAnswers(QByteArray entry) {
    // A leading "{id}" is cut off; without a '}', indexOf gives -1, mid(0) keeps the whole entry.
    if (entry.startsWith('{')) entry = entry.mid(entry.indexOf('}') + 1);
    if (entry.startsWith("unix:")) return socketAnswers(entry.mid(5));
    if (entry.startsWith('/')) return socketAnswers(entry);
    // Any other non-empty entry, such as a tcp address, counts as answering.
    return !entry.isEmpty();
}

}  // namespace

bool pulseServerAnswers() {
    const QByteArray servers = qgetenv("PULSE_SERVER");
    if (!servers.trimmed().isEmpty()) {
        // simplified collapses runs of blanks, so split yields no empty entries.
        for (const QByteArray& entry : servers.simplified().split(' ')) {
            if (serverAnswers(entry)) return true;
        }
        return false;
    }
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    QList<QByteArray> sockets;
    if (!runtime.isEmpty()) sockets << runtime + "/pulse/native";
    sockets << QByteArray("/run/user/") + QByteArray::number(::getuid()) + "/pulse/native"
            << QByteArray("/var/run/pulse/native");
    for (const QByteArray& path : sockets) {
        if (socketAnswers(path)) return true;
    }
    return false;
}

}  // namespace oq
