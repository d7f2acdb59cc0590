/*
 * Writes ticked conventional rows into free rows of the host's channel grid, one grid row per
 * frequency. Each row gets its frequency, tag and scan list, then mode and tone if the tone text
 * yields them, and finally the channel defaults. Once no free row is found, the remaining ticked
 * frequencies are only collected for a single message. Striping, selection and the object count
 * follow after the loop.
 */
#include "rrimport/conv_builder_500.h"

#include "core/lenient_number.h"
#include "core/program_state.h"
#include "core/services.h"
#include "grid/grid.h"
#include "grid/grid_presentation.h"
#include "grid/row_defaults.h"
#include "rrimport/alpha_tag.h"
#include "rrimport/free_row.h"
#include "rrimport/import_host.h"
#include "rrimport/import_text.h"
#include "rrimport/scan_list_500.h"
#include "rrimport/trunk_builder_500.h"

namespace qurel::rrimport {

namespace {

// Channel-grid columns the builder writes.
enum ChannelCell {
    chc_frequency = 1,
    chc_tag = 2,
    chc_scan_list = 3,
    chc_mode = 4,
    chc_tone = 5
};

// Markers of the tone text, tested in order; a later match wins.
struct ToneMarker {
    const char* marker;
    const char* mode;
};
constexpr ToneMarker kToneMarkers[] = {
    {"CSQ", "SEARCH"},
    {" PL", "CTCSS"},
    {" DPL", "DCS"},
    {" NAC", "P25"},
};
constexpr char16_t kToneFirst = u'.'; // the characters a tone keeps: "." to "F"
constexpr char16_t kToneLast = u'F';

// The tag: the short tag when wanted and present, else the description without blanks
// when it is long and that is asked.
QString channel_tag(const ImportListRow& row, const ImportInput& in) {
    QString description = row.cell(conv_description);
    if (in.remove_spaces && description.size() > kTag500) description.remove(u' ');
    TagOptions options;
    options.short_tag = in.short_tag;
    options.upper_case = in.upper_case;
    return import_text(alpha_tag(row.cell(conv_alpha_tag), description, options, kTag500));
}

} // namespace

// Reads the mode from the untouched text and the tone from a copy, so "103.5 PL" gives "CTCSS" and
// "103.5".
ModeTone mode_and_tone(const QString& subtone) {
    ModeTone out;
    for (const ToneMarker& m : kToneMarkers)
        if (subtone.contains(QLatin1String(m.marker))) out.mode = QString::fromLatin1(m.mode);
    QString tone = subtone;
    // Must run before the character filter, which keeps "A" to "F": "023 DPL" would otherwise end
    // as "023D", and "293 NAC" as "293AC".
    for (const char* marker : {" PL", " DPL", " NAC"})
        tone.remove(QLatin1String(marker));
    tone.removeIf([](QChar c) { return c < kToneFirst || c > kToneLast; });
    if (leading_number(tone) != 0) out.tone = tone;
    return out;
}

void maak_detemp500(ImportHost& host, const ImportInput& in, const GroupTable& groups,
                    Prompter& prompter) {
    // The scan list choice is checked only when the host is available, and before any row is
    // written.
    if (!host_available(host, prompter) || !scan_list_chosen(in, prompter)) return;
    Grid* grid = host.grid1();
    if (!grid) return;
    QStringList dropped;
    {
        // Lives until the closing brace of this block, so it covers the row writes but not the
        // striping and selection after it.
        RedrawOff quiet(*grid);
        for (const ImportListRow& row : in.list(ImportListId::ConvFreqs)) {
            if (!row.checked) continue;
            const QString frequency = import_text(row.cell(conv_freq));
            // After the first failure no more rows are requested, so the imported frequencies are
            // an unbroken first part of the ticked ones.
            const int r = dropped.isEmpty() ? take_free_row(*grid, state().grid_row_limit) : -1;
            if (r < 0) {
                dropped << frequency;
                continue;
            }
            grid->set_text(r, chc_frequency, frequency);
            grid->set_text(r, chc_tag, channel_tag(row, in));
            grid->set_text(r, chc_scan_list,
                           scan_list_cell(host, in, groups.name, row.cell(conv_group)));
            const ModeTone mt = mode_and_tone(row.cell(conv_tone));
            // Mode and tone are written as a pair: a number without a marker, or a marker without
            // a number, leaves both cells alone. "SEARCH" is the exception, as it needs no tone.
            if ((!mt.tone.isEmpty() && !mt.mode.isEmpty()) || mt.mode == u"SEARCH") {
                grid->set_text(r, chc_mode, mt.mode);
                grid->set_text(r, chc_tone, mt.tone);
            }
            // Comes last for the row, when the imported cells are already in place.
            g_fill_defaults(grid, DefaultsChannel, r);
        }
    }
    g_stripe_rows(grid, 0);
    g_first_gol(grid, 1, 0);
    host.count_objects();
    if (!dropped.isEmpty())
        prompter.message(QString::fromLatin1(kFrequenciesDropped) +
                         dropped.join(QStringLiteral(", ")));
}

} // namespace qurel::rrimport
