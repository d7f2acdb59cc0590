// The trunked-system listing: sites and their frequencies into the first tree and the site
// lists, talkgroup categories and talkgroups (fetched category by category) into the second
// tree and the talkgroup lists, with the type, encryption and service-tag filters.
#include "core/lenient_number.h"
#include "rrimport/import_browser.h"
#include "core/tree_items.h"
#include "rrimport/tree_rows.h"
#include "webservice/answer_conversions.h"
#include "webservice/lookup_tables.h"
#include "webservice/rr_talkgroups.h"
#include "webservice/rr_trs_system.h"

namespace qurel::rrimport {

namespace {

constexpr int kFreqWidth = 11;
constexpr int kTgDecWidth = 5;

// The talkgroup kinds in the order of their boxes and counters.
constexpr char16_t kModes[] = {u'A', u'D', u'M', u'T'};
// These two continue the numbering of kModes (0 to 3), so one index serves both type_count and the
// "tfilter" boxes.
constexpr int kFullyEncrypted = 4;
constexpr int kPartlyEncrypted = 5;

// Keeps the text on one line and free of commas, double quotes and tabs: A,"B" becomes A;'B'.
QString cleaned_tg(QString text) {
    text.replace(u',', u';').replace(u'"', u'\'');
    return text.remove(u'\t').remove(u'\n').remove(u'\r');
}

// An empty category gets no suffix at all, rather than a zero.
QString tgid_suffix(int n) {
    if (n == 1) return QStringLiteral(" /1 Tgid");
    if (n > 1) return QStringLiteral(" /%1 Tgid's").arg(n);
    return QString();
}

// The kind box of a mode text, or -1.
int mode_kind(const QString& mode) {
    // Only a single capital letter matches; a longer, empty or lower-case mode gives -1 and is
    // neither counted nor let through the filter.
    for (int i = 0; i < int(std::size(kModes)); ++i)
        if (mode.size() == 1 && mode[0] == kModes[i]) return i;
    return -1;
}

// "0" gives -1 just like an unknown code, so a caller that must tell them apart has to test for
// "0" first, as talkgroup_passes does.
int enc_kind(const QString& enc) {
    if (enc == u"2") return kFullyEncrypted;
    if (enc == u"1") return kPartlyEncrypted;
    return -1;
}

} // namespace

void ImportBrowser::ShowCountyTrs() {
    // Timers can run during the category fetches below, so a second call may arrive while a
    // listing is under way; it leaves at once instead of adding the same rows again.
    if (listing_) return;
    const ListingScope scope(*this);
    list_sites();
    const int total = list_talkgroups();
    const RrTrsSystem& sys = rr_trs_system();
    panel.value(PanelLabel::Sites) =
        QString::number(std::min<qsizetype>(sys.rr_site_count, sys.rr_sites.size()));
    panel.value(PanelLabel::Groups) = QString::number(total);
    end_listing(QStringLiteral("Done..."));
}

void ImportBrowser::list_sites() {
    RrTrsSystem& sys = rr_trs_system();
    // The smaller of count and list size is used, as for the frequencies below; with no site, not
    // even the root node is made.
    const int n = int(std::min<qsizetype>(sys.rr_site_count, sys.rr_sites.size()));
    if (n <= 0) return;
    auto* root = tree_new_node(QStringLiteral("cc1"), QStringLiteral("Sites: %1").arg(n));
    QList<QStandardItem*> site_nodes;
    QStandardItemModel& sites = list(ImportList::Sites);
    QStandardItemModel& freqs = list(ImportList::SiteFreqs);
    for (int i = 0; i < n; ++i) {
        session_.show_progress(QStringLiteral("Wait retrieving data from database:  %1").arg(i));
        RrSite& s = sys.rr_sites[i];
        // Written back into the record, so the tree line, the site row and the frequency rows all
        // carry the same text.
        s.siteDescr = semicolons(s.siteDescr);
        const int count = int(std::min<qsizetype>(s.freqCount, s.siteFreqs.size()));
        QString line = s.siteDescr + QStringLiteral("  Channels: ") +
                       QStringLiteral("%1").arg(count, 2, 10, QLatin1Char('0'));
        // One rebanded site is enough to mark the whole system. The flag is only raised here, so
        // it has to be reset before another system is listed.
        if (s.rebanded == 1) {
            line += QStringLiteral("  / Rebanded");
            system_rebanded = true;
        }
        // A zero in either coordinate counts as no position and hides the GPS part of the line;
        // the list row below still gets both values.
        if (s.lat != 0 && s.lon != 0)
            line += QStringLiteral("  GPS: ") + written_as_text(s.lat) + QStringLiteral(" /") +
                    written_as_text(s.lon);
        // Keys count from 1 while the row's third cell holds the index from 0: the first site has
        // key "cc1s1" and index 0, and its first frequency has key "cc1s1d1".
        const QString key = QStringLiteral("cc1s%1").arg(i + 1);
        auto* site_node = tree_new_node(key, line);
        site_nodes << site_node;
        sites.appendRow(new ListRowItem(
            key, {QString::number(sites.rowCount()), s.siteDescr, QString::number(i), key,
                  QString::number(s.rebanded), QString::number(s.splinter), written_as_text(s.lat),
                  written_as_text(s.lon), written_as_text(s.range), s.siteCtid, QString()}));
        for (int j = 0; j < count; ++j) {
            const RrSiteFreq& f = s.siteFreqs[j];
            const QString fkey = key + QStringLiteral("d%1").arg(j + 1);
            site_node->appendRow(tree_new_node(
                fkey, QStringLiteral("Frequency: ") + PadStart(freq_to_text(f.freq), kFreqWidth) +
                          QStringLiteral("  LCN: ") + QString::number(f.lcn) + u' ' + f.ch_id +
                          QStringLiteral(" / ") + f.use + QStringLiteral(" / CC:") + f.colorCode));
            // The "%1/%2" cell holds the site index and its number of frequencies, so the first
            // site with 12 of them gives "0/12" in each of its rows.
            freqs.appendRow(
                new ListRowItem(fkey, {QString::number(freqs.rowCount()), s.siteDescr,
                                       written_as_text(f.freq), QString::number(f.lcn), f.use, fkey,
                                       QStringLiteral("%1/%2").arg(i).arg(count), f.colorCode,
                                       f.ch_id, QStringLiteral("RAN=") + s.ran, QString()}));
        }
    }
    // The children are put under the root only now, when all of them exist to be sorted. Their
    // keys still follow the record order, not the sorted one.
    append_sorted(root, site_nodes);
    tv1.appendRow(root);
}

int ImportBrowser::list_talkgroups() {
    const int cat_count = int(std::min<qsizetype>(rr_talkgroups().rr_tg_category_count,
                                                  rr_talkgroups().rr_tg_categories.size()));
    if (cat_count <= 0) return 0;
    auto* root =
        tree_new_node(QStringLiteral("c2"), QStringLiteral("TalkGroups: %1").arg(cat_count));
    QList<QStandardItem*> cat_nodes;
    QStandardItemModel& rows = list(ImportList::Talkgroups);
    QStandardItemModel& groups = list(ImportList::TalkgroupCats);
    int total = 0;
    for (int k = 0; k < cat_count; ++k) {
        session_.show_progress(QStringLiteral("Wait retrieving data from database %1").arg(k));
        QList<RrTgCategory>& cats = rr_talkgroups().rr_tg_categories;
        // Checked anew on each pass, because cat_count was taken before the first fetch and the
        // list may have become shorter since.
        if (k >= cats.size()) break;
        const QString key = QStringLiteral("c2s%1").arg(k + 1);
        // A copy, not a reference: it is used again after the fetch, when the category it came
        // from may be gone.
        const QString name = cats[k].tgCname;
        groups.appendRow(new ListRowItem(key, {name, QString(), QString()}));
        getTrsTalkgroups(k, cats[k].sid, cats[k].tgCid, 0, 0);
        // timers ran during the fetch and may have emptied the categories: the node is made
        // once the category is still there
        if (k >= rr_talkgroups().rr_tg_categories.size()) break;
        auto* cat_node = tree_new_node(key, name);
        // Looked up only after the fetch, since the fetch fills the category and may change the
        // list that holds it.
        RrTgCategory& cat = rr_talkgroups().rr_tg_categories[k];
        const int count = int(std::min<qsizetype>(cat.talkgroupCount, cat.talkgroups.size()));
        const QString group = semicolons(cat.tgCname);
        const QString gps = written_as_text(cat.lat) + u',' + written_as_text(cat.lon) + u',' +
                            written_as_text(cat.range);
        int n = 0;
        for (int t = 0; t < count; ++t) {
            // total counts each entry, n only those whose category id matches: with 10 entries, 2
            // of them from another category, total grows by 10 and the category caption says 8.
            ++total;
            RrTalkgroup& tg = cat.talkgroups[t];
            if (tg.tgCid != cat.tgCid) continue;
            ++n;
            tg.tgDescr = cleaned_tg(tg.tgDescr);
            tg.tgAlpha = cleaned_tg(tg.tgAlpha);
            // Only the first tag counts. An untagged talkgroup leaves the tag cell empty, which
            // keeps it apart from one with tag id 0.
            const bool tagged = tg.tagCount > 0 && !tg.tags.isEmpty();
            const qint32 tag = tagged ? tg.tags[0].tagId : 0;
            const QString tag_name = tagged ? service_tag_name(tag) : QString();
            const QString line =
                QStringLiteral("ID: ") + PadStart(QString::number(tg.tgDec), kTgDecWidth) +
                QStringLiteral("  [") + center_text12(tg.tgAlpha) + QStringLiteral("]  ") +
                tg.tgDescr + u'/' + tg.tgSubfleet + QStringLiteral(" / ") + tag_name +
                QStringLiteral(" /Upd: ") + tg.tgDate;
            // The tag, mode and encryption counters are raised before the filters are asked, so
            // they also include talkgroups that the tree hides.
            if (tagged) count_tag(tag);
            const int kind = mode_kind(tg.tgMode);
            if (kind >= 0) ++type_count[std::size_t(kind)];
            const int enc = enc_kind(tg.enc);
            if (enc >= 0) ++type_count[std::size_t(enc)];
            // Uses the position in the record from 0, so skipped entries leave gaps in the
            // numbers.
            const QString tkey =
                QLatin1String(kTalkgroupKeyPrefix) + key + QStringLiteral("d%1").arg(t);
            // The filters decide only about the tree node; the list row below is added either way,
            // and tkey links the two.
            if (tag_passes(tagged, tag) && talkgroup_passes(tg))
                cat_node->appendRow(tree_new_node(tkey, line));
            rows.appendRow(new ListRowItem(
                tkey, {QString::number(rows.rowCount()), QString::number(tg.tgDec), tg.tgDescr,
                       tg.tgAlpha, group, tg.tgSubfleet, tagged ? QString::number(tag) : QString(),
                       tg.tgMode, QString(), gps, tg.tgSlot, tg.tgDate}));
        }
        cat_node->setText(cat_node->text() + tgid_suffix(n));
        cat_nodes << cat_node;
    }
    // Replaces the number of categories set at the start with the number of talkgroups, known only
    // now.
    root->setText(QStringLiteral("TalkGroups: %1").arg(total));
    append_sorted(root, cat_nodes);
    tv2.appendRow(root);
    return total;
}

// The mode must be known and its box ticked. Encryption "0" then passes without a box of its own,
// while "1" and "2" need theirs and any other code fails. Mode "D" with encryption "1" needs both
// tfilter1 and tfilter5.
bool ImportBrowser::talkgroup_passes(const RrTalkgroup& tg) const {
    const int kind = mode_kind(tg.tgMode);
    if (kind < 0 || !check(QStringLiteral("tfilter%1").arg(kind))) return false;
    if (tg.enc == u"0") return true;
    const int enc = enc_kind(tg.enc);
    return enc >= 0 && check(QStringLiteral("tfilter%1").arg(enc));
}

} // namespace qurel::rrimport
