/*
 * Creates one conventional system from the ticked rows, with the categories already counted and
 * named in `groups`. After the host supplies a number, a first pass over the slots fills the
 * navigation tree, the group slots and two count lines. The system row follows, and a second pass
 * appends the frequency lines slot by slot before the temp grid is written. The two passes must
 * agree on which slots are used, so both skip a count of 0 or less.
 */
#include "rrimport/conv_builder_330.h"

#include "core/lenient_number.h"
#include "core/model_profile.h"
#include "core/sys_table.h"
#include "document/document.h"
#include "rrimport/alpha_tag.h"
#include "rrimport/family_330.h"
#include "rrimport/host_tree.h"
#include "rrimport/import_host.h"
#include "rrimport/import_input.h"
#include "rrimport/import_records.h"
#include "rrimport/selection_sync.h"

#include <array>

namespace qurel::rrimport {

namespace {

struct Abbreviation {
    const char* word;
    const char* shorter;
};
// In this order: "Channel" before "Chan.", so both end as "Ch.".
constexpr std::array kAbbreviations{
    Abbreviation{"East", "E"},         Abbreviation{"West", "W"},
    Abbreviation{"North", "N"},        Abbreviation{"South", "S"},
    Abbreviation{"Police", "PD"},      Abbreviation{"Fire", "FD"},
    Abbreviation{"Tactical", "Tac"},   Abbreviation{"Channel", "Ch."},
    Abbreviation{"Chan.", "Ch."},      Abbreviation{"Dispatch", "Disp."},
    Abbreviation{"Operations", "Ops."}};

// The tone kinds of a "Subtone:" text, a later mark overriding an earlier one.
enum class ToneKind {
    None,
    Ctcss,
    Dcs,
    P25
};
struct ToneMark {
    const char* mark;
    ToneKind kind;
};
// The leading blank matters: " PL" is not found inside " DPL", so a DCS text does not also match
// as CTCSS.
constexpr std::array kToneMarks{ToneMark{" PL", ToneKind::Ctcss}, ToneMark{" DPL", ToneKind::Dcs},
                                ToneMark{" NAC", ToneKind::P25}};

constexpr qint16 kSystemImage = 1;
constexpr qint16 kSystemSelectedImage = 2;
constexpr qint16 kGroupImage = 7;
constexpr qint16 kGroupSelectedImage = 8;
constexpr int kRunningNumbers = 10; // attribute 3 counts the used slots 1..10, then again
constexpr int kFirstLineExtra = 5;  // line 1: each slot's count plus 5

// Characters a tone text loses: codes 32 to 45 and 58 to 128 (digits, "." and "/" stay).
bool tone_noise(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 32 && u <= 45) || (u >= 58 && u <= 128);
}

// Makes one grid line: frequency, tag, tone, mode, and the tag and description joined by a slash.
// The description is shortened only above 16 characters, and its double quotes are dropped before
// that length is measured.
QString frequency_line(const ImportListRow& row, const ImportInput& in, int edition) {
    QString description = row.cell(conv_description);
    description.remove(QLatin1Char('"'));
    if (description.size() > kNameLength330)
        description = abbreviated_description(description, in.remove_spaces);
    TagOptions options;
    options.short_tag = in.short_tag;
    options.upper_case = in.upper_case;
    const QString tag = alpha_tag(row.cell(conv_alpha_tag), description, options, kNameLength330);
    const Tone330 tone = tone_330(row.cell(conv_tone));
    // When chn_line gives no value the row still yields a line, an empty one, so the number of
    // lines keeps matching the counts.
    return chn_line(ChnKind::Frequency, edition,
                    {row.cell(conv_freq), tag, tone.tone, tone.mode,
                     tag + QLatin1Char('/') + description})
        .value_or(QString());
}

} // namespace

// Blanks go first, then the table is applied in order, so "County Fire Dispatch" becomes
// "CountyFDDisp." when blanks are removed. The match is case-sensitive and ignores word borders:
// "Eastern" turns into "Eern". The result is not cut here and can still exceed 16 characters.
QString abbreviated_description(const QString& description, bool remove_spaces) {
    QString out = description;
    if (remove_spaces) out.remove(QLatin1Char(' '));
    for (const Abbreviation& a : kAbbreviations)
        out.replace(QLatin1String(a.word), QLatin1String(a.shorter));
    return out;
}

