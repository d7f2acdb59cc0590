// Conversions of web-service values: frequency texts and numbers, the keys of the import
// tree, short centred texts, and the import row list.
#pragma once

#include "core/namespaces.h"

#include <QList>
#include <QString>

namespace qurel::webservice {

// The frequency in MHz at the start of text: "." is the decimal point whatever the user's
// locale, blanks are skipped, reading stops at the first character that cannot continue the
// number; a text without a number gives 0.
double text_to_freq(const QString& text);

// The frequency as text with a point, eight digits and the point fifth ("0154.4300").
QString freq_to_text(double mhz);
// The same from the frequency's written_as_text, where the caller has it already.
QString written_freq_to_text(QString written);

// Reads the numbers after "c", "s" and "d" of a key such as "c3s12d7"; a letter that is
// missing leaves its argument unchanged. Numbers are rounded half to even into 16 bits; a
// number that does not fit leaves its argument unchanged.
void parse_csd_key(const QString& key, qint16& c, qint16& s, qint16& d);

// A text shorter than 12 characters centred in 12 (the odd blank on the right); longer texts
// unchanged.
QString center_text12(const QString& text);

struct ImportAnswerRow {
    QString text_a;
    QString text_b;
    QString text_c;
    qint32 number_a = 0;
    QString text_d;
    qint32 number_b = 0;
};

// The rows the import command collects: entries 1 to count, entry 0 empty.
struct ImportRows {
    QList<ImportAnswerRow> rows{ImportAnswerRow{}};
    qint16 count = 0;
};

ImportRows& import_rows();

// Appends a row: text_a = d, text_b = c, text_c = b (c when b is "*" or "-"), each with ","
// made "-"; number_a = a, text_d = e, number_b = f. False when the list is full (32767 rows).
bool add_import_row(qint32 a, const QString& b, const QString& c, const QString& d,
                    const QString& e, qint32 f);

} // namespace qurel::webservice
