// Key codes of the grid quick keys, the list editor keys and the text-box key filters
// (Windows-style virtual-key codes with the modifier mask 1 Shift, 2 Ctrl, 4 Alt) and their
// mapping from Qt's key codes and modifiers.
#pragma once

#include <Qt>

namespace qurel::core {

namespace vk {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Digit0 = 48;  // main keyboard 0 to 9: 48 to 57
inline constexpr int LetterA = 65; // A to Z: 65 to 90, with or without Shift
inline constexpr int Numpad0 = 96; // keypad 0 to 9: 96 to 105
inline constexpr int NumpadMultiply = 106;
inline constexpr int NumpadPlus = 107;
inline constexpr int NumpadMinus = 109;
inline constexpr int NumpadPoint = 110;
inline constexpr int NumpadDivide = 111;
inline constexpr int F1 = 112; // F1 to F12: 112 to 123
inline constexpr int F2 = 113;
inline constexpr int PlusEquals = 187; // the main keyboard's "=" and "+" key
inline constexpr int Comma = 188;
inline constexpr int Minus = 189; // the main keyboard's "-" and "_" key
inline constexpr int Period = 190;
inline constexpr int Slash = 191;

inline constexpr int ShiftMask = 1;
inline constexpr int CtrlMask = 2;
inline constexpr int AltMask = 4;

constexpr int digit(int n) { return Digit0 + n; }
constexpr int numpad(int n) { return Numpad0 + n; }
constexpr int letter(char c) { return int(c); } // 'A' to 'Z'
} // namespace vk

// A key press as the quick keys take it; key_code 0 for a key they do not know.
struct KeyPress {
    int key_code = 0;
    int shift = 0;
    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

// Maps a Qt key event's key() and modifiers() to the code and mask: letters by their
// capital, shifted digits of a US keyboard back to the digit, keypad keys by the keypad flag.
KeyPress key_press_from_qt(int qt_key, Qt::KeyboardModifiers modifiers);

} // namespace qurel::core
