/*
 * Writes channels and talkgroup slots as text lines whose fields each begin with ";". Both
 * builders start from a list of fixed length and fill it by number, so an entry's index is its
 * channel or slot number and entries not reached stay empty. Columns are looked up once, in bank
 * 0's grid, and the same positions are then read in every bank, so the banks must share one column
 * layout. The small helpers each turn one cell into one field, and a column that bank 0 lacks
 * leaves its field out of the whole list.
 */
#include "image/uni_lines.h"

#include "core/freq_format.h"
#include "core/lenient_number.h"
#include "core/program_state.h"
#include "core/text_clean.h"
#include "document/document.h"
#include "grid/grid.h"
#include "grid/grid_access.h"
#include "image/gre100_encode_channel.h"
#include "model/model_state.h"
#include "model/tone_checks.h"

#include <algorithm>

namespace qurel::image {

namespace {

constexpr qint16 kModel135 = 135;
constexpr qint16 kModel137 = 137;
constexpr qint16 kModel160 = 160;
constexpr int kSearchToneCode = 238;
constexpr int kDcsCodeOffset = 50;
constexpr int kTrunkTypeCleaned = 3;
constexpr int kSlotsPerBank = 100; // talkgroup slot numbering: bank = n / 100
constexpr int kSlotsPerSubBank = 10;

// A cell text as a field of the line: ";" becomes "_" and control codes go.
QString field_text(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        if (ch == u';')
            out += u'_';
        else if (ch.unicode() >= 32)
            out += ch;
    }
    return out;
}

// The width is a minimum: 7 at width 3 gives "007", but 1000 stays "1000" because rightJustified
// does not cut.
QString padded(int number, int width) {
    return QString::number(number).rightJustified(width, u'0');
}

// A column of bank 0's grid; 0 when it is absent (absent columns write no field).
int column(const Grid* grid, const QString& caption) {
    if (!grid || caption.isEmpty()) return 0;
    return std::max(0, caption_column(*grid, caption));
}

// The comparison is exact, including case, so "edacs" or an empty cell falls through to ";HN".
QString mode_field(const QString& mode) {
    if (mode == u"Motorola" || mode == u"MOT") return QStringLiteral(";HM");
    if (mode == u"Edacs" || mode == u"EDACS") return QStringLiteral(";HE");
    if (mode == u"LTR") return QStringLiteral(";HL");
    return QStringLiteral(";HN");
}

// The order of tests decides the kind: empty, then the word "Search", then a text with a dot as
// CTCSS, and anything left as DCS. A DCS code of 1 is written as ";Q51". A text for which dcs_code
// gives 0 or less ends as ";Q0", the same as no tone.
QString tone_field(const QString& tone) {
    if (tone.isEmpty()) return QStringLiteral(";Q0");
    if (tone == u"Search") return QStringLiteral(";Q") + QString::number(kSearchToneCode);
    if (tone.contains(u'.')) return QStringLiteral(";Q") + ctcss_code(tone);
    const int dcs = dcs_code(tone);
    return QStringLiteral(";Q") + QString::number(dcs > 0 ? dcs + kDcsCodeOffset : 0);
}

QString flag_field(const QString& cell, const char* on, const char* off) {
    return QString::fromLatin1(flag_is_on(cell) ? on : off);
}

// Emptiness is tested after cleaning, so a tag made up of control codes also gets the single blank
// that stands for an empty tag.
QString tag_field(const QString& tag) {
    const QString text = field_text(tag);
    return text.isEmpty() ? QStringLiteral(";T ") : QStringLiteral(";T") + text;
}

} // namespace

