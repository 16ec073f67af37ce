#include "soundcard/soundcard_keys.h"

#include "engine/program_events.h"

#include <Qt>

namespace oq {

namespace {

// The key table's code (Windows virtual-key numbers) of the keys the computer keyboard plays
// with: the letters are their capitals in both numberings; the punctuation keep their code with
// Shift held, as the physical key does. 0 for the rest.
int KeyTableCode(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Escape:
            return ComputerKeyboard::kEsc;
        case Qt::Key_Comma:
        case Qt::Key_Less:
            return 188;
        case Qt::Key_Period:
        case Qt::Key_Greater:
            return 190;
        case Qt::Key_Slash:
        case Qt::Key_Question:
            return 191;
        default:
            return qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z ? qtKey : 0;
    }
}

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
    const int code = KeyTableCode(qtKey);
    if (!PlaysPads(code)) return false;
    keyboard_.KeyDown(code);
    return true;
}

bool SoundcardKeys::KeyUp(int qtKey) {
    const int code = KeyTableCode(qtKey);
    if (PlaysPads(code)) {
        keyboard_.KeyUp(code);
        return true;
    }
    return (qtKey >= Qt::Key_F5 && qtKey <= Qt::Key_F8) || qtKey == Qt::Key_P;
}

}  // namespace oq
