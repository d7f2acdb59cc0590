/*
 * Turns values into comma records and file lines by filling fixed field layouts. Two constant
 * tables hold the layouts, one searched by record kind, the other by kind and edition. The layout
 * found is split into fields, cleaned values go into its placeholders, and the result is either
 * joined by commas or quoted field by field. Small helpers next to them pad numbers and chain them
 * into node keys. No state is kept between calls, so their order does not matter.
 */
#include "rrimport/import_records.h"

#include <array>
#include <utility>

namespace qurel::rrimport {

namespace {

// Position carries the meaning in these strings: fixed words and empty fields count as well, so a
// comma added or dropped shifts every field behind it.
struct Layout {
    RecordKind kind;
    const char* fields;
};

// clang-format off
const std::array kLayouts{
    Layout{RecordKind::Sin245, "SIN,{0},{1},StateId=0,{2},Off,{3},{4},,,,,,,,,,,,,,,,{5}"},
    Layout{RecordKind::Uid245, "UID,UID Editor"},
    Layout{RecordKind::Gin245, "GIN,C-Group,CGroupId=0,AgencyId=0,{0},Off,{1},{2},{3},,,"},
    Layout{RecordKind::Sif245,
           "SIF,Site,SiteId={0},TrunkId={1},{2},Off,{3},{4},{5},AUTO,{6},{7},Circle,0,,,,,,,,,,,,"},
    Layout{RecordKind::Tfq245, "TFQ,{0},{1},{2},{3}"},
    Layout{RecordKind::GroupLine245, "{0},{1},{2},Off,{3},{4},2,0,Off,Auto,{5},{6},,,"},
    Layout{RecordKind::Sin396, "SIN,{0},{1},{2},0,0,2,r,r,r,r,r,.,r,r,r,r,r,r,NONE,0,0,400"},
    Layout{RecordKind::Trn396,
           "TRN,type,False,0,Ignore,False,RSV1,RSV2,Off,Auto,Custom,{0},1,2,3,4,5,6,7,8,9,10,False,Off,On,,0"},
    Layout{RecordKind::Qgl396, "QGL data:"},
    Layout{RecordKind::Gin396, "GIN,type,{0},.,0,{1}"},
    Layout{RecordKind::Gin396Gps, "GIN,type,{0},.,0,{1},{2},{3}"},
    Layout{RecordKind::Tid396, "TID,{0},{1},,,,,,,{2},,,,Any"},
    Layout{RecordKind::Tid396Edacs, "TID,{0},{1},,,,,,,{2}"},
    Layout{RecordKind::Sif396, "SIF,type,{0},{1},0,0,AUTO,0,1,rsv,rsv,None,,rsv,{2},{3},400,"},
    Layout{RecordKind::Sif396Gps,
           "SIF,type,{0},{1},0,0,AUTO,0,1,rsv,rsv,None,{2},{3},{4},1,rsv,{5},{6},400,"},
    Layout{RecordKind::Tfq396Type1, "TFQ,type1,{0},{1},"},
    Layout{RecordKind::Tfq396Type2, "TFQ,type2,{0},{1},,,,,{2},{3}"},
    Layout{RecordKind::Tfq396Type3, "TFQ,type3,{0}"},
    Layout{RecordKind::Tfq396Type4, "TFQ,type4,{0},{1},,,,,{2}"},
    Layout{RecordKind::Frq396, "FRQ,{0},{1},,{2},,,Auto,,,,,,{3},{4},,0,On"},
    // 245 family, conventional import
    Layout{RecordKind::SinConv245,
           "SIN,Conventional,0,StateId=0,{0},Off,01/01/2010 10:00:00,Conventional,,,,,,,,,,,,,,,,{1}"},
    Layout{RecordKind::SinConv245Plain,
           "SIN,Conventional,0,StateId=0,New System,Off,01/01/2010 10:00:00,Conventional"},
    Layout{RecordKind::GinConv245, "GIN,C-Group,CGroupId=0,AgencyId=0,{0},Off,{1},{2},{3}"},
    Layout{RecordKind::FreqLine245, "{0},{1},{2},Off,AUTO,{3},{4},{5},Off,2,0,Off,Auto"},
    // 396 family, conventional system.
    Layout{RecordKind::Gin396Conv, "GIN,type,{0},1,0,{1}"},
    Layout{RecordKind::Gin396ConvGps, "GIN,type,{0},1,0,{1},{2},{3}"},
};

struct ChnLayout {
    ChnKind kind;
    int edition;
    const char* fields;
};

// A layout need not use every value. The frequency rows for 1396, 1246 and 1230 have no {3}, so
// one list of five values serves all four editions and the fourth value is left out there.
const std::array kChnLayouts{
    ChnLayout{ChnKind::Talkgroup, 1996, "{0},{1},,,,,,,{2}"},
    ChnLayout{ChnKind::Talkgroup, 1396, "{0},{1},,,,,{2}"},
    ChnLayout{ChnKind::Talkgroup, 1246, "{0},{1},,,{2}"},
    ChnLayout{ChnKind::Talkgroup, 1230, "{0},{1},,,{2}"},
    ChnLayout{ChnKind::Frequency, 1996, "{0},{1},,{2},,,,,,,,,{3},{4}"},
    ChnLayout{ChnKind::Frequency, 1396, "{0},{1},,{2},,,,,,,,{4}"},
    ChnLayout{ChnKind::Frequency, 1246, "{0},{1},,{2},,,,Auto,Auto,,{4}"},
    ChnLayout{ChnKind::Frequency, 1230, "{0},{1},,{2},,,,,Auto,Auto,,{4}"},
};
// clang-format on

// The fields of a layout with "{k}" replaced by value k, cleaned (a missing value is empty).
QStringList filled_fields(const QString& layout, const QStringList& values) {
    // The layout is split before any value goes in, so the number of fields depends on the layout
    // alone.
    QStringList fields = layout.split(QLatin1Char(','));
    for (QString& field : fields) {
        // Only the first placeholder of a field is filled. For "SiteId={0}" with the value 42,
        // open is 7, close is 9 and k is 0; the three characters from 7 on are replaced, which
        // gives "SiteId=42".
        const qsizetype open = field.indexOf(QLatin1Char('{'));
        const qsizetype close = field.indexOf(QLatin1Char('}'), open + 1);
        if (open < 0 || close < 0) continue;
        const int k = field.mid(open + 1, close - open - 1).toInt();
        // With too few values the placeholder still goes, but fixed text around it stays, as in
        // "SiteId=".
        field.replace(open, close - open + 1,
                      k < values.size() ? clean_field(values[k]) : QString());
    }
    return fields;
}

} // namespace

// The first entry of a kind wins. A kind without an entry gives a null string, from which
// build_record makes an empty record.
QString record_layout(RecordKind kind) {
    for (const Layout& layout : kLayouts)
        if (layout.kind == kind) return QString::fromLatin1(layout.fields);
    return {};
}

QString build_record(RecordKind kind, const QStringList& values) {
    return filled_fields(record_layout(kind), values).join(QLatin1Char(','));
}

// Fields from chn_line arrive here already cleaned. A second pass changes nothing, because
// semicolons are kept, and direct callers need the first one: a double quote left inside a field
// would end it early.
QString grid_line(const QString& row_type, const QStringList& fields) {
    QString line = row_type;
    for (const QString& field : fields)
        line += QLatin1String(",\"") + clean_field(field) + QLatin1Char('"');
    return line;
}

std::optional<QString> chn_line(ChnKind kind, int edition, const QStringList& values) {
    const QString chn = QStringLiteral("CHN");
    for (const ChnLayout& layout : kChnLayouts)
        if (layout.kind == kind && layout.edition == edition)
            return grid_line(chn, filled_fields(QString::fromLatin1(layout.fields), values));
    if (kind == ChnKind::Talkgroup) return chn;
    return std::nullopt;
}

QString clean_field(const QString& text) {
    QString out;
    out.reserve(text.size());
    // A comma is exchanged for a semicolon so that the words around it stay apart, while the other
    // unwanted characters vanish without a gap.
    for (QChar c : text) {
        if (c == QLatin1Char(','))
            out += QLatin1Char(';');
        else if (c != QLatin1Char('"') && c.unicode() >= 32 && c.unicode() != 127)
            out += c;
    }
    return out;
}

QString padded_number(int value, int width) {
    // The value is widened to 64 bits first because the smallest int has no positive counterpart
    // in 32 bits. The width counts digits without the sign, so -7 gives -007, and a longer number
    // such as 1234 is not cut.
    const QString digits =
        QString::number(qAbs(qint64(value))).rightJustified(width, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

QString node_key(const QString& prefix, const QList<int>& numbers, int width) {
    QString key = prefix;
    bool first = true;
    for (int n : numbers) {
        // The dash goes before each number but the first, so the prefix must bring its own, and an
        // empty list gives the prefix alone.
        if (!first) key += QLatin1Char('-');
        key += padded_number(n, width);
        first = false;
    }
    return key;
}

} // namespace qurel::rrimport
