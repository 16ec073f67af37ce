#pragma once

namespace oq {

// The key code of a Qt key (Qt::Key) in the numbering the key table uses (Windows virtual-key
// numbers: letters and digits as their capitals, comma 188, full stop 190, slash 191, keypad
// digits 96..105 whether or not Num Lock is on). `keypad`: the event came with
// Qt::KeypadModifier. 0 for keys without a code. The pads' keys and the soundcard dialog's
// playing keys both read keys through it.
int virtualKeyCode(int qtKey, bool keypad = false);

}  // namespace oq
