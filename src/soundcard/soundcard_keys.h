#pragma once

#include "engine/computer_keys.h"
#include "engine/global_midi_commands.h"

namespace oq {

class GmNames;
class InputDispatcher;
class ProgramEvents;
struct Context;

// The main window's playing keys while the soundcard dialog has the focus, so the pads can be
// played beside it: Esc (all sounds off), the sixteen note keys with the main window's held-key
// bookkeeping, T (the transpose info), F5 and F6 (transpose), F7 and F8 (velocity) and P (play or
// stop). Unlike the main window it does not follow the Ctrl key: note keys play with Ctrl held.
class SoundcardKeys {
  public:
    SoundcardKeys(Context& context, InputDispatcher& dispatcher, const GmNames& names,
                  ProgramEvents& events);

    // Qt key numbers; true when the key is one of the main window's, which the dialog's
    // controls then do not see.
    bool keyDown(int qtKey);
    bool keyUp(int qtKey);
    // The dialog no longer sees the keys: every held note ends as its release would.
    void releaseAll() { keyboard_.releaseAll(); }

  private:
    ComputerKeyboard keyboard_;
    GlobalMidiCommands commands_;
    ProgramEvents& events_;
};

}  // namespace oq
