#include "pads/computer_key_input.h"

#include "engine/computer_keys.h"
#include "engine/qt_key_codes.h"
#include "pads/key_release_filter.h"
#include "pads/pads_panel.h"

#include <QApplication>
#include <QKeyEvent>

namespace oq {

ComputerKeyInput::ComputerKeyInput(QWidget& window, ComputerKeyboard& keyboard, PadsPanel& panel)
    : QObject(&window),
      window_(window),
      keyboard_(keyboard),
      panel_(panel),
      keyFilter_(std::make_unique<KeyReleaseFilter>(
          keyboard, !enableDetectableAutoRepeat() &&
                        QGuiApplication::platformName() == QLatin1String("xcb"))) {
    qApp->installEventFilter(this);
}

ComputerKeyInput::~ComputerKeyInput() {
    qApp->removeEventFilter(this);
}

bool ComputerKeyInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        // A modal window (a message box, a file dialog) takes the keys and the mouse from here
        // on; so does another window getting the activation (Alt+Tab, another workspace).
        // Coming back to the main window (from the note picker, say) hides the note marker.
        if (event->type() == QEvent::WindowBlocked) releaseHeldInput();
        if (event->type() == QEvent::ActivationChange) {
            if (window_.isActiveWindow()) {
                panel_.hideNoteMarker();
            } else {
                releaseHeldInput();
            }
        }
    }
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!isKey) return false;
    // Only keys meant for the main window or its children; a key is delivered to each widget
    // up the parent chain, so take it where it first arrives (the focused widget) and only
    // once. Keys the pads do not use go on to the focused control.
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool firstReceiver = widget == QApplication::focusWidget() || widget == &window_;
    if (!widget || widget->window() != &window_ || !firstReceiver) return false;
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int code =
        virtualKeyCode(keyEvent->key(), keyEvent->modifiers().testFlag(Qt::KeypadModifier));
    if (!ComputerKeyboard::handles(code)) return false;
    keyFilter_->feed(*keyEvent);
    return true;
}

void ComputerKeyInput::releaseHeldInput() {
    keyFilter_->flush();
    keyboard_.releaseAll();
    panel_.endMouseHolds();
}

}  // namespace oq
