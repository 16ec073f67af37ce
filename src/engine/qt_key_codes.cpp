/*
 * Turns a Qt key, plus whether it came with the keypad modifier, into the Windows virtual-key
 * number that the key table uses. virtualKeyCode tries the keypad table first and falls back to
 * the main-keyboard table, so a keypad key gets the same code whether Num Lock was on or off, and
 * any other key gets its ordinary code.
 */
#include "engine/qt_key_codes.h"

#include <Qt>

namespace oq {

namespace {

// Keypad keys with Num Lock off arrive as navigation keys; they keep their keypad code.
int keypadCode(int key) {
    // Digits from the keypad map onto 96..105, so keypad 5 gives 96 + 5 = 101, which is also the
    // code Key_Clear gets when it is keypad 5 with Num Lock off.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return 96 + (key - Qt::Key_0);
    switch (key) {
        // Each navigation key takes the code of the digit printed on its keypad key: Insert sits
        // on 0 (96) and Home sits on 7 (103).
        case Qt::Key_Insert:
            return 96;
        case Qt::Key_End:
            return 97;
        case Qt::Key_Down:
            return 98;
        case Qt::Key_PageDown:
            return 99;
        case Qt::Key_Left:
            return 100;
        case Qt::Key_Clear:
            return 101;
        case Qt::Key_Right:
            return 102;
        case Qt::Key_Home:
            return 103;
        case Qt::Key_Up:
            return 104;
        case Qt::Key_PageUp:
            return 105;
        case Qt::Key_Asterisk:
            return 106;
        case Qt::Key_Plus:
            return 107;
        case Qt::Key_Minus:
            return 109;
        case Qt::Key_Period:
        case Qt::Key_Delete:
            return 110;
        case Qt::Key_Slash:
            return 111;
        case Qt::Key_Enter:
            return 13;
        default:
            return 0;
    }
}

int mainKeyCode(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // Qt and Windows agree: 65..90
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;  // 48..57
    // Qt numbers F1..F24 consecutively, so F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        // Backtab is what Qt reports for Shift+Tab, so it is the same physical key with code 9.
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        // The punctuation keys keep their code with Shift held, as the physical key does.
        case Qt::Key_Semicolon:
        case Qt::Key_Colon:
            return 186;
        case Qt::Key_Equal:
        case Qt::Key_Plus:
            return 187;
        case Qt::Key_Comma:
        case Qt::Key_Less:
            return 188;
        case Qt::Key_Minus:
        case Qt::Key_Underscore:
            return 189;
        case Qt::Key_Period:
        case Qt::Key_Greater:
            return 190;
        case Qt::Key_Slash:
        case Qt::Key_Question:
            return 191;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde:
            return 192;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft:
            return 219;
        case Qt::Key_Backslash:
        case Qt::Key_Bar:
            return 220;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight:
            return 221;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl:
            return 222;
        default:
            return 0;
    }
}

}  // namespace

// The keypad table is tried only when `keypad` is set.
int virtualKeyCode(int qtKey, bool keypad) {
    if (keypad) {
        // A 0 from keypadCode means the key has no keypad code, so the main table decides; keypad
        // Enter gives 13 from either table.
        if (const int code = keypadCode(qtKey)) return code;
    }
    // Without the keypad flag, a navigation key keeps its own code: Home gives 36, not 103.
    return mainKeyCode(qtKey);
}

}  // namespace oq
