// Key-press filters of text boxes: whether a box accepts a typed character code.
#pragma once

#include <QtGlobal>

namespace qurel::core {

// Each filter takes the typed character code (control keys 0-24 included) and returns
// true to accept it; a rejected key is swallowed by the caller.

// Name boxes: rejects Enter, 25-30, " , : = \ and 123 and above; sets data_modified on accept.
bool key_filter_name(int key);

// Numeric boxes: control keys 0-24 except Enter, and 0-9; sets data_modified on accept.
bool key_filter_digits(int key);

// Hexadecimal boxes: control keys 0-24 (Enter included), blank, 0-9, A-F and a-f.
bool key_filter_hex(int key);

// Frequency boxes: control keys 0-24 except Enter, "-", "." and 0-9.
bool key_filter_freq(int key);

// What the name and numeric filters accept, without marking the document: for checking
// pasted text, and for boxes whose typing changes no data until their dialog stores it.
bool name_key_accepted(int key);
bool digits_key_accepted(int key);

} // namespace qurel::core
