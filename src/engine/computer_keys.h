#pragma once

namespace oq {

class InputDispatcher;
class ProgramEvents;
struct Context;

// The computer keyboard as a two-row piano: Z S X C F V G B N J M K , L . / play the pads 57..72.
// The window feeds it key codes (the Windows virtual-key numbers, see qt_key_codes.h). Esc asks
// for all sounds off, T for the transpose info, the keypad's 8, 2, 4 and 6 zoom and scroll the
// wave editor's view.
class ComputerKeyboard {
  public:
    static constexpr int kCtrl = 17;
    static constexpr int kEsc = 27;
    static constexpr int kT = 84;
    static constexpr int kKeypad2 = 98, kKeypad4 = 100, kKeypad6 = 102, kKeypad8 = 104;

    ComputerKeyboard(Context& context, InputDispatcher& dispatcher, ProgramEvents& events)
        : context_(context), dispatcher_(dispatcher), events_(events) {}

    // The pad a key plays, or -1.
    static int padNoteForKey(int keyCode);
    // Whether the key means something here (a note key, Ctrl, Esc, T or a keypad command); the
    // window leaves other keys to the focused control.
    static bool handles(int keyCode);

    void keyDown(int keyCode);
    void keyUp(int keyCode);

    // Show the pad's key pressed and send a note-on with the default velocity.
    void QwertyKeyDown(int note);
    // Show the key raised and send a note-on with velocity 0.
    void QwertyKeyUp(int note);

    bool CtrlKeyDown() const { return ctrlKeyDown_; }

    // The window no longer sees the keys (it lost the focus, or a modal window opened): forget
    // Ctrl and end every held note key as its release would, since that release will go elsewhere.
    void releaseAll();

  private:
    Context& context_;
    InputDispatcher& dispatcher_;
    ProgramEvents& events_;
    bool ctrlKeyDown_ = false;
};

}  // namespace oq
