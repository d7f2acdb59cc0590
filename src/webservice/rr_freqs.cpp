/*
 * Fetches frequency lists from the web service, either for a sub-category or for one service tag
 * of a county, each into its own shared list. Both go through fetch_freqs and read_freq, where a
 * FreqStyle chooses how the same fields are converted and which are read at all. The public
 * functions empty their list before sending, so a failed call leaves no earlier frequencies.
 */
#include "webservice/rr_freqs.h"

#include "webservice/answer_conversions.h"
#include "webservice/answer_reader.h"
#include "webservice/soap_client.h"

namespace qurel::webservice {

namespace {

constexpr qint32 kSubcatFreqsMethod = 17;
constexpr qint32 kCountyFreqsByTagMethod = 21;

// The two calls read the same record in two ways.
enum class FreqStyle {
    Subcategory,
    CountyTag
};

void read_frequency(const XmlElement* node, QStringView name, FreqStyle style, double& field) {
    if (style == FreqStyle::CountyTag) {
        read_field(node, name, field);
        return;
    }
    // Only the sub-category style converts from text; when the child is absent the field keeps its
    // value.
    if (const auto text = child_text(node, name)) field = text_to_freq(*text);
}

bool read_freq(RrFreq& f, const XmlElement* item, FreqStyle style) {
    // An item without children is accepted as it is and not reported as a failure, so the list can
    // contain entries with no data.
    if (!has_children(item)) return true;
    const bool sub = style == FreqStyle::Subcategory;
    read_field(item, u"fid", f.fid);
    read_frequency(item, u"out", style, f.out);
    read_frequency(item, u"in", style, f.in);
    read_field(item, u"callsign", f.callsign);
    read_field(item, u"descr", f.descr);
    read_field(item, u"alpha", f.alpha);
    if (sub) {
        f.descr = semicolons(f.descr);
        f.alpha = semicolons(f.alpha);
    }
    read_field(item, u"tone", f.tone);
    read_field(item, u"mode", f.mode);
    read_field(item, u"class", f.class_);
    if (sub) {
        read_field(item, u"colorCode", f.colorCode);
        read_field(item, u"slot", f.slot);
    }
    // The outcome is stored and not returned at once, so sort and lastUpdated are still read when
    // the tags did not fit.
    const bool fits = read_tags(item, f.tags, f.tag_count, sub);
    read_field(item, u"sort", f.sort);
    read_field(item, u"lastUpdated", f.lastUpdated);
    return fits;
}

bool fetch_freqs(SoapCall& call, RrFreqList& list, FreqStyle style) {
    if (!call.send() || !call.answer_expected()) return false;
    // Relies on the caller having emptied the list: a nil result is a success with count 0.
    if (call.result_nil()) return true;
    bool fits = true;
    // One entry whose tags do not fit makes the whole call return false, yet the other entries are
    // still read, because the lambda only records the failure.
    fits &=
        fill_list(call.result(), list.freqs, list.count, 1,
                  [&](RrFreq& f, const XmlElement* item) { fits &= read_freq(f, item, style); });
    return fits;
}

} // namespace

RrFreqLists& rr_freq_lists() {
    static RrFreqLists lists;
    return lists;
}

void reset_rr_freq_lists() { rr_freq_lists() = RrFreqLists{}; }

bool getSubcatFreqs(qint32 scid) {
    RrFreqList& list = rr_freq_lists().rr_subcat_freqs;
    list = RrFreqList{};
    SoapCall call(kSubcatFreqsMethod);
    call.add(QStringLiteral("scid"), scid);
    return fetch_freqs(call, list, FreqStyle::Subcategory);
}

bool getCountyFreqsByTag(qint32 ctid, qint32 tag) {
    RrFreqList& list = rr_freq_lists().rr_tag_freqs;
    list = RrFreqList{};
    SoapCall call(kCountyFreqsByTagMethod);
    call.add(QStringLiteral("ctid"), ctid);
    call.add(QStringLiteral("tag"), tag);
    return fetch_freqs(call, list, FreqStyle::CountyTag);
}

} // namespace qurel::webservice
