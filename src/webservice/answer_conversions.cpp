/*
 * Converts web-service values to and from text, and gathers import rows in one list for the whole
 * process: add_import_row() fills the same object that import_rows() hands out for reading or
 * changing.
 */
#include "webservice/answer_conversions.h"

#include "core/freq_format.h"
#include "core/lenient_number.h"

#include <limits>

namespace qurel::webservice {

namespace {

constexpr int kCenterWidth = 12;

// The number after the first `letter` of key, cutting key before the letter when asked.
void take_number(QString& key, QChar letter, qint16& target, bool cut) {
    const qsizetype pos = key.indexOf(letter);
    if (pos < 0) return;
    if (const auto n = to_int16(leading_number(QStringView(key).mid(pos + 1)))) target = *n;
    if (cut) key.truncate(pos);
}

QString without_commas(QString text) { return text.replace(u',', u'-'); }

} // namespace

double text_to_freq(const QString& text) { return leading_number(text); }

QString freq_to_text(double mhz) { return written_freq_to_text(written_as_text(mhz)); }

QString written_freq_to_text(QString written) { return format_freq(written, 8, 5); }

void parse_csd_key(const QString& key, qint16& c, qint16& s, qint16& d) {
    // The letters are taken from the right, each cut removing what was read: "c3s12d7" gives d = 7
    // and leaves "c3s12", then s = 12 and "c3", then c = 3. In "d7s3" the first cut removes the s
    // part too, so s stays unchanged.
    QString work = key;
    take_number(work, u'd', d, true);
    take_number(work, u's', s, true);
    take_number(work, u'c', c, false);
}

QString center_text12(const QString& text) {
    const qsizetype n = text.size();
    if (n >= kCenterWidth) return text;
    // The half is rounded down: 5 characters get 3 blanks on each side, 11 in all, and the last
    // step adds the twelfth.
    const qsizetype k = (kCenterWidth - n) / 2;
    QString out = QString(k, u' ') + text + QString(k, u' ');
    if (out.size() < kCenterWidth) out += u' ';
    return out;
}

ImportRows& import_rows() {
    static ImportRows rows;
    return rows;
}

bool add_import_row(qint32 a, const QString& b, const QString& c, const QString& d,
                    const QString& e, qint32 f) {
    ImportRows& list = import_rows();
    // Tested before the increment, which would not fit 16 bits. Code that empties the list must
    // reset rows and count together, or row n no longer sits at index n.
    if (list.count == std::numeric_limits<qint16>::max()) return false;
    ++list.count;
    ImportAnswerRow row;
    row.text_a = without_commas(d);
    row.text_b = without_commas(c);
    row.text_c = without_commas(b == u"*" || b == u"-" ? c : b);
    row.number_a = a;
    row.text_d = e;
    row.number_b = f;
    list.rows.append(row);
    return true;
}

} // namespace qurel::webservice
