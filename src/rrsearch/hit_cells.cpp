/*
 * Turns the raw fields of a hit into cell text and decides whether it passes the subtone choice.
 * The filter compares whole texts, so the " PL" and " DPL" endings made here must match the tone
 * text of the hits.
 */
#include "rrsearch/hit_cells.h"

#include "core/lenient_number.h"
#include "model/tone_tables.h"
#include "webservice/lookup_tables.h"

namespace qurel::rrsearch {

QStringList subtone_entries(qint16 model) {
    const ToneTables& t = tone_tables(model);
    QStringList entries{QStringLiteral("None")};
    // Entry 0 of the tone table is skipped, and kCtcssEntries bounds the index even if the count
    // is larger.
    for (int i = 1; i <= t.ctcss_count && i < kCtcssEntries; ++i)
        entries << t.ctcss_list[std::size_t(i)] + QStringLiteral(" PL");
    for (std::size_t i = 1; i < t.dcs_list.size(); ++i)
        if (!t.dcs_list[i].isEmpty()) entries << t.dcs_list[i] + QStringLiteral(" DPL");
    return entries;
}

bool tone_passes(int choice_index, const QString& choice_text, const QString& hit_tone) {
    return choice_index < 1 || hit_tone == choice_text;
}

QString freq_cell(double mhz) { return written_as_text(mhz); }

QString mode_cell(const QString& mode) {
    const std::optional<double> n = convert_number(mode);
    const std::optional<qint32> id = n ? to_int32(*n) : std::nullopt;
    return id ? mode_name(*id) : QString();
}

QString tag_cell(const RrSearchHit& hit) {
    // Both are checked because first() needs a non-empty list.
    if (hit.tag_count < 1 || hit.tags.isEmpty()) return QString();
    return service_tag_name(hit.tags.first().tagId);
}

} // namespace qurel::rrsearch
