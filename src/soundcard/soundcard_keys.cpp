/*
 * Routes the Qt keys that the soundcard dialog receives to the main window's playing keys. F5 to
 * F8 call the global MIDI commands and P emits the play-or-stop request. Esc, T and the note keys
 * are turned into virtual key codes and go to the computer keyboard, which keeps the held-key
 * state. Each method returns whether it used the key.
 */
#include "soundcard/soundcard_keys.h"

#include "engine/program_events.h"
#include "engine/qt_key_codes.h"

#include <Qt>

namespace oq {

namespace {

// Esc, T and the note keys go to the computer keyboard as in the main window.
bool playsPads(int code) {
    return code == ComputerKeyboard::kEsc || code == ComputerKeyboard::kT ||
           ComputerKeyboard::padNoteForKey(code) >= 0;
}

}  // namespace

SoundcardKeys::SoundcardKeys(Context& context, InputDispatcher& dispatcher, const GmNames& names,
                             ProgramEvents& events)
    : keyboard_(context, dispatcher, events), commands_(context, names, events), events_(events) {}

bool SoundcardKeys::keyDown(int qtKey) {
    switch (qtKey) {
        case Qt::Key_F5:
            commands_.transposeDown();
            return true;
        case Qt::Key_F6:
            commands_.transposeUp();
            return true;
        case Qt::Key_F7:
            commands_.velocityDown();
            return true;
        case Qt::Key_F8:
            commands_.velocityUp();
            return true;
        case Qt::Key_P:
            emit events_.playOrStopRequested();
            return true;
        default:
            break;
    }
    // Only keys that are not commands reach this point; any key that is not Esc, not T and has no
    // pad note is left for the dialog's controls.
    const int code = virtualKeyCode(qtKey);
    if (!playsPads(code)) return false;
    keyboard_.keyDown(code);
    return true;
}

bool SoundcardKeys::keyUp(int qtKey) {
    const int code = virtualKeyCode(qtKey);
    if (playsPads(code)) {
        keyboard_.keyUp(code);
        return true;
    }
    // The release of F5 to F8 or P is taken as well, so it pairs with the press that keyDown took
    // and never reaches a control on its own.
    return (qtKey >= Qt::Key_F5 && qtKey <= Qt::Key_F8) || qtKey == Qt::Key_P;
}

}  // namespace oq