QStringList build_uni_chanlines(const Document& doc) {
    QStringList lines(kUniChanLines);
    const ProgramState& s = state();
    const ModelState& m = model_state();
    const Grid* first = doc.convgrid(0);
    const int car = column(first, QStringLiteral("Car#"));
    const int delay = column(first, QStringLiteral("Delay"));
    const int lockout = column(first, QStringLiteral("LockOut"));
    const int primary = column(first, QStringLiteral("Primary"));
    const int priority = column(first, QStringLiteral("Priority"));
    // Column 0 suppresses the tag field on model 135 even if its grid has such a column.
    const int alpha = s.modelnumber == kModel135 ? 0 : column(first, m.alpha_caption);
    const int mode = column(first, QStringLiteral("Mode"));
    const int tone = column(first, m.tone_caption);
    // Other models get no number or frequency, so their lines begin directly with the first field
    // found.
    const bool numbered =
        s.modelnumber == kModel135 || s.modelnumber == kModel137 || s.modelnumber == kModel160;
    const int digits = s.modelnumber == kModel137 ? 5 : 3;

    for (int bank = 0; bank < s.num_banks; ++bank) {
        const Grid* g = doc.convgrid(bank);
        if (!g) continue;
        for (int row = 1; row <= s.num_chan; ++row) {
            // Channels are numbered on across banks: with 50 per bank, row 3 of bank 2 is 2 x 50 +
            // 3 - 1 = 102.
            const int c = bank * s.num_chan + row - 1;
            // This leaves just the row loop. Later banks have still higher numbers and stop at
            // their first row.
            if (c >= kUniChanLines) break;
            const auto cell = [&](int col) { return g->text(row, col); };
            QString line;
            if (numbered) {
                // The frequency is read from column 1 directly, not through a caption lookup like
                // the other fields.
                QString freq = cell(1);
                line = QStringLiteral("C") + padded(c, digits) + QStringLiteral(";F") +
                       field_text(format_freq(freq, 8, 5));
            }
            if (car > 0) line += QStringLiteral(";c") + field_text(cell(car));
            if (mode > 0) line += mode_field(cell(mode));
            if (tone > 0) line += tone_field(cell(tone));
            if (delay > 0) line += flag_field(cell(delay), ";DS", ";DR");
            if (lockout > 0) line += flag_field(cell(lockout), ";LS", ";LR");
            // Unlike the other flags, this one is on just for the exact text "Yes" and does not go
            // through flag_is_on.
            if (primary > 0)
                line += cell(primary) == u"Yes" ? QStringLiteral(";pS") : QStringLiteral(";pR");
            if (priority > 0) line += flag_field(cell(priority), ";PS", ";PR");
            if (alpha > 0) line += tag_field(cell(alpha));
            lines[c] = line;
        }
    }
    return lines;
}

QStringList build_uni_idlines(const Document& doc) {
    QStringList lines(kUniIdLines);
    const ProgramState& s = state();
    const ModelState& m = model_state();
    const Grid* first = doc.trunkgrid(0);
    const int lockout = column(first, QStringLiteral("LockOut"));
    const int priority = column(first, QStringLiteral("Priority"));
    const int alpha = column(first, m.alpha_caption);

    const int slot_count = int(s.tg_groups) * int(s.tg_group_size) * int(s.num_banks);
    for (int n = 0; n < slot_count && n < kUniIdLines; ++n) {
        // Slot 234 is read from row 35 of bank 2 and its line starts "I023;R04". The sub-bank
        // number runs on across banks instead of restarting at 0 in each.
        const int bank = n / kSlotsPerBank;
        const int row = n % kSlotsPerBank + 1;
        const Grid* g = doc.trunkgrid(bank);
        // A bank without a grid gives an empty ID, so its slots still get their "I" and "R" part.
        QString id = g ? g->text(row, 1) : QString();
        // Cleaning happens before the test for an empty ID below, so an ID that cleans to nothing
        // is written as an empty slot.
        if (leading_number(doc.trunk_type.at(bank)) == kTrunkTypeCleaned)
            id = clean_tgid(id).remove(u'-');
        QString line = QStringLiteral("I") + padded(n / kSlotsPerSubBank, 3) +
                       QStringLiteral(";R") + padded(n % kSlotsPerSubBank, 2);
        if (!id.isEmpty() && g) {
            line += QStringLiteral(";E") + field_text(id);
            if (lockout > 0) line += flag_field(g->text(row, lockout), ";LS", ";LR");
            if (priority > 0) line += flag_field(g->text(row, priority), ";PS", ";PR");
            if (alpha > 0) line += tag_field(g->text(row, alpha));
        }
        lines[n] = line;
    }
    return lines;
}

void justify_tmpfile() {}
void convert_tmpfile() {}
void delete_tmp_entry() {}

} // namespace qurel::image
