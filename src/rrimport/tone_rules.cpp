/*
 * Turns the tone text of an imported frequency into a kind and a cleaned value, driven by one
 * table row per family. read_tone looks up the family's row, sets the kind from the markers,
 * strips marker texts and unwanted characters, and finally applies the family's zero rule.
 * tone_fields_245 and mode_330 then shape such a tone into what their families store. A change to
 * one family's reading belongs in the tables; the steps and their order are shared by all four.
 */
#include "rrimport/tone_rules.h"

#include "core/lenient_number.h"
#include "core/text_clean.h"

#include <array>
#include <initializer_list>
#include <span>

namespace qurel::rrimport {

namespace {

struct Marker {
    const char* text;
    ToneKind kind;
};

// Codes (Windows-1252) a family drops from the tone text, inclusive ranges.
struct CodeRange {
    int first;
    int last;
};

enum class ZeroRule {
    Keep,       // the value stays whatever its number
    Empty,      // a value whose leading number is 0 becomes empty
    EmptyNoNac, // the same, except for a P25 NAC
};

struct FamilyRules {
    ToneFamily family;
    std::span<const Marker> markers;
    std::span<const char* const> removed;
    std::span<const CodeRange> dropped;
    ZeroRule zero;
};

// The leading blank matters: "023 DPL" does not contain " PL", so it is not taken for a CTCSS
// tone.
constexpr Marker kMarkers245[]{
    {"CSQ", ToneKind::Search}, {" PL", ToneKind::Ctcss}, {" DPL", ToneKind::Dcs},
    {" NAC", ToneKind::P25},   {" DMR", ToneKind::Dmr},  {" CC", ToneKind::Dmr},
    {" RAN", ToneKind::Ran},
};
constexpr Marker kMarkers330[]{
    {" PL", ToneKind::Ctcss}, {" DPL", ToneKind::Dcs}, {" NAC", ToneKind::P25}};
constexpr Marker kMarkersSearch[]{{"CSQ", ToneKind::Search},
                                  {" PL", ToneKind::Ctcss},
                                  {" DPL", ToneKind::Dcs},
                                  {" NAC", ToneKind::P25}};

constexpr const char* kRemoved245[]{" PL", " NAC", " DPL", " CC", " RAN"};
constexpr const char* kRemovedPlain[]{" PL", " NAC", " DPL"};

// Letters fall into the dropped range here, so this family needs no list of marker texts to
// remove: "100.0 PL" becomes "100.0".
constexpr CodeRange kDropped330[]{{32, 45}, {58, 128}};
// Codes 46 to 70 survive, which keeps the letters A to F of a hexadecimal NAC. That is why the
// markers are removed first: "29F NAC" gives "29F", but by the ranges alone the A and C of the
// marker would stay and give "29FAC".
constexpr CodeRange kDropped396[]{{1, 45}, {71, 255}};
constexpr CodeRange kDropped500[]{{32, 45}, {71, 255}};

const std::array kFamilies{
    FamilyRules{ToneFamily::Tree245, kMarkers245, kRemoved245, {}, ZeroRule::Keep},
    FamilyRules{ToneFamily::Grid330, kMarkers330, {}, kDropped330, ZeroRule::Empty},
    FamilyRules{ToneFamily::Tree396, kMarkersSearch, kRemovedPlain, kDropped396,
                ZeroRule::EmptyNoNac},
    FamilyRules{ToneFamily::Grid500, kMarkersSearch, kRemovedPlain, kDropped500, ZeroRule::Empty},
};

const FamilyRules& rules_of(ToneFamily family) {
    for (const FamilyRules& rules : kFamilies)
        if (rules.family == family) return rules;
    // A family without a row would be read by the Tree245 rules.
    return kFamilies.front();
}

bool dropped(QChar c, std::span<const CodeRange> ranges) {
    const int code = cp1252_code(c);
    for (const CodeRange& range : ranges)
        if (code >= range.first && code <= range.last) return true;
    return false;
}

} // namespace

Tone read_tone(ToneFamily family, const QString& text) {
    const FamilyRules& rules = rules_of(family);
    Tone tone;
    // The loop does not stop at a match, so with "CSQ" first in the list, a text holding both
    // "CSQ" and " PL" ends as CTCSS.
    for (const Marker& marker : rules.markers)
        if (text.contains(QLatin1String(marker.text))) tone.kind = marker.kind;
    QString value = text;
    for (const char* marker : rules.removed)
        value.remove(QLatin1String(marker));
    QString kept;
    kept.reserve(value.size());
    for (QChar c : value)
        if (!dropped(c, rules.dropped)) kept += c;
    // The test runs on the stripped text. On Tree396 "0.0 PL" ends with an empty value, while "000
    // NAC" keeps "000"; the kind stays set in both cases.
    const bool zero = leading_number(kept) == 0;
    if ((rules.zero == ZeroRule::Empty && zero) ||
        (rules.zero == ZeroRule::EmptyNoNac && zero && tone.kind != ToneKind::P25))
        kept.clear();
    tone.value = kept;
    return tone;
}

QString tone_kind_text(ToneKind kind) {
    switch (kind) {
    case ToneKind::Search:
        return QStringLiteral("SEARCH");
    case ToneKind::Ctcss:
        return QStringLiteral("CTCSS");
    case ToneKind::Dcs:
        return QStringLiteral("DCS");
    case ToneKind::P25:
        return QStringLiteral("P25");
    case ToneKind::Dmr:
        return QStringLiteral("DMR");
    case ToneKind::Ran:
        return QStringLiteral("RAN");
    case ToneKind::None:
        break;
    }
    return {};
}

ToneFields tone_fields_245(const QString& text, const QString& mode_code,
                           const QString& colour_code) {
    Tone tone = read_tone(ToneFamily::Tree245, text);
    // Has to come before the switch, so that the code overrides whatever kind the text gave.
    if (mode_code == QLatin1String("6")) tone.kind = ToneKind::Dmr;
    const QString search = QStringLiteral("Search");
    switch (tone.kind) {
    case ToneKind::Dmr:
        // The DMR value comes from `colour_code` alone; the number in the tone text is not used.
        return {tone_kind_text(tone.kind), colour_code.isEmpty() ? search : colour_code};
    case ToneKind::Ctcss:
    case ToneKind::Dcs:
    case ToneKind::P25:
        return {tone_kind_text(tone.kind), tone.value};
    case ToneKind::Ran:
        return {tone_kind_text(tone.kind), written_as_text(leading_number(tone.value))};
    case ToneKind::None:
    case ToneKind::Search:
        break;
    }
    return {QStringLiteral("All"), search};
}

// Takes the tone by reference because the P25 case empties its value; a caller that needs the NAC
// has to copy it first. DCS is "Analog" even without a value, whereas CTCSS without one gives an
// empty mode.
QString mode_330(Tone& tone) {
    if (tone.kind == ToneKind::Dcs || (tone.kind == ToneKind::Ctcss && !tone.value.isEmpty()))
        return QStringLiteral("Analog");
    if (tone.kind == ToneKind::P25) {
        tone.value.clear();
        return QStringLiteral("Digital");
    }
    return {};
}

} // namespace qurel::rrimport
