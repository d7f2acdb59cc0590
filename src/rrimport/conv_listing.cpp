// The conventional and agency listings: categories, sub-categories and their frequencies into
// the first tree and the conventional frequency list.
#include "core/item_key.h"
#include "core/lenient_number.h"
#include "rrimport/import_browser.h"
#include "rrimport/list_model.h"
#include "rrimport/tree_rows.h"
#include "webservice/answer_conversions.h"
#include "webservice/lookup_tables.h"
#include "webservice/rr_county.h"
#include "webservice/rr_lookups.h"

#include <algorithm>
#include <cmath>

namespace qurel::rrimport {

namespace {

constexpr int kFreqWidth = 11;
constexpr int kModeWidth = 4;
inline constexpr char kWaitPercent[] = "Wait retrieving data from database..... ";
inline constexpr char kWaitAgency[] = "Wait retrieving data from database.......";

// The mode name of a mode text: entry m of the mode list, the first entry for a number
// outside the list.
QString mode_name_of(const QString& mode) {
    const RrLookupList& l = rr_lookups().of(LookupKind::Mode);
    const qsizetype n = std::min<qsizetype>(l.count, l.entries.size());
    if (n <= 0) return QString();
    const double m = round_half_even(leading_number(mode));
    const qsizetype pos = m >= 1 && m <= double(n) ? qsizetype(m) : 1;
    return l.entries[pos - 1].descr;
}

QString cleaned(QString text, bool drop_breaks) {
    text.replace(u',', u';').replace(u'"', u'\'');
    if (drop_breaks) text.remove(u'\t').remove(u'\n').remove(u'\r');
    return text;
}

QString gps_text(double lat, double lon, double range) {
    return written_as_text(lat) + u',' + written_as_text(lon) + u',' + written_as_text(range);
}

QString count_suffix(int n) {
    if (n == 1) return QStringLiteral(" / 1 Frequency");
    if (n > 1) return QStringLiteral(" / %1 Frequencies").arg(n);
    return QString();
}

} // namespace

struct ImportBrowser::Listing {
    struct Row {
        double out;
        QStandardItem* item;
    };
    QList<Row> rows;
    QStringList failed; // sub-categories whose fetch failed
};

void ImportBrowser::ShowConv() { list_frequencies(false); }
void ImportBrowser::ShowAgency() { list_frequencies(true); }

void ImportBrowser::list_frequencies(bool agency) {
    if (listing_) return;
    const ListingScope scope(*this);

    Listing l;
    QList<RrCategory>& cats = agency ? rr_county_data().agency.cats : rr_county_data().county.cats;
    const qint16 cat_count =
        agency ? rr_county_data().agency.catCount : rr_county_data().county.catCount;
    const int n = int(std::min<qsizetype>(cat_count, cats.size()));
    for (int c = 0; c < n; ++c) {
        const double share = double(c) / double(n) * 100.0;
        if (!agency)
            session_.set_status(QLatin1String(kWaitPercent) + QString::number(int(share)) +
                                QStringLiteral(" %"));
        progress = std::clamp(int(agency ? share : round_half_even(share)), 0, 100);
        emit changed();
        // events run during the fetches: take the category by its position again each time
        QList<RrCategory>& now =
            agency ? rr_county_data().agency.cats : rr_county_data().county.cats;
        if (c >= now.size()) break;
        RrCategory& cat = now[c];
        auto* cat_node = new_node(category_key(c + 1), cat.cName);
        QList<QStandardItem*> sub_nodes;
        const int m = int(std::min<qsizetype>(cat.subcatCount, cat.subcats.size()));
        for (int s = 0; s < m && s < cat.subcats.size(); ++s) {
            auto* sub_node = new_node(subcategory_key(c + 1, s + 1), cat.subcats[s].scName);
            list_subcategory(l, cat, cat.subcats[s], c + 1, s + 1, agency, sub_node);
            sub_nodes << sub_node;
        }
        append_sorted(cat_node, sub_nodes);
        tv1.appendRow(cat_node);
    }

    // frequency order; a value that is not a number goes last
    auto order = [](double v) { return std::isnan(v) ? HUGE_VAL : v; };
    std::stable_sort(
        l.rows.begin(), l.rows.end(),
        [&](const Listing::Row& a, const Listing::Row& b) { return order(a.out) < order(b.out); });
    QList<QStandardItem*> rows;
    rows.reserve(l.rows.size());
    for (const Listing::Row& r : l.rows)
        rows << r.item;
    list(ImportList::ConvFreqs).invisibleRootItem()->appendRows(rows);

    QString status = QLatin1String(agency ? "Done...." : "Done.");
    if (!l.failed.isEmpty())
        status += QStringLiteral(" Not read, listed empty: ") +
                  l.failed.join(QStringLiteral(", ")) + u'.';
    if (!agency) county_freqs_cached = l.failed.isEmpty();
    end_listing(status);
}

void ImportBrowser::end_listing(const QString& status) {
    restart_recount();
    session_.set_status(status);
    progress = 0;
    emit changed();
}

void ImportBrowser::list_subcategory(Listing& l, RrCategory& cat, RrSubcategory& sub, int i, int j,
                                     bool agency, QStandardItem* sub_node) {
    if (agency || !county_freqs_cached) {
        const bool ok = getSubcatFreqs(sub.scid);
        const RrFreqList& answer = rr_freq_lists().rr_subcat_freqs;
        if (ok) {
            sub.freqs = answer.freqs;
            sub.freqCount = qint16(std::min<qsizetype>(answer.count, answer.freqs.size()));
        } else {
            sub.freqs = {RrFreq{}};
            sub.freqCount = 0;
            l.failed << sub.scName;
        }
    }
    const int count = int(std::min<qsizetype>(sub.freqCount, sub.freqs.size()));
    sub_node->setText(sub.scName + count_suffix(count));
    QList<QStandardItem*> freq_nodes;
    for (int k = 0; k < count; ++k) {
        RrFreq& f = sub.freqs[k];
        QStandardItem* node = nullptr;
        add_frequency(l, cat, sub, f, frequency_key(i, j, k + 1), agency, node);
        if (node) freq_nodes << node;
    }
    append_sorted(sub_node, freq_nodes);
}

void ImportBrowser::add_frequency(Listing& l, const RrCategory& cat, const RrSubcategory& sub,
                                  RrFreq& f, const QString& key, bool agency,
                                  QStandardItem*& node) {
    if (agency) session_.set_status(QLatin1String(kWaitAgency));
    const QString mode_name = PadEnd(mode_name_of(f.mode), kModeWidth);
    f.descr = cleaned(f.descr, !agency);
    f.alpha = cleaned(f.alpha, !agency);
    const bool tagged = f.tag_count > 0 && !f.tags.isEmpty();
    const qint32 tag = tagged ? f.tags[0].tagId : 0;
    const QString tag_id = tagged ? QString::number(tag) : QString();
    const QString tag_name = tagged ? service_tag_name(tag) : QString();
    const QString freq = PadStart(freq_to_text(f.out), kFreqWidth);
    // the tone part and the date part of the three line forms
    QString tone_part = QStringLiteral("  ") + f.tone + QStringLiteral("    ");
    if (agency)
        tone_part = QStringLiteral("  CT: ") + f.tone + QStringLiteral("  ");
    else if (!f.colorCode.isEmpty() && f.tone.isEmpty())
        tone_part = QStringLiteral("  Colorcode:") + f.colorCode + QStringLiteral("  ");
    const QString date_part = agency ? QString() : QStringLiteral(" /Upd: ") + f.lastUpdated;
    const QString line = QStringList{freq,
                                     QStringLiteral("  "),
                                     mode_name,
                                     tone_part,
                                     QStringLiteral("["),
                                     f.alpha,
                                     QStringLiteral("]  / "),
                                     f.descr,
                                     QStringLiteral("  / "),
                                     tag_name,
                                     date_part}
                             .join(QString());
    count_tag(tag);
    if (tag_passes(tagged, tag)) node = new_node(key, line);

    const QString cat_name = semicolons(cat.cName);
    const QString sub_name = semicolons(sub.scName);
    const QString group = agency ? sub_name + u'/' + cat_name + u'/' + written_as_text(sub.lat)
                                 : sub_name + QStringLiteral("#/#") + cat_name;
    const QString service = agency ? tag_id : tagged ? tag_id + u'/' + tag_name : QString();
    l.rows << Listing::Row{
        f.out,
        new ListRowItem(key, {written_as_text(f.out), f.descr, f.alpha, f.tone, group, tag_id,
                              sub_name, f.mode, gps_text(sub.lat, sub.lon, sub.range), service,
                              f.colorCode, f.slot, f.lastUpdated})};
}

} // namespace qurel::rrimport
