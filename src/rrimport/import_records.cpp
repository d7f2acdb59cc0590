#include "rrimport/import_records.h"

#include <array>
#include <utility>

namespace {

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
};
// clang-format on

} // namespace

QString record_layout(RecordKind kind) {
    for (const Layout& layout : kLayouts)
        if (layout.kind == kind) return QString::fromLatin1(layout.fields);
    return {};
}

QString build_record(RecordKind kind, const QStringList& values) {
    const QString layout = record_layout(kind);
    QString out;
    out.reserve(layout.size() + 64);
    for (qsizetype i = 0; i < layout.size(); ++i) {
        const qsizetype close = layout.indexOf(QLatin1Char('}'), i);
        if (layout[i] == QLatin1Char('{') && close > i) {
            bool ok = false;
            const int k = layout.mid(i + 1, close - i - 1).toInt(&ok);
            if (ok) {
                if (k >= 0 && k < values.size()) out += clean_field(values[k]);
                i = close;
                continue;
            }
        }
        out += layout[i];
    }
    return out;
}

QString clean_field(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char(','))
            out += QLatin1Char(';');
        else if (c != QLatin1Char('"') && c.unicode() >= 32 && c.unicode() != 127)
            out += c;
    }
    return out;
}

QString padded_number(int value, int width) {
    const QString digits =
        QString::number(qAbs(qint64(value))).rightJustified(width, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

QString node_key(const QString& prefix, const QList<int>& numbers, int width) {
    QString key = prefix;
    bool first = true;
    for (int n : numbers) {
        if (!first) key += QLatin1Char('-');
        key += padded_number(n, width);
        first = false;
    }
    return key;
}
