/*
 * Times start-up for an outside benchmark when OQ_TRACE_STARTUP is 1, printing named marks with
 * monotonic milliseconds on standard output. The single instance installs itself as an
 * application-wide event filter. First paints print their marks, dialogs shown and hidden are
 * tracked as prompts, and paint or activation of the watched window queue a check that marks it
 * playable once it is active with no modal dialog. A 1 ms timer separately reports the longest gap
 * between its ticks each second, and with tracing off every entry point returns at once.
 */
#include "app/startup_trace.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace oq {

namespace {

// The system's monotonic clock, the same in every process, so another process can compare.
qint64 monotonicMilliseconds() {
    QElapsedTimer now;
    now.start();
    // msecsSinceReference() is the clock's own reading rather than an elapsed time, which lets
    // separate processes line their timestamps up.
    return now.msecsSinceReference();
}

}  // namespace

StartupTrace& StartupTrace::instance() {
    static StartupTrace trace;
    return trace;
}

// An unset variable or any value other than exactly 1 leaves tracing off.
StartupTrace::StartupTrace() : enabled_(qEnvironmentVariableIntValue("OQ_TRACE_STARTUP") == 1) {}

void StartupTrace::mark(const char* name) {
    if (!enabled_) return;
    std::printf("%s %lld\n", name, static_cast<long long>(monotonicMilliseconds()));
    std::fflush(stdout);
}

void StartupTrace::watchFirstPaint(QWidget* widget, const char* name) {
    if (!enabled_) return;
    firstPaints_.insert(widget, QByteArray(name));
    qApp->installEventFilter(this);
}

void StartupTrace::watchPlayable(QWidget* window) {
    if (!enabled_) return;
    playable_ = window;
    qApp->installEventFilter(this);
}

bool StartupTrace::eventFilter(QObject* watched, QEvent* event) {
    const auto* dialog = qobject_cast<QDialog*>(watched);
    // A dialog counts as a prompt only while a playable window is still being waited for.
    const bool prompt = playable_ && dialog && dialog->isWindow();
    bool playableMayChange = false;
    switch (event->type()) {
        case QEvent::Paint:
            // After this paint returns the frame is on screen; a zero-time timer runs right
            // after it.
            if (const QByteArray name = firstPaints_.take(watched); !name.isEmpty())
                QTimer::singleShot(0, this, [this, name] { mark(name.constData()); });
            if (watched == playable_) playableMayChange = playablePainted_ = true;
            break;
        case QEvent::WindowActivate:
            playableMayChange = watched == playable_;
            break;
        case QEvent::Show:
            // Registered once; its first paint then prints prompt-shown through the firstPaints_
            // path.
            if (prompt && !prompts_.contains(watched)) {
                prompts_.insert(watched);
                firstPaints_.insert(watched, "prompt-shown");
            }
            break;
        case QEvent::Hide:
            if (prompt && prompts_.remove(watched)) {
                mark("prompt-closed");
                playableMayChange = true;
            }
            break;
        default:
            break;
    }
    // Deferred to a zero-time timer so the check sees the state after this event is handled, such
    // as the window having just become active.
    if (playableMayChange) QTimer::singleShot(0, this, &StartupTrace::checkPlayable);
    return QObject::eventFilter(watched, event);
}

void StartupTrace::checkPlayable() {
    if (!playable_ || !playablePainted_ || !playable_->isActiveWindow() ||
        QApplication::activeModalWidget())
        return;
    mark("window-playable");
    // Clearing playable_ ends prompt tracking and makes later checks return at once.
    playable_ = nullptr;
    // Nothing more to watch: every later event goes straight to its receiver again.
    if (firstPaints_.isEmpty()) qApp->removeEventFilter(this);
}

void StartupTrace::startStallWatch() {
    if (!enabled_) return;
    auto* timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, &StartupTrace::tick);
    lastTick_ = reportedAt_ = monotonicMilliseconds();
    timer->start(1);
}

void StartupTrace::tick() {
    const qint64 now = monotonicMilliseconds();
    // Ticks at 100, 101 and 140 ms give a longest gap of 39 ms, time the event loop spent busy
    // elsewhere.
    longestGap_ = std::max(longestGap_, now - lastTick_);
    lastTick_ = now;
    if (now - reportedAt_ >= 1000) {
        std::printf("ui-block-ms %lld %lld\n", static_cast<long long>(longestGap_),
                    static_cast<long long>(now));
        std::fflush(stdout);
        longestGap_ = 0;
        reportedAt_ = now;
    }
}

}  // namespace oq
