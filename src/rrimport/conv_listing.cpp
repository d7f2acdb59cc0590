// The conventional and agency listings: categories, sub-categories and their frequencies into
// the first tree and the conventional frequency list.
#include "core/item_key.h"
#include "core/lenient_number.h"
#include "rrimport/import_browser.h"
#include "core/tree_items.h"
#include "rrimport/tree_rows.h"
#include "webservice/answer_conversions.h"
#include "webservice/lookup_tables.h"
#include "webservice/rr_county.h"
#include "webservice/rr_lookups.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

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

// Blanks that right-align a text of the frequency lines as PadStart does, up to kFreqWidth.
constexpr char16_t kBlanks[] = u"           ";
static_assert(std::size(kBlanks) - 1 == kFreqWidth);

QStringView blanks_before(const QString& text, int width) {
    return QStringView(kBlanks).left(std::clamp<qsizetype>(width - text.size(), 0, kFreqWidth));
}

// The parts joined into one text, made in one block of its exact size.
QString joined(std::initializer_list<QStringView> parts) {
    qsizetype size = 0;
    for (QStringView p : parts)
        size += p.size();
    QString text;
    text.reserve(size);
    for (QStringView p : parts)
        text.append(p);
    return text;
}

} // namespace

struct ImportBrowser::Listing {
    struct Row {
        double out;
        QStandardItem* item;
    };
    // The texts of a service tag: its number, name and the service column's text.
    struct Tag {
        QString id, name, service;
    };
    QList<Row> rows;
    QStringList failed; // sub-categories whose fetch failed
    // Texts read from the tables, made once a listing: the tags met and the mode names of
    // the mode texts met (padded). Forgotten whenever events ran, as the tables may change.
    QHash<qint32, Tag> tags;
    QHash<QString, QString> modes;
};

// The texts that every frequency of a sub-category shares, made once a sub-category.
struct ImportBrowser::SubcategoryTexts {
    QString name;       // the sub-category's name, "," made ";"
    QString group;      // the group column's text
    QString gps;        // latitude, longitude and range
    QString key_prefix; // frequency_key_prefix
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
            session_.show_progress(QLatin1String(kWaitPercent) + QString::number(int(share)) +
                                   QStringLiteral(" %"));
        progress = std::clamp(int(agency ? share : round_half_even(share)), 0, 100);
        emit changed();
        // events run during the fetches: take the category by its position again each time
        QList<RrCategory>& now =
            agency ? rr_county_data().agency.cats : rr_county_data().county.cats;
        if (c >= now.size()) break;
        RrCategory& cat = now[c];
        auto* cat_node = tree_new_node(category_key(c + 1), cat.cName);
        QList<QStandardItem*> sub_nodes;
        const int m = int(std::min<qsizetype>(cat.subcatCount, cat.subcats.size()));
        for (int s = 0; s < m && s < cat.subcats.size(); ++s) {
            auto* sub_node = tree_new_node(subcategory_key(c + 1, s + 1), cat.subcats[s].scName);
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

    if (!agency) county_freqs_cached = l.failed.isEmpty();
    if (l.failed.isEmpty()) {
        end_listing(QLatin1String(agency ? "Done...." : "Done."));
        return;
    }
    // the failure, and what it left empty
    session_.set_status(QLatin1String(kCallFailed) + chain_last_failure() +
                        QStringLiteral(" Not read, listed empty: ") +
                        l.failed.join(QStringLiteral(", ")) + u'.');
    end_listing(QString());
}

void ImportBrowser::end_listing(const QString& done_status) {
    restart_recount();
    if (!done_status.isEmpty()) session_.set_done_status(done_status);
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
        // events ran during the fetch
        l.tags.clear();
        l.modes.clear();
    }
    const int count = int(std::min<qsizetype>(sub.freqCount, sub.freqs.size()));
    sub_node->setText(sub.scName + count_suffix(count));
    SubcategoryTexts texts;
    texts.name = semicolons(sub.scName);
    const QString cat_name = semicolons(cat.cName);
    texts.group = agency ? texts.name + u'/' + cat_name + u'/' + written_as_text(sub.lat)
                         : texts.name + QStringLiteral("#/#") + cat_name;
    texts.gps = gps_text(sub.lat, sub.lon, sub.range);
    texts.key_prefix = frequency_key_prefix(i, j);
    QList<QStandardItem*> freq_nodes;
    freq_nodes.reserve(count);
    for (int k = 0; k < count; ++k) {
        RrFreq& f = sub.freqs[k];
        QStandardItem* node = nullptr;
        add_frequency(l, texts, f, k + 1, agency, node);
        if (node) freq_nodes << node;
    }
    append_sorted(sub_node, freq_nodes);
}

void ImportBrowser::add_frequency(Listing& l, const SubcategoryTexts& texts, RrFreq& f, int k,
                                  bool agency, QStandardItem*& node) {
    if (agency) session_.show_progress(QLatin1String(kWaitAgency));
    auto mode = l.modes.find(f.mode);
    if (mode == l.modes.end())
        mode = l.modes.insert(f.mode, PadEnd(mode_name_of(f.mode), kModeWidth));
    f.descr = cleaned(f.descr, !agency);
    f.alpha = cleaned(f.alpha, !agency);
    const bool tagged = f.tag_count > 0 && !f.tags.isEmpty();
    const qint32 tag_number = tagged ? f.tags[0].tagId : 0;
    static const Listing::Tag kUntagged;
    const Listing::Tag* tag = &kUntagged;
    if (tagged) {
        auto known = l.tags.find(tag_number);
        if (known == l.tags.end()) {
            Listing::Tag t{QString::number(tag_number), service_tag_name(tag_number), {}};
            t.service = agency ? t.id : t.id + u'/' + t.name;
            known = l.tags.insert(tag_number, t);
        }
        tag = &*known;
    }
    const QString written = written_as_text(f.out);
    const QString freq = written_freq_to_text(written);
    // the tone part and the date part of the three line forms
    const bool colour_code = !agency && !f.colorCode.isEmpty() && f.tone.isEmpty();
    const QStringView tone_before = agency ? u"  CT: " : colour_code ? u"  Colorcode:" : u"  ";
    const QStringView tone_after = agency || colour_code ? u"  " : u"    ";
    const QString line =
        joined({blanks_before(freq, kFreqWidth), freq, u"  ", *mode, tone_before,
                colour_code ? f.colorCode : f.tone, tone_after, u"[", f.alpha, u"]  / ", f.descr,
                u"  / ", tag->name, agency ? u"" : u" /Upd: ", agency ? QString() : f.lastUpdated});
    count_tag(tag_number);
    const QString key = joined({texts.key_prefix, QString::number(k)});
    if (tag_passes(tagged, tag_number)) node = tree_new_node(key, line);

    l.rows << Listing::Row{
        f.out, new ListRowItem(key, {written, f.descr, f.alpha, f.tone, texts.group, tag->id,
                                     texts.name, f.mode, texts.gps, tag->service, f.colorCode,
                                     f.slot, f.lastUpdated})};
}

} // namespace qurel::rrimport
