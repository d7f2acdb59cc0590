/*
 * Turns a Qt key and its modifiers into a virtual-key code and a modifier mask. Digits, letters
 * and F1 to F12 are computed from their distance to the start of their range; other keys are
 * looked up in two constant tables. For a keypad press the keypad table is searched first, and the
 * plain table covers what it does not list. A key found in neither gives code 0, with the mask
 * still filled in.
 */
#include "core/key_codes.h"

#include <iterator>

namespace qurel::core {

namespace {

struct KeyMap {
    int qt_key;
    int code;
};

// Keys whose code does not follow from a character range.
constexpr KeyMap kPlainKeys[] = {
    {Qt::Key_Backspace, vk::Backspace},
    {Qt::Key_Tab, vk::Tab},
    {Qt::Key_Backtab, vk::Tab},
    {Qt::Key_Return, vk::Enter},
    {Qt::Key_Enter, vk::Enter},
    {Qt::Key_Escape, vk::Escape},
    {Qt::Key_Space, vk::Space},
    {Qt::Key_PageUp, vk::PageUp},
    {Qt::Key_PageDown, vk::PageDown},
    {Qt::Key_End, vk::End},
    {Qt::Key_Home, vk::Home},
    {Qt::Key_Left, vk::Left},
    {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},
    {Qt::Key_Down, vk::Down},
    {Qt::Key_Insert, vk::Insert},
    {Qt::Key_Delete, vk::Delete},
    {Qt::Key_Equal, vk::PlusEquals},
    {Qt::Key_Plus, vk::PlusEquals},
    {Qt::Key_Minus, vk::Minus},
    {Qt::Key_Underscore, vk::Minus},
    {Qt::Key_Comma, vk::Comma},
    {Qt::Key_Less, vk::Comma},
    {Qt::Key_Period, vk::Period},
    {Qt::Key_Greater, vk::Period},
    {Qt::Key_Slash, vk::Slash},
    {Qt::Key_Question, vk::Slash},
    // Shifted digits of a US keyboard stay on their digit key.
    {Qt::Key_Exclam, vk::digit(1)},
    {Qt::Key_At, vk::digit(2)},
    {Qt::Key_NumberSign, vk::digit(3)},
    {Qt::Key_Dollar, vk::digit(4)},
    {Qt::Key_Percent, vk::digit(5)},
    {Qt::Key_AsciiCircum, vk::digit(6)},
    {Qt::Key_Ampersand, vk::digit(7)},
    {Qt::Key_Asterisk, vk::digit(8)},
    {Qt::Key_ParenLeft, vk::digit(9)},
    {Qt::Key_ParenRight, vk::digit(0)},
};

// Keys of the numeric keypad (Qt marks them with the keypad modifier).
constexpr KeyMap kKeypadKeys[] = {
    {Qt::Key_Plus, vk::NumpadPlus},
    {Qt::Key_Minus, vk::NumpadMinus},
    {Qt::Key_Asterisk, vk::NumpadMultiply},
    {Qt::Key_Slash, vk::NumpadDivide},
    {Qt::Key_Period, vk::NumpadPoint},
    {Qt::Key_Comma, vk::NumpadPoint},
    {Qt::Key_Enter, vk::Enter},
};

// Returns the code of the first row that matches. 0 can stand for "not found" because no row of
// either table holds the code 0.
int lookup(const KeyMap* begin, const KeyMap* end, int qt_key) {
    for (const KeyMap* m = begin; m != end; ++m)
        if (m->qt_key == qt_key) return m->code;
    return 0;
}

} // namespace

KeyPress key_press_from_qt(int qt_key, Qt::KeyboardModifiers modifiers) {
    KeyPress k;
    if (modifiers & Qt::ShiftModifier) k.shift |= vk::ShiftMask;
    if (modifiers & Qt::ControlModifier) k.shift |= vk::CtrlMask;
    if (modifiers & Qt::AltModifier) k.shift |= vk::AltMask;

    const bool keypad = modifiers & Qt::KeypadModifier;
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) {
        // The same digit has two codes: 7 gives 55 on the main keyboard and 103 on the keypad.
        const int n = qt_key - Qt::Key_0;
        k.key_code = keypad ? vk::numpad(n) : vk::digit(n);
    } else if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) {
        k.key_code = vk::LetterA + (qt_key - Qt::Key_A);
    } else if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12) {
        k.key_code = vk::F1 + (qt_key - Qt::Key_F1);
    } else {
        // Slash gives 111 with the keypad flag and 191 without it.
        if (keypad) k.key_code = lookup(std::begin(kKeypadKeys), std::end(kKeypadKeys), qt_key);
        // Home or Left pressed with the keypad flag has no row in the keypad table and gets its
        // code here.
        if (!k.key_code) k.key_code = lookup(std::begin(kPlainKeys), std::end(kPlainKeys), qt_key);
    }
    return k;
}

} // namespace qurel::core
