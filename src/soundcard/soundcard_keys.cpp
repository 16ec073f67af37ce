#include "soundcard/soundcard_keys.h"

#include "engine/program_events.h"
#include "engine/qt_key_codes.h"

#include <Qt>

namespace oq {

namespace {

// Esc, T and the note keys go to the computer keyboard as in the main window.
bool PlaysPads(int code) {
    return code == ComputerKeyboard::kEsc || code == ComputerKeyboard::kT ||
           ComputerKeyboard::PadNoteForKey(code) >= 0;
}

}  // namespace

SoundcardKeys::SoundcardKeys(Context& context, InputDispatcher& dispatcher, const GmNames& names,
                             ProgramEvents& events)
    : keyboard_(context, dispatcher, events), commands_(context, names, events), events_(events) {}

bool SoundcardKeys::KeyDown(int qtKey) {
    switch (qtKey) {
        case Qt::Key_F5:
            commands_.TransposeDown();
            return true;
        case Qt::Key_F6:
            commands_.TransposeUp();
            return true;
        case Qt::Key_F7:
            commands_.VelocityDown();
            return true;
        case Qt::Key_F8:
            commands_.VelocityUp();
            return true;
        case Qt::Key_P:
            emit events_.playOrStopRequested();
            return true;
        default:
            break;
    }
    const int code = VirtualKeyCode(qtKey);
    if (!PlaysPads(code)) return false;
    keyboard_.KeyDown(code);
    return true;
}

bool SoundcardKeys::KeyUp(int qtKey) {
    const int code = VirtualKeyCode(qtKey);
    if (PlaysPads(code)) {
        keyboard_.KeyUp(code);
        return true;
    }
    return (qtKey >= Qt::Key_F5 && qtKey <= Qt::Key_F8) || qtKey == Qt::Key_P;
}

}  // namespace oq