// Finds the kind from the marks first, then filters the text down to its number. "103.5 PL" gives
// tone "103.5" and "Analog"; "293 NAC" gives "Digital" and no tone.
Tone330 tone_330(const QString& subtone) {
    ToneKind kind = ToneKind::None;
    for (const ToneMark& m : kToneMarks)
        if (subtone.contains(QLatin1String(m.mark))) kind = m.kind;
    Tone330 t;
    for (QChar c : subtone)
        if (!tone_noise(c)) t.tone += c;
    // A number of 0 means no tone. This must precede the mode test, which asks whether a CTCSS
    // tone is left.
    if (leading_number(t.tone) == 0) t.tone.clear();
    // DCS gives "Analog" even without a number, CTCSS only with one. A number without a mark keeps
    // its tone but gets no mode.
    if (kind == ToneKind::Dcs || (kind == ToneKind::Ctcss && !t.tone.isEmpty()))
        t.mode = QStringLiteral("Analog");
    if (kind == ToneKind::P25) {
        t.mode = QStringLiteral("Digital");
        t.tone.clear();
    }
    return t;
}

int maak_detemp330(ImportHost& host, Document& doc, const ImportInput& in, const GroupTable& groups,
                   const QString& temp_folder, Prompter& prompter) {
    const int n = system_for_import_330(host, prompter);
    if (n < 0) return -1;
    const int edition = model_profile().modelnumber2;
    const QString name = in.name_text.left(kNameLength330);
    HostTree* tree = host.TreeView1();
    const QString sys_key = system_key_330(n);
    // Without a tree only the nodes are left out; slots, system row and grid file are still
    // written.
    if (tree) tree->add(sys_key, name, kSystemImage, kSystemSelectedImage);

    reset_group_slots_330(doc.sys_group_table, n);
    int running = 0;
    QStringList first, second;
    for (int g = 1; g <= kSlots330; ++g) {
        const int count = groups.count[std::size_t(g)];
        // Both lists take an entry for empty slots too, before the skip below, so an entry's
        // position stays its slot number. A count of 3 gives 8 and 3, an empty slot 5 and 0.
        first << QString::number(count + kFirstLineExtra);
        second << QString::number(count);
        if (count <= 0) continue;
        // Counts used slots only and wraps after ten: 0 gives 1, 9 gives 10, 10 gives 1 again.
        running = running % kRunningNumbers + 1;
        // Works on a copy, because the second pass compares the rows' categories with the
        // unshortened name in `groups`.
        QString slot_name = groups.name[std::size_t(g)];
        slot_name.remove(QLatin1Char(' '));
        slot_name.truncate(kNameLength330);
        set_group_slot_330(doc.sys_group_table, n, g, slot_name, QString::number(running));
        if (tree)
            tree->add(sys_key, NodeRelation::Child, group_key_330(n, g), slot_name, kGroupImage,
                      kGroupSelectedImage);
    }

    write_system_row_330(n, name, quick_key_cell(in.quick_key_item, edition), QStringLiteral("0"),
                         1);
    sys_table().set(n, 15, QString());
    sys_table().set(n, 16, QStringLiteral("0"));

    // Each used slot once, its rows in list order; the slots' names differ (one of them
    // may be empty), so every row is written at most once and the counts match the lines.
    QStringList lines{grid_line(QStringLiteral("C"), first),
                      grid_line(QStringLiteral("C"), second)};
    const QList<ImportListRow>& rows = in.list(ImportListId::ConvFreqs);
    for (int g = 1; g <= kSlots330; ++g) {
        if (groups.count[std::size_t(g)] <= 0) continue;
        for (const ImportListRow& row : rows)
            if (row.checked && row.cell(conv_group) == groups.name[std::size_t(g)])
                lines << frequency_line(row, in, edition);
    }
    write_temp_grid(temp_folder, n, lines, prompter);
    return n;
}

} // namespace qurel::rrimport
