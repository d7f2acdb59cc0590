// The ways a text can hold a character at a position: as written, as a character or entity
// reference, percent-encoded (each escaped once or more), a "+" as a blank; and where markup
// that a reader leaves out of the text ends.
#pragma once

#include "core/namespaces.h"

#include <QStringView>
#include <QVarLengthArray>
#include <optional>

namespace qurel::webservice {

// One way to read the text at a position: the character (case-folded) and where it ends.
struct Reading {
    char32_t c;
    qsizetype end;
};
using Readings = QVarLengthArray<Reading, 8>;

class TextReader {
public:
    explicit TextReader(QStringView text) : text_(text) {}

    // Appends every reading of the text at `at`: the character as written; "&" followed by
    // "amp;" (or "&" as a character reference) any number of times and one of XML's five
    // entity names or a decimal or hexadecimal character reference; "%" followed by "25" any
    // number of times and the bytes of a UTF-8 character, each byte so encoded; "+" as a blank.
    // Names and digits in any case.
    void read(qsizetype at, Readings& out) const;

    // Where markup starting at `at` ends: a tag, a comment, a processing instruction, or the
    // start or end of a CDATA section. -1 when none starts there. Called for rising positions,
    // the searches for ends take linear time over the whole text.
    qsizetype markup_end(qsizetype at);

private:
    // Where the first `what` at or after `from` starts; -1 when none. The last answer is kept.
    struct Search {
        qsizetype from = -1;
        qsizetype found = -1;
    };
    qsizetype find(qsizetype from, QLatin1StringView what, Search& memo) const;
    bool ascii_at(qsizetype at, const char* what) const;
    int hex_at(qsizetype at) const;
    void read_references(qsizetype at, Readings& out) const;
    // The character a decimal or hexadecimal reference after its "&" stands for.
    std::optional<Reading> read_number(qsizetype at) const;
    void read_percent(qsizetype at, Readings& out) const;
    qsizetype tag_end(qsizetype at) const;

    QStringView text_;
    Search comment_end_;
    Search instruction_end_;
};

} // namespace qurel::webservice
