/*
 * Adds one imported site to a system given by its number: create_site996 asks the host for the
 * slot, hangs the site in the navigation tree, fills the document's site tables and hands the
 * frequencies back to the host one by one. System and slot are checked before the first write, so
 * a refused site leaves the tree and tables as they were. The site's type code starts from the one
 * in the system table, which therefore has to be stored before the site is built.
 */
#include "rrimport/site_builder_996.h"

#include "core/lenient_number.h"
#include "core/sys_table.h"
#include "document/document.h"
#include "rrimport/family_330.h"
#include "rrimport/host_tree.h"
#include "rrimport/import_host.h"
#include "rrimport/import_records.h"
#include "rrimport/site_builder_330.h"

#include <array>

namespace qurel::rrimport {

namespace {

constexpr std::array<const char*, kSitePlanFields996> kSitePlan{
    "851.025", "854.000", "25.0", "440", "851.0125", "868.9875", "25.0", "0"};
constexpr int kSiteNameLength = 16;
constexpr double kCodeChangeAbove = 935; // MHz: a site above it turns code "3" into "5"
constexpr qint16 kFolderImage = 1;
constexpr qint16 kFolderSelectedImage = 2;
constexpr qint16 kSiteImage = 23;

// site_table fields.
enum SiteField {
    sf_used = 0,
    sf_name = 1,
    sf_bank = 2,
    sf_tag_filters = 7,
    sf_kind = 9,
    sf_type_code = 10,
    sf_last = 15
};

QString folder_key(int system) { return QStringLiteral("sitetree%1-").arg(system); }

QString site_key(int system, int slot) {
    return QStringLiteral("sites-%1-  %2").arg(system).arg(slot);
}

// The band-plan text: "MBP", then base, spacing and offset of entries 1 to 3.
QString band_plan_text(const ImportInput& in) {
    QStringList fields{QStringLiteral("MBP")};
    for (int i = 0; i < kPlanRows; ++i)
        fields << clean_field(in.panel.base[std::size_t(i)])
               << clean_field(in.panel.spacing[std::size_t(i)])
               << clean_field(in.panel.offset[std::size_t(i)]);
    return fields.join(QLatin1Char(','));
}

void add_nodes(ImportHost& host, int system, int slot, const QString& name) {
    HostTree* tree = host.TreeView1();
    if (!tree) return;
    const QString before = host.empty_stub1(qint16(system));
    // A zero here means the "sites" folder has to be made first; with any other number the site
    // node below relies on folder_key(system) already being in the tree as its parent.
    if (leading_number(host.empty_stub3(qint16(system))) == 0) {
        const QString text = QStringLiteral("sites");
        if (before.isEmpty())
            tree->add(system_key_330(system), NodeRelation::Child, folder_key(system), text,
                      kFolderImage, kFolderSelectedImage);
        else
            tree->add(before, NodeRelation::Previous, folder_key(system), text, kFolderImage,
                      kFolderSelectedImage);
    }
    tree->add(folder_key(system), NodeRelation::Child, site_key(system, slot), name, kSiteImage,
              kSiteImage);
}

// Whether a ticked frequency of the site lies above 935 MHz.
bool above_code_change(const ImportInput& in, const ImportListRow& site) {
    // The limit is strict, so a ticked frequency of exactly 935 does not count, and one match is
    // enough to stop the search.
    for (const ImportListRow& row : in.list(ImportListId::SiteFreqs))
        if (row.checked && site_owns(site, row) &&
            leading_number(fixed_frequency(row.cell(site_freq))) > kCodeChangeAbove)
            return true;
    return false;
}

void write_site_tables(Document& doc, const ImportInput& in, int n, int s, const QString& name,
                       bool use_tag_filters, bool above) {
    Text3& t = doc.site_table;
    // The table holds at most 16 characters of the name, while the tree node shows it in full.
    t.set({n, s, sf_name}, name.left(kSiteNameLength));
    t.set({n, s, sf_used}, QStringLiteral("1"));
    if (use_tag_filters) t.set({n, s, sf_tag_filters}, QStringLiteral("1"));
    t.set({n, s, sf_kind}, QStringLiteral("8"));
    // Only code "3" is changed: with a ticked 936.5 on the site it is stored as "5", while "9"
    // stays "9". The system table keeps its own code either way.
    QString code = sys_table().at(n, kTypeCodeColumn);
    if (above && code == QLatin1String("3")) code = QStringLiteral("5");
    t.set({n, s, sf_type_code}, code);
    t.set({n, s, sf_last}, QStringLiteral("0"));
    if (in.bank > 0) t.set({n, s, sf_bank}, QString::number(in.bank));
    doc.site_mbp_table.set({n, s, 1}, band_plan_text(in));
    // Plan fields are stored from column 1, so kSitePlan[0] lands in column 1 and kSitePlan[7] in
    // column 8.
    for (int f = 0; f < kSitePlanFields996; ++f)
        doc.site_plan_table.set({n, s, f + 1}, QString::fromLatin1(kSitePlan[std::size_t(f)]));
}

} // namespace

// A null `lcn` and an empty one differ: "0851.0125" gives "0851012500000" for null,
// "08510125000000" for empty and "08510125012000" for "012".
QString packed_frequency(const QString& fixed_freq, const QString* lcn) {
    QString digits = fixed_freq;
    digits.remove(QLatin1Char('.'));
    if (!lcn) return digits + QStringLiteral("00000");
    return digits + (lcn->isEmpty() ? QStringLiteral("000") : *lcn) + QStringLiteral("000");
}

int create_site996(ImportHost& host, Document& doc, const ImportInput& in, int system,
                   const ImportListRow& site, bool use_tag_filters) {
    if (system < 0 || system >= kFamilySystems) return 0;
    const int slot = int(leading_number(host.empty_stub2(qint16(system))));
    if (slot < 1 || slot >= kSiteSlots) return 0;
    const QString name = site.cell(site_name);
    add_nodes(host, system, slot, name);
    write_site_tables(doc, in, system, slot, name, use_tag_filters, above_code_change(in, site));

    const SiteFreqMode mode = site_freq_mode(in, {QStringLiteral("EDACS"), QStringLiteral("LTR")});
    const bool lcns = mode == SiteFreqMode::Plain && lcn_type(in);
    const QList<SiteFreq> freqs = chosen_site_freqs(in, mode, &site);
    for (int i = 0; i < freqs.size(); ++i) {
        // A named local, because packed_frequency gets its address; the host counts the
        // frequencies from 1, hence i + 1.
        const QString lcn = lcn_text(freqs[i].lcn);
        host.empty_stub4(qint16(system), qint16(slot), qint16(i + 1),
                         packed_frequency(freqs[i].freq, lcns ? &lcn : nullptr));
    }
    return int(freqs.size());
}

} // namespace qurel::rrimport
