/*
 * Classifies squelch texts and looks up their codes in the tables of the current model. The
 * functions open to callers trim the text first and treat an empty one as no tone. Apart from
 * check_nac they read state().modelnumber on each call, so the same text can give another answer
 * once the model changes.
 */
#include "model/tone_checks.h"

#include "core/lenient_number.h"
#include "core/program_state.h"
#include "core/text_clean.h"
#include "core/blank_trim.h"
#include "model/tone_tables.h"

#include <cmath>

namespace qurel::model {

namespace {

constexpr int kFirstRadioCode = 6;
constexpr int kLastRadioCode = 55;
constexpr int kSmallNumberModel = 396;
constexpr int kSmallNumberLast = 15;
constexpr double kHighestNac = 4096;
// The radio code table of model 8200 writes a few tones a little differently from the
// tone list ("233.7" for 233.6); a tone this close to a table entry takes that code.
constexpr double kToneTolerance = 0.25;

const QString kSearch = QStringLiteral("Search");

double hex_value(const QString& text) {
    return leading_number(QLatin1String("&H") + keep_hex(text));
}

bool is_nac_value(const QString& text) {
    const double v = hex_value(text);
    return v >= 0 && v <= kHighestNac;
}

// Two upper-case hexadecimal digits, padded with a zero: position 10 gives "0A", position 31 gives
// "1F".
QString radio_code(int position) {
    return QString::number(position, 16).toUpper().rightJustified(2, u'0');
}

QString ctcss_code_8200(const QString& tone, const ToneTables& t) {
    for (int i = kFirstRadioCode; i <= kLastRadioCode; ++i)
        if (t.ctcss_codes[size_t(i)] == tone) return radio_code(i);
    // With no exact text match, the numbers are compared: "233.6" lies 0.1 from the entry "233.7"
    // at position 31 and so gives "1F". Table tones are more than 2 apart, so at most one entry
    // can fall within the tolerance.
    const auto wanted = convert_number(tone);
    if (wanted)
        for (int i = kFirstRadioCode; i <= kLastRadioCode; ++i) {
            const auto have = convert_number(t.ctcss_codes[size_t(i)]);
            if (have && std::abs(*have - *wanted) < kToneTolerance) return radio_code(i);
        }
    return QStringLiteral("00");
}

} // namespace

// The order of the tests settles texts that fit several kinds. On model 396 "23" is too large for
// a small number and goes on to the DCS test, which compares values and so accepts it for "023".
// The access code test comes last because plain digits are also hexadecimal: "293" is no DCS code
// and ends up as ToneNac.
qint16 tone_kind(const QString& text) {
    const QString t = trim_blanks(text);
    if (t.isEmpty()) return ToneNone;
    if (t == kSearch) return ToneCtcss;
    const qint16 model = state().modelnumber;
    if (model == kSmallNumberModel)
        for (int n = 0; n <= kSmallNumberLast; ++n)
            if (t == QString::number(n)) return ToneSmall;
    const ToneTables& tables = tone_tables(model);
    for (int i = 1; i <= tables.ctcss_count && i < kCtcssEntries; ++i)
        if (tables.ctcss_list[size_t(i)] == t) return ToneCtcss;
    const double value = leading_number(t);
    for (int i = 1; i < kDcsEntries; ++i) {
        const QString& code = tables.dcs_list[size_t(i)];
        if (!code.isEmpty() && leading_number(code) == value) return ToneDcs;
    }
    if (!t.contains(u'.') && is_nac_value(t)) return ToneNac;
    return ToneNone;
}

QString ctcss_code(const QString& text) {
    const QString t = trim_blanks(text);
    if (t.isEmpty()) return QStringLiteral("0");
    const qint16 model = state().modelnumber;
    const ToneTables& tables = tone_tables(model);
    if (model == 8200) return ctcss_code_8200(t, tables);
    for (int i = 1; i <= tables.ctcss_count && i < kCtcssEntries; ++i)
        if (tables.ctcss_list[size_t(i)] == t) return QString::number(i);
    return QStringLiteral("0");
}

int dcs_code(const QString& text) {
    const QString t = trim_blanks(text);
    if (t.isEmpty()) return 0;
    const ToneTables& tables = tone_tables();
    // Compared as text, unlike in tone_kind: "23" counts as DCS there but yields 0 here.
    for (int i = 1; i < kDcsEntries; ++i)
        if (tables.dcs_list[size_t(i)] == t) return i;
    return 0;
}

bool check_nac(const QString& text) {
    const QString t = trim_blanks(text);
    if (t.isEmpty()) return false;
    return t == kSearch || is_nac_value(t);
}

} // namespace qurel::model
