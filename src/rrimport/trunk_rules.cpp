/*
 * Holds the rules that turn the captions and band plans of a trunked system into the values the
 * builders write. system_kind picks a kind name, with which kind_record finds the matching texts.
 * For the band plan, choose_mcp decides on the source and mcp_record then produces the record from
 * it. The remaining functions format talkgroup ids, modes and fleet maps. The functions keep no
 * state between calls; only fleet_map changes its argument.
 */
#include "rrimport/trunk_rules.h"

#include "core/lenient_number.h"
#include "model/talkgroup_notation.h"
#include "rrimport/import_records.h"

#include <array>

namespace qurel::rrimport {

namespace {

// Each kind that system_kind can return has an entry here. A new kind needs one too, or
// kind_record finds nothing.
const std::array kKindRecords{
    KindRecord{"MOT 800/900", "Motorola", "Motorola", "1"},
    KindRecord{"MOT VHF/UHF", "Motorola", "Motorola", "1"},
    KindRecord{"EDACS STANDARD", "Edacs Narrow/Wide", "Edacs Narrow/Wide", "2"},
    KindRecord{"EDACS NARROW", "Edacs Narrow/Wide", "Edacs Narrow/Wide", "2"},
    KindRecord{"LTR", "LTR", "Motorola", "4"},
    KindRecord{"P25 AUTO", "P25 Standard", "P25 Standard", "5"},
    KindRecord{"MotoTRBO", "MotoTRBO", "DMR", "8"},
    KindRecord{"Nxdn", "Nxdn", "Nxdn", "10"},
};

// Kinds chosen by the type caption alone; later entries win, as does the flavor test.
struct TypeRule {
    // Must be in capitals, since it is compared with the upper-cased caption.
    const char* type;
    // Must be spelled exactly as in kKindRecords, including case.
    const char* kind;
};
const std::array kTypeRules{
    TypeRule{"LTR", "LTR"},
    TypeRule{"EDACS", "EDACS STANDARD"},
    TypeRule{"DMR", "MotoTRBO"},
    TypeRule{"NXDN", "Nxdn"},
};

const QString kMotorola800 = QStringLiteral("MOT 800/900");
const QString kMotorolaVhfUhf = QStringLiteral("MOT VHF/UHF");

std::optional<double> number_of(const QString& text) { return convert_number(text); }

} // namespace

SystemKind system_kind(const QString& type_caption, const QString& flavor_number,
                       const QString& band_caption) {
    const QString type = type_caption.toUpper();
    // An unknown or empty type caption stays with this Motorola default.
    SystemKind out{kMotorola800, true};
    for (const TypeRule& rule : kTypeRules) {
        if (type != QLatin1String(rule.type)) continue;
        out = {QString::fromLatin1(rule.kind), false};
    }
    const QString flavor = flavor_number.toUpper();
    // Flavors 10 and 11 override the EDACS STANDARD that the table has just set, so this test must
    // follow the loop.
    if (type == QLatin1String("EDACS") &&
        (flavor == QLatin1String("10") || flavor == QLatin1String("11")))
        out = {QStringLiteral("EDACS NARROW"), false};
    const bool motorola = out.kind == kMotorola800 || out.kind == kMotorolaVhfUhf;
    if (motorola && (band_caption == QLatin1String("VHF") || band_caption == QLatin1String("UHF")))
        out.kind = kMotorolaVhfUhf;
    // Comes last because this type matches no table rule and is still a Motorola kind up to here;
    // a VHF or UHF caption would otherwise decide its kind. The second member stays true, unlike
    // for the kinds from the table.
    if (type == QLatin1String("PROJECT 25")) out.kind = QStringLiteral("P25 AUTO");
    return out;
}

std::optional<KindRecord> kind_record(const QString& kind) {
    for (const KindRecord& record : kKindRecords)
        if (record.kind == kind) return record;
    return std::nullopt;
}

QString talkgroup_id(const QString& talkgroup, const QString& subfleet, const QString& type_caption,
                     const QString& flavor_number, bool afs) {
    // An empty or "0" talkgroup means that the id is held in the subfleet.
    QString id = (talkgroup.isEmpty() || talkgroup == QLatin1String("0")) ? subfleet : talkgroup;
    const QString type = type_caption.toUpper();
    // "12015" becomes "012015"; ids of other lengths are left alone.
    if (type == QLatin1String("LTR") && (id.size() == 4 || id.size() == 5))
        id = id.rightJustified(6, QLatin1Char('0'));
    // "12345" is padded to "012345" and becomes "01-2345". This runs after the LTR padding, so it
    // sees an id already brought to six characters.
    if (flavor_number == QLatin1String("36") && (id.size() == 5 || id.size() == 6)) {
        const QString padded = id.rightJustified(6, QLatin1Char('0'));
        id = padded.left(2) + QLatin1Char('-') + padded.mid(2);
    }
    if (type == QLatin1String("EDACS") && afs) {
        const std::optional<double> value = number_of(id);
        const std::optional<qint16> number = value ? to_int16(*value) : std::nullopt;
        // An id that gives no 16-bit number is returned unchanged instead of being converted.
        if (number) id = dec_to_afs(*number);
    }
    return id;
}

std::optional<QString> computed_mcp(const BandPlan& plan) {
    if (plan.isEmpty()) return std::nullopt;
    QString out = QStringLiteral("MCP,type");
    for (qsizetype j = 0; j < plan.size(); ++j) {
        // The segment after the last one starts at channel 760.
        const QString next_text = j + 1 < plan.size() ? plan[j + 1].offset : QStringLiteral("760");
        const std::optional<double> next = number_of(next_text);
        const std::optional<double> offset = number_of(plan[j].offset);
        const std::optional<double> spacing = number_of(plan[j].spacing);
        const std::optional<double> base = number_of(plan[j].base);
        // One unreadable number drops the whole record, so a plan is never written with segments
        // left out.
        if (!next || !offset || !spacing || !base) return std::nullopt;
        // The last channel of a segment is one below the start of the next. With base 851.0125,
        // spacing 25, offset 0 and next 760, that is 759 * 25 / 1000 + 851.0125 = 869.9875.
        const double upper = ((*next - 1) - *offset) * *spacing / 1000 + *base;
        for (const QString& field :
             {plan[j].base, written_as_text(upper), plan[j].spacing, plan[j].offset})
            out += QLatin1Char(',') + clean_field(field);
    }
    return out;
}

// site_row counts from 1, so 0 or less means no site. A site's own plan comes before the system's,
// and a rebanded system uses neither.
McpSource choose_mcp(int site_row, const BandPlan& site, const BandPlan& system, bool rebanded) {
    if (site_row >= 1 && !site.isEmpty() && !rebanded) return McpSource::Site;
    if (!rebanded && !system.isEmpty()) {
        // The bases are compared as text, so "851.0250" would not match; the order of the first
        // two entries matters too.
        const bool fixed = system.size() >= 2 && system[0].base == QLatin1String("851.025") &&
                           system[1].base == QLatin1String("851.0125");
        return fixed ? McpSource::Fixed : McpSource::System;
    }
    return rebanded ? McpSource::Fixed : McpSource::None;
}

// Gives no record for None, and also when the chosen plan is empty or holds an unreadable number.
std::optional<QString> mcp_record(McpSource source, const BandPlan& site, const BandPlan& system) {
    switch (source) {
    case McpSource::Fixed:
        return QString::fromLatin1(kMcpFixed);
    case McpSource::Site:
        return computed_mcp(site);
    case McpSource::System:
        return computed_mcp(system);
    case McpSource::None:
        break;
    }
    return std::nullopt;
}

// 396 family.
QString talkgroup_mode_text(const QString& code) {
    const QString upper = code.toUpper();
    if (upper == QLatin1String("A")) return QStringLiteral("Analog");
    if (upper == QLatin1String("D")) return QStringLiteral("Digital");
    return QStringLiteral("All");
}

QString fleet_map(QStringList& size_codes) {
    constexpr int kBlocks = 8;
    constexpr int kLargestCode = 14;
    // Fills the caller's list up to eight entries, so the loop can index each block; the empty
    // ones then become "0" there as well.
    while (size_codes.size() < kBlocks)
        size_codes << QString();
    QString map;
    for (int i = 0; i < kBlocks; ++i) {
        if (size_codes[i].isEmpty()) size_codes[i] = QStringLiteral("0");
        const std::optional<double> code = number_of(size_codes[i]);
        // A code that is unreadable or outside 0 to 14 counts as 0 in the map, but its text in the
        // list stays. Each block must give exactly one hex digit: "3", "", "14" and five empty
        // codes make "30E00000".
        const int value = code && *code >= 0 && *code <= kLargestCode ? int(*code) : 0;
        map += QString::number(value, 16).toUpper();
    }
    return map;
}

} // namespace qurel::rrimport
