#include "engine/computer_keys.h"

#include "base/midi_bytes.h"
#include "engine/input_dispatcher.h"
#include "engine/note_slots.h"
#include "engine/program_events.h"

namespace oq {

namespace {

// Key code and pad note, lower row the white keys and the row above the black ones.
constexpr int kPianoKeys[kPadCount][2] = {
    {90, 57}, {83, 58}, {88, 59}, {67, 60}, {70, 61},  {86, 62}, {71, 63},  {66, 64},
    {78, 65}, {74, 66}, {77, 67}, {75, 68}, {188, 69}, {76, 70}, {190, 71}, {191, 72}};

// Only this range of codes is looked at for notes and commands.
bool inCommandRange(int keyCode) {
    return keyCode >= 66 && keyCode <= 191;
}

}  // namespace

int ComputerKeyboard::padNoteForKey(int keyCode) {
    for (const auto& key : kPianoKeys) {
        if (key[0] == keyCode) return key[1];
    }
    return -1;
}

bool ComputerKeyboard::handles(int keyCode) {
    switch (keyCode) {
        case kCtrl:
        case kEsc:
        case kT:
        case kKeypad2:
        case kKeypad4:
        case kKeypad6:
        case kKeypad8:
            return true;
        default:
            return padNoteForKey(keyCode) >= 0;
    }
}

void ComputerKeyboard::keyDown(int keyCode) {
    if (keyCode == kCtrl) ctrlKeyDown_ = true;
    if (keyCode == kEsc) emit events_.allSoundsOffRequested();
    if (ctrlKeyDown_ || !inCommandRange(keyCode)) return;

    const int note = padNoteForKey(keyCode);
    if (note >= 0) {
        // Auto-repeat sends key-downs while the key is held; the first one alone plays.
        int& held = context_.QwertyKeyState[note - kFirstPad];
        if (held != 1) {
            held = 1;
            QwertyKeyDown(note);
        }
        return;
    }
    switch (keyCode) {
        case kT:
            emit events_.transposeInfoRequested();
            break;
        case kKeypad8:
            emit events_.waveViewCommand(ProgramEvents::WaveViewCommand::ZoomIn);
            break;
        case kKeypad2:
            emit events_.waveViewCommand(ProgramEvents::WaveViewCommand::ZoomOut);
            break;
        case kKeypad4:
            emit events_.waveViewCommand(ProgramEvents::WaveViewCommand::ScrollLeft);
            break;
        case kKeypad6:
            emit events_.waveViewCommand(ProgramEvents::WaveViewCommand::ScrollRight);
            break;
        default:
            break;
    }
}

void ComputerKeyboard::keyUp(int keyCode) {
    if (keyCode == kCtrl) ctrlKeyDown_ = false;
    if (!inCommandRange(keyCode)) return;
    // Released even while Ctrl is held, so no note is left hanging; but only a key that played
    // sends a note-off (the N of Ctrl+N never did).
    const int note = padNoteForKey(keyCode);
    if (note < 0) return;
    int& held = context_.QwertyKeyState[note - kFirstPad];
    if (held != 1) return;
    held = 0;
    QwertyKeyUp(note);
}

void ComputerKeyboard::releaseAll() {
    ctrlKeyDown_ = false;
    for (int note = kFirstPad; note <= kLastPad; ++note) {
        int& held = context_.QwertyKeyState[note - kFirstPad];
        if (held != 1) continue;
        held = 0;
        QwertyKeyUp(note);
    }
}

void ComputerKeyboard::QwertyKeyDown(int note) {
    emit events_.keyShown(note, true);
    dispatcher_.ProcessInputData(midi::kNoteOn, note, context_.DefaultMidiVelocity);
}

void ComputerKeyboard::QwertyKeyUp(int note) {
    emit events_.keyShown(note, false);
    dispatcher_.ProcessInputData(midi::kNoteOn, note, 0);
}

}  // namespace oq
