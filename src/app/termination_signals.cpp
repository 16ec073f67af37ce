/*
 * Turns SIGTERM, SIGINT and SIGHUP into a Qt signal. The handler writes the signal number as one
 * byte into a non-blocking pipe, and a socket notifier on the read end wakes the event loop.
 * read() then records and emits only the first signal, and the destructor restores default
 * handling before closing the pipe.
 */
#include "app/termination_signals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <csignal>

namespace oq {

namespace {

constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};
// Written by the handler, read on the user-interface thread.
int signalPipe[2] = {-1, -1};

extern "C" void writeSignalNumber(int signal) {
    // The interrupted code may be about to check errno, so it is restored after the write.
    const int savedErrno = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

void setHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    // If the pipe cannot be made, no handler is installed and the default actions stay.
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::read);
    setHandler(writeSignalNumber);
}

TerminationSignals::~TerminationSignals() {
    if (notifier_ == nullptr) return;
    setHandler(SIG_DFL);
    delete notifier_;
    for (int& fd : signalPipe) {
        ::close(fd);
        fd = -1;
    }
}

void TerminationSignals::read() {
    char bytes[16];
    const ssize_t count = ::read(signalPipe[0], bytes, sizeof bytes);
    // Reading up to 16 bytes drains several queued signals at once; only the first one ever
    // recorded is kept.
    if (count <= 0 || arrived_ != 0) return;
    arrived_ = bytes[0];
    emit terminationRequested(arrived_);
}

}  // namespace oq
