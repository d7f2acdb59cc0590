#include "tools/channeltools/easy_fill.h"

#include "core/freq_check.h"
#include "core/freq_format.h"
#include "core/lenient_number.h"
#include "core/program_state.h"
#include "document/document.h"
#include "grid/cell_change.h"
#include "grid/grid_access.h"
#include "model/model_state.h"
#include "model/tone_tables.h"
#include "tools/channeltools/channel_numbers.h"

#include <algorithm>
#include <list>
#include <utility>

namespace qurel::tools {

const QString kNoStartFrequency =
    QStringLiteral("The start frequency is empty or not usable: no frequencies were filled.");

namespace {

constexpr double kUnitsPerMhz = 100000; // the fill counts in units of 10 Hz
constexpr double kUnitsPerKhz = 100;
constexpr double kMaxStepKhz = 100000;
constexpr double kAirbandStep = 833;                   // 8.33 kHz as typed
constexpr double kAirbandStepExact = 833.333333333333; // a third of 25 kHz
constexpr int kFreqColumn = 1;
constexpr int kTagColumn = 2;
constexpr int kTagDigitsFreq = 9; // "0146.52500 MHz"
constexpr int kPointPos = 5;
constexpr int kSeriesDigitsAllDigits = 6;
constexpr int kWholeRange = 9999; // the to text of a stop-ended run on the shown bank

// How a model writes the mode that goes with a tone.
struct ToneModes {
    const char* column = nullptr; // the column of the tone mode; none: no mode is written
    const char* ctcss = "CTCSS";
    const char* dcs = "DCS";
    bool needs_flags = true;      // only when the model's mode list offers the word
    bool on_auto = true;          // also with "Auto Increase"
    bool auto_needs_flags = true; // the same test with "Auto Increase"
};

// The model differences of the fill.
struct FillRules {
    int model = -1; // -1: every model without a row of its own
    int freq_digits = 9;
    double min_step = 5;          // kHz
    double tag_divisor = 0;       // frequency tag: fill units / divisor, or 0 for "0146.52500 MHz"
    bool shown_bank = false;      // frequency, mode and lock-out passes on the bank shown
    bool stop_ends_range = false; // "Stop:" opens the range to the end of that bank
    const char* lock_column = "LockOut";
    ToneModes tones;
    bool dcs_next_column = false; // with "Auto Increase" DCS codes go right of the tone column
};

constexpr ToneModes kNoToneModes{nullptr, "CTCSS", "DCS", true, true, true};
constexpr ToneModes kModeColumn{"Mode", "CTCSS", "DCS", true, true, true};
constexpr ToneModes kSqMode{"SQ Mode", "CTCSS", "DCS", false, false, false};
constexpr ToneModes kIcomTone{"Tone", "TSQL", "DTCS", true, true, false};

// model, digits, min step, tag divisor, shown bank, stop ends range, lock column, tones,
// DCS right of the tone column
const FillRules kFillRules[] = {
    {100, 8, 5, 0, false, false, "LockOut", kNoToneModes, false},
    {245, 9, 5, 0, true, true, "Avoid", kSqMode, false},
    {1020, 9, 1, 10, false, false, "LockOut", kNoToneModes, false},
    {1005, 9, 5, 1000, false, false, "LockOut", kIcomTone, true},
    {1006, 9, 5, 1000, false, false, "LockOut", kIcomTone, true},
    {300, 9, 5, 0, false, false, "LockOut", kModeColumn, false},
    {96, 9, 5, 0, false, false, "LockOut", kModeColumn, false},
    {-1, 9, 5, 0, false, false, "LockOut", kNoToneModes, false},
};

const FillRules& rules_of(int model) {
    for (const FillRules& r : kFillRules)
        if (r.model == model || r.model < 0) return r;
    return kFillRules[std::size(kFillRules) - 1];
}

const char* const kSwitchColumns[kFillSwitches] = {"Attenuator", "RF Amplifier", "Delay", nullptr};

int whole(const QString& text) { return to_int32(leading_number(text)).value_or(0); }

// Writes the cells of one fill: keeps every bank grid's drawing off until the fill ends, so
// that each grid's views hear of the fill once, and counts the cells that changed.
class FillWriter {
public:
    FillWriter(Document& doc, const FillRules& rules) : doc_(doc), rules_(rules) {
        for (int b = 0; b < doc.bank_grid_count(); ++b)
            if (Grid* g = doc.convgrid(b)) redraw_off_.emplace_back(*g);
        first_ = doc.convgrid(0);
    }

