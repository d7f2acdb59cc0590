/*
 * Turns the loaded system record into the texts of the trunk information panel. fill_trunk_info
 * makes the whole pass: it resolves the type, flavor and voice numbers to names, builds the
 * fleet-map text and sizes, and then copies the band plan. The band mark comes last because it is
 * read from the first panel row.
 */
#include "rrimport/trunk_info.h"

#include "core/lenient_number.h"
#include "rrimport/import_handlers.h"
#include "webservice/lookup_tables.h"
#include "webservice/rr_lookups.h"
#include "webservice/rr_trs_system.h"

namespace qurel::rrimport {

namespace {

// The description of the voice entry of the system's type and voice id, or "".
QString voice_name(qint32 type, qint32 voice) {
    // Both the stated count and the real list size bound the loop, so a count larger than the list
    // can't run past its end.
    const RrLookupList& l = rr_lookups().of(LookupKind::TrsVoice);
    const qsizetype n = std::min<qsizetype>(l.count, l.entries.size());
    for (qsizetype i = 0; i < n; ++i)
        if (l.entries[i].sub_id == voice && l.entries[i].id == type) return l.entries[i].descr;
    return QString();
}

QString flavor_name(qint32 flavor) {
    const auto& names = rr_tables().rr_flavor_names;
    return flavor >= 0 && flavor < qint32(names.size()) ? names[std::size_t(flavor)] : QString();
}

} // namespace

void TrunkInfoPanel::clear_values() {
    // Stops at Wacn (9), so the position labels 10 and 11 and the flavor number at 16 keep their
    // texts.
    for (int i = 0; i <= int(PanelLabel::Wacn); ++i)
        values[std::size_t(i)].clear();
}

QString fleetmap_text(bool has_fleetmap, const std::array<QString, 8>& codes) {
    if (!has_fleetmap) return QLatin1String(kNoFleetmapText);
    QStringList parts;
    // An empty code still takes its place as a blank, so the position of each block in the text is
    // kept.
    for (const QString& c : codes)
        parts << (c.isEmpty() ? QStringLiteral(" ") : c);
    return parts.join(u'-');
}

QString band_mark_for(const QString& base) {
    const double v = leading_number(base);
    // The higher limit is tested first, since 453 would also pass the 136 test. 155.5 gives VHF,
    // and 851 still gives UHF.
    if (v >= kUhfFrom) return QStringLiteral("UHF");
    if (v >= kVhfFrom) return QStringLiteral("VHF");
    return QString();
}

void fill_trunk_info(TrunkInfoPanel& p) {
    const RrSystemRecord& s = rr_trs_system().system;
    p.value(PanelLabel::Type) = trunk_type_name(s.sType);
    p.value(PanelLabel::Flavor) = flavor_name(s.sFlavor);
    p.flavor_tip = p.value(PanelLabel::Flavor);
    p.value(PanelLabel::Voice) = voice_name(s.sType, s.sVoice);
    p.value(PanelLabel::FlavorNumber) = QString::number(s.sFlavor);
    const bool has_fleetmap = s.hasFleetmap != 0;
    p.value(PanelLabel::Fleetmap) = fleetmap_text(has_fleetmap, s.fleetmap);
    for (std::size_t k = 0; k < p.fleet_sizes.size(); ++k)
        p.fleet_sizes[k] = has_fleetmap ? lookup_fm(s.fleetmap[k]) : QString();
    // Blanked first, so a one-row plan doesn't leave rows two and three of the previous system on
    // the panel.
    p.band_labels.fill(BandRow{});
    p.value(PanelLabel::Updated) = s.lastUpdated;
    p.value(PanelLabel::Sites).clear();
    p.value(PanelLabel::Groups).clear();
    // Only the first system id is shown; without one the three labels become empty.
    const bool has_sysid = s.sysidCount > 0 && !s.sysid.isEmpty();
    const RrTextTriple first_id = has_sysid ? s.sysid[0] : RrTextTriple{};
    p.value(PanelLabel::SystemId) = first_id.first;
    p.value(PanelLabel::Ct) = first_id.second;
    p.value(PanelLabel::Wacn) = first_id.third;
    p.value(PanelLabel::Latitude) = written_as_text(s.lat);
    p.value(PanelLabel::Longitude) = written_as_text(s.lon);

    p.band_plan.clear();
    p.band_mark.clear();
    const qsizetype n = std::min<qsizetype>(s.bandplanCount, s.bandplan.size());
    for (qsizetype i = 0; i < n; ++i) {
        // base, spacing, offset in the record; base, offset, step on the panel
        const RrTextTriple& b = s.bandplan[i];
        const BandRow row{b.first, b.third, b.second};
        p.band_plan << row;
        if (i < kPanelBandRows) p.band_labels[std::size_t(i)] = row;
    }
    if (n > 0) p.band_mark = band_mark_for(p.band_labels[0].base);
}

} // namespace qurel::rrimport
