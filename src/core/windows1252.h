// Windows-1252, the code page of the program's text files: its one table of characters and
// the routines that turn text into its bytes and back.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

namespace qurel::core {

// The code of a character in the code page (0-255), or -1 when the code page has no such
// character. The five codes the code page leaves unused (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand
// for the C1 control of the same number, both ways; the other C1 controls have no code.
int cp1252_code(QChar c);

// How much of a text one "?" stands for where the code page lacks a character: a character
// (a surrogate pair gives one "?", as does a unit of a pair whose other half is missing), or
// a UTF-16 unit (a pair gives two).
enum class Unencodable {
    PerCharacter,
    PerUnit,
};

// The text as bytes of the code page; what it lacks becomes "?" and sets *lossy when given.
// One pass, whatever the text holds.
QByteArray to_windows1252(const QString& text, bool* lossy = nullptr,
                          Unencodable per = Unencodable::PerCharacter);

// The bytes as characters: every byte has one.
QString from_windows1252(const QByteArray& bytes);

} // namespace qurel::core
