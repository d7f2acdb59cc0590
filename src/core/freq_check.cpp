#include "core/freq_check.h"

#include "core/airband833.h"
#include "core/coverage.h"
#include "core/freq_format.h"
#include "core/program_state.h"
#include "core/raster_rules.h"
#include "core/services.h"
#include "core/text_clean.h"

#include <cmath>

namespace qurel::core {

namespace {

// Decimals of the final shape: 5 on the 10 Hz receivers, 6 on model 245, 4 elsewhere.
int shape_digits(qint16 model) {
    switch (model) {
    case 101:
    case 1030:
    case 5001:
    case 8200:
        return 9;
    case 245:
        return 10;
    default:
        return 8;
    }
}

bool shows_a_digit(const QString& text) {
    for (const QChar c : text)
        if (c >= u'1' && c <= u'9') return true;
    return false;
}

FreqCheck refuse() {
    beep();
    FreqCheck r;
    r.outcome = FreqCheck::Outcome::Refused;
    return r;
}

} // namespace

FreqCheck check_freq_detailed(QString& value) {
    ProgramState& s = state();
    FreqCheck r;
    if (!model_has_freq_rules(s.modelnumber)) {
        r.outcome = FreqCheck::Outcome::NoRules;
        return r;
    }

    value = keep_digits_dot(value);
    if (value.isEmpty()) return r;

    // Zero, and anything that is not a plain decimal number (a lone point, 1.2.3, 12:30), is
    // refused; so is a number too large to be read.
    const auto mhz_value = read_plain_number(value);
    if (!mhz_value || *mhz_value == 0 || !std::isfinite(*mhz_value * 10000)) return refuse();
    const double airband = *mhz_value * 10000;
    double working = settle_decimal(airband);

    if (s.modelnumber == 370 || (s.modelnumber == 100 && s.sub_model >= 1))
        s.options[10] = QStringLiteral("1");
    const AirbandName name = airband_channel_name(value, airband, working, s.modelnumber,
                                                  s.option(10) == QLatin1String("1"));
    working = name.working;

    const double before_limits = working;
    working = keep_in_coverage(working, s);
    r.moved_to_edge = working != before_limits;

    const quint32 tests = raster_tests(working) | (name.marked ? 0u : raster::kUnmarked);
    bool beeped = false;
    const double before_raster = working;
    working = apply_raster_rules(raster_rules_for(s.modelnumber, s.sub_model, s.band_split != 0),
                                 working, tests, beeped);
    r.moved_to_raster = working != before_raster;
    if (beeped) beep();

    r.text = shaped_mhz(working / 10000, shape_digits(s.modelnumber));
    // A value so small that its shape shows only zeros would store a zero frequency.
    if (!shows_a_digit(r.text)) return refuse();
    r.outcome = FreqCheck::Outcome::Accepted;
    return r;
}

QString check_freq(QString& value) { return check_freq_detailed(value).text; }

} // namespace qurel::core