    int column(const QString& caption) const {
        return first_ && !caption.isEmpty() ? caption_column(*first_, caption) : -1;
    }

    // Writes a cell of the channel at a position: across all banks, or on the bank shown.
    void put(int position, bool on_shown_bank, int col, const QString& text) {
        if (col < 0) return;
        Grid* grid = nullptr;
        int row = position;
        if (on_shown_bank && rules_.shown_bank) {
            grid = doc_.convgrid(state().cur_freq_bank);
        } else if (const auto spot = spot_of_position(position)) {
            grid = doc_.convgrid(spot->bank);
            row = spot->row;
        }
        if (!grid || row < 1 || row >= grid->rows()) return;
        if (write_changed_cell(*grid, row, col, text)) ++changed_;
    }

    int changed() const { return changed_; }

private:
    Document& doc_;
    const FillRules& rules_;
    std::list<RedrawOff> redraw_off_;
    Grid* first_ = nullptr;
    int changed_ = 0;
};

// The range, start, stop and step texts as the fill corrects them.
void correct_form(EasyFillForm& f, const FillRules& rules) {
    const ProgramState& s = state();
    if (leading_number(f.to) < leading_number(f.from)) std::swap(f.from, f.to);
    if (leading_number(f.from) < s.chan_base) f.from = QString::number(s.chan_base);
    if (leading_number(f.to) > last_channel_number()) f.to = QString::number(last_channel_number());
    if (rules.stop_ends_range && f.stop_on) f.to = QString::number(kWholeRange);
    f.start = check_freq(f.start);
    if (leading_number(f.stop) > 0)
        f.stop = check_freq(f.stop);
    else
        f.stop_on = false;
    if (leading_number(f.step) > kMaxStepKhz) f.step = written_as_text(kMaxStepKhz);
    if (leading_number(f.step) < rules.min_step) f.step = written_as_text(rules.min_step);
}

QString frequency_tag(double units, const FillRules& rules) {
    if (rules.tag_divisor > 0) return written_as_text(units / rules.tag_divisor);
    QString text = written_as_text(units / kUnitsPerMhz);
    return format_freq(text, kTagDigitsFreq, kPointPos) + QStringLiteral(" MHz");
}

void frequency_pass(FillWriter& w, EasyFillForm& f, const FillRules& rules, int first, int last) {
    double fill_freq = leading_number(f.start) * kUnitsPerMhz;
    double fill_step = leading_number(f.step) * kUnitsPerKhz;
    if (fill_step == kAirbandStep) fill_step = kAirbandStepExact;
    const double stop_mhz = leading_number(f.stop);
    for (int p = first; p <= last; ++p) {
        // Kept as a text of 15 digits, a run of thirds of 25 kHz lands on its channels.
        const double mhz = settle_decimal(fill_freq / kUnitsPerMhz);
        if (f.stop_on && mhz > stop_mhz) break;
        QString text = written_as_text(mhz);
        w.put(p, true, kFreqColumn, format_freq(text, qint16(rules.freq_digits), kPointPos));
        if (f.freq_as_tag) {
            f.tag_on = false;
            w.put(p, false, kTagColumn, frequency_tag(fill_freq, rules));
        }
        fill_freq += fill_step;
    }
}

void tag_pass(FillWriter& w, const EasyFillForm& f, int first, int last) {
    for (int p = first; p <= last; ++p)
        w.put(p, false, kTagColumn,
              f.series ? series_tag(f.tag, p - first) : f.tag.left(state().alpha_len));
}

// The mode word of a tone at list position i, or nothing.
const char* tone_mode(const ToneModes& m, int i, bool needs_flags) {
    const ProgramState& s = state();
    if (i >= 0 && i < kToneListCtcss && (!needs_flags || s.mode_ctcss)) return m.ctcss;
    if (i >= kToneListCtcss && (!needs_flags || s.mode_dcs)) return m.dcs;
    return nullptr;
}

void tone_pass(FillWriter& w, const EasyFillForm& f, const FillRules& rules, int first, int last) {
    const int tone_col = w.column(model_state().tone_caption);
    const int mode_col = w.column(QStringLiteral("Mode"));
    const int words_col =
        rules.tones.column ? w.column(QString::fromLatin1(rules.tones.column)) : -1;
    if (tone_col < 0) return;
    const QStringList tones = tone_list();
    for (int p = first; p <= last; ++p) {
        if (!f.auto_increase) {
            if (f.tone_index < 0 || f.tone_index >= tones.size()) return;
            w.put(p, false, tone_col, tones[f.tone_index]);
            if (const char* word = tone_mode(rules.tones, f.tone_index, rules.tones.needs_flags))
                w.put(p, false, words_col, QString::fromLatin1(word));
            continue;
        }
        if (mode_col < 0) return;
        // Past the last tone the list has nothing more to give: the channel keeps its cell.
        const int i = f.tone_index + (p - first);
        if (i < 0 || i >= tones.size()) continue;
        const bool dcs = i >= kToneListCtcss;
        w.put(p, false, rules.dcs_next_column && dcs ? tone_col + 1 : tone_col, tones[i]);
        if (!rules.tones.on_auto) continue;
        if (const char* word = tone_mode(rules.tones, i, rules.tones.auto_needs_flags))
            w.put(p, false, words_col, QString::fromLatin1(word));
    }
}

void value_pass(FillWriter& w, int col, const QString& value, bool on_shown, int first, int last) {
    if (col < 0) return;
    for (int p = first; p <= last; ++p)
        w.put(p, on_shown, col, value);
}

} // namespace

QStringList step_list() {
    static const QStringList common{"3.125", "5.0",  "6.25", "7.5",  "8.33", "10.0", "12.5",
                                    "15.0",  "20.0", "25.0", "30.0", "50.0", "100.0"};
    static const QStringList icom{"5.0",  "6.25", "8.33", "9.00", "10.0", "12.5",
                                  "15.0", "20.0", "25.0", "30.0", "50.0", "100.0"};
    const qint16 m = state().modelnumber;
    return m == 1005 || m == 1006 ? icom : common;
}

QStringList tone_list() {
    const ToneTables& t = tone_tables();
    QStringList out;
    for (int i = 1; i <= kToneListCtcss; ++i)
        out << t.ctcss_list[size_t(i)];
    for (int i = 1; i < kDcsEntries; ++i)
        out << t.dcs_list[size_t(i)];
    return out;
}

QString series_tag(const QString& tag, int distance) {
    QString t = tag;
    while (t.endsWith(u' '))
        t.chop(1);
    if (t.isEmpty() || !t.back().isDigit()) return tag.left(state().alpha_len);
    qsizetype digits = 0;
    while (digits < t.size() && t[t.size() - 1 - digits].isDigit())
        ++digits;
    if (digits == t.size()) digits = std::min<qsizetype>(digits, kSeriesDigitsAllDigits);
    const qint64 number = to_int32(leading_number(t.right(digits))).value_or(0);
    return t.left(t.size() - digits) + QString::number(number + distance);
}

EasyFillResult easy_fill(Document& doc, EasyFillForm& f) {
    const FillRules& rules = rules_of(state().modelnumber);
    correct_form(f, rules);
    EasyFillResult result;
    const int first = position_of_number(whole(f.from));
    const int last = position_of_number(whole(f.to));
    FillWriter w(doc, rules);
    if (f.freq_on) {
        if (f.start.isEmpty())
            result.notice = kNoStartFrequency;
        else
            frequency_pass(w, f, rules, first, last);
    }
    if (f.tag_on && !f.freq_as_tag) tag_pass(w, f, first, last);
    if (f.tone_on) tone_pass(w, f, rules, first, last);
    if (f.mode_on) value_pass(w, w.column(QStringLiteral("Mode")), f.mode_value, true, first, last);
    for (int k = 0; k < kFillSwitches; ++k) {
        if (!f.switch_on[size_t(k)]) continue;
        const QString& value = f.switch_value[size_t(k)];
        if (k != switch_lockout) {
            value_pass(w, w.column(QString::fromLatin1(kSwitchColumns[k])), value, false, first,
                       last);
            continue;
        }
        value_pass(w, w.column(QString::fromLatin1(rules.lock_column)), value, true, first, last);
        value_pass(w, w.column(QStringLiteral("Select")), value, false, first, last);
    }
    result.cells_changed = w.changed();
    return result;
}

} // namespace qurel::tools
