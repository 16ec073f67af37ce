/*
 * Sits between the window's key events and ComputerKeyboard, turning presses into keyDown and
 * releases into keyUp. With holdReleases_ set, a pad key's release is parked in heldReleaseCode_
 * and heldReleaseTime_ for kRepeatWindowMs instead. A press of the same key with the same
 * timestamp inside that window drops both halves of the repeat. Any other press, any other
 * release, or the timer delivers the parked release first, so at most one release waits at a time.
 */
#include "pads/key_release_filter.h"

#include "engine/computer_keys.h"
#include "engine/qt_key_codes.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace oq {

// xcb's XKB header names a member `explicit`, which C++ reserves.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>
#include <utility>

KeyReleaseFilter::KeyReleaseFilter(ComputerKeyboard& keyboard, bool holdReleases, QObject* parent)
    : QObject(parent), keyboard_(keyboard), holdReleases_(holdReleases) {
    // Single-shot, so each parked release gets one timeout; precise, because the window is only a
    // few milliseconds.
    releaseTimer_.setSingleShot(true);
    releaseTimer_.setTimerType(Qt::PreciseTimer);
    releaseTimer_.setInterval(kRepeatWindowMs);
    connect(&releaseTimer_, &QTimer::timeout, this, &KeyReleaseFilter::flush);
}

bool KeyReleaseFilter::feed(const QKeyEvent& event) {
    const int code = virtualKeyCode(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
    if (event.type() == QEvent::KeyPress) {
        if (heldReleaseCode_ != 0 && code == heldReleaseCode_ &&
            event.timestamp() == heldReleaseTime_) {
            // The other half of an auto-repeat pair: the key never went up.
            releaseTimer_.stop();
            heldReleaseCode_ = 0;
            return true;
        }
        // A different key, or a later press: the parked release is delivered before this press, so
        // the order of events is kept.
        flush();
        keyboard_.keyDown(code);
        return true;
    }
    if (event.type() != QEvent::KeyRelease) return false;
    // Qt's own auto-repeat releases are dropped, so a held key is released only once.
    if (event.isAutoRepeat()) return true;
    flush();
    // Only keys that play a pad note wait; every other key is released at once.
    if (holdReleases_ && ComputerKeyboard::padNoteForKey(code) >= 0) {
        heldReleaseCode_ = code;
        heldReleaseTime_ = event.timestamp();
        releaseTimer_.start();
        return true;
    }
    keyboard_.keyUp(code);
    return true;
}

void KeyReleaseFilter::flush() {
    releaseTimer_.stop();
    if (heldReleaseCode_ == 0) return;
    // Cleared before keyUp, so nothing reads as waiting while keyUp runs.
    const int code = std::exchange(heldReleaseCode_, 0);
    keyboard_.keyUp(code);
}

bool enableDetectableAutoRepeat() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return false;
    xcb_connection_t* connection = x11->connection();
    const auto flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    // The flag is set in both the change mask and the value mask, which turns it on; the reply's
    // value shows whether the server kept it.
    auto* reply = xcb_xkb_per_client_flags_reply(
        connection,
        xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0),
        nullptr);
    const bool enabled = reply && (reply->value & flag);
    // xcb allocates the reply with malloc, so it is freed with free; a null reply is fine here
    // too.
    std::free(reply);
    return enabled;
}

}  // namespace oq
