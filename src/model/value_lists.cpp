/*
 * Produces the items a field can offer on the current model. A table built on first use maps each
 * key to its domain; visit_domain picks the domain's case for the model and sends the items of
 * each group whose condition holds to an ItemSink. One sink gathers them into a list for
 * domain_items and value_list, the other compares them with a text for domain_holds_upper, so both
 * see the same items in the same order. Model, mode flags and shared lists are read anew on each
 * call, so results follow the program state.
 */
#include "model/value_lists.h"

#include "core/program_state.h"
#include "core/services.h"
#include "model/domain_rules.h"
#include "model/tone_tables.h"

#include <QHash>
#include <algorithm>

namespace qurel::model {

namespace {

struct DispatchTable {
    std::vector<Domain> domains;
    QStringList keys;
    // Points into domains, so that vector must not grow or be copied once the map is filled.
    QHash<QString, const Domain*> by_key;
};

const DispatchTable& dispatch_table() {
    static const DispatchTable table = [] {
        DispatchTable t;
        // The order of the families sets the order of field_keys() and decides which domain wins
        // when two share a key.
        for (auto family : {digital_voice_domains, service_offset_domains, bandwidth_step_domains,
                            mode_domains, radio_setting_domains, tone_code_domains,
                            alert_display_domains, trunk_list_domains, range_flag_domains})
            for (Domain& d : family())
                t.domains.push_back(std::move(d));
        // Runs only after all domains are in place, because a growing vector moves its elements
        // and would leave the stored pointers dangling. Returning the table moves the vector at
        // most, which keeps the elements at their addresses.
        for (const Domain& d : t.domains)
            for (const char* key : d.keys) {
                const QString k = QString::fromLatin1(key);
                // Added even for a repeated key, so keys can hold a key twice while by_key keeps
                // its first domain.
                t.keys << k;
                if (!t.by_key.contains(k)) // an entry later in the order never matches
                    t.by_key.insert(k, &d);
            }
        return t;
    }();
    return table;
}

// The standard RadioReference tags in the order offered, each with its id as item data;
// the custom and racing tags 208..217 follow without item data.
constexpr int kStandardTagOrder[] = {15, 17, 37, 29, 4,  9, 25, 16, 3,  8,  24, 13, 12, 11,
                                     2,  7,  23, 31, 30, 1, 6,  22, 14, 20, 32, 33, 26, 34};
constexpr int kFirstCustomTag = 208;
constexpr int kLastCustomTag = 217;
constexpr int kOffsetEntries = 39;

// What a single visit needs to choose and build items. It holds references only and must not
// outlive the call that made it.
struct Inputs {
    const ProgramState& s;
    const ValueTables& tables;
    const ToneTables& tones;
    qint16 first_item;
    const QString& prefix;
};

bool holds(When when, const Inputs& in) {
    const ProgramState& s = in.s;
    switch (when) {
    case When::Always:
        return true;
    case When::ModeAm:
        return s.mode_am != 0;
    // The exact opposite of ModeP25, so one of the two conditions holds at any time, whatever the
    // other mode flags say.
    case When::ModeFmPlain:
        return s.mode_p25 == 0;
    case When::ModeP25:
        return s.mode_p25 != 0;
    case When::ModeMot:
        return s.mode_mot != 0;
    case When::ModeEdacs:
        return s.mode_edacs != 0;
    case When::ModeLtr:
        return s.mode_ltr != 0;
    case When::ModeScat:
        return s.mode_scat != 0;
    case When::ModeCtcss:
        return s.mode_ctcss != 0;
    case When::ModeDcs:
        return s.mode_dcs != 0;
    case When::ToneSearch:
        return s.tone_search != 0;
    case When::NoToneSearch:
        return s.tone_search == 0;
    case When::CtcssOff:
        return s.ctcss_off != 0;
    case When::ScanListExtras:
        return in.first_item == 3;
    }
    return false;
}

// Joins the optional prefix, the run's head and the number. With prefix "B", head "-" and n = 5 in
// decimal this gives "B-5"; in hexadecimal 31 is written "1F", and as a letter n is the character
// code, so 65 gives "A".
QString run_item(const NumberRun& r, int n, const QString& prefix) {
    QString number;
    switch (r.digits) {
    case Digits::Decimal:
        number = QString::number(n);
        break;
    case Digits::Hex:
        number = QString::number(n, 16).toUpper();
        break;
    case Digits::Letter:
        number = QChar(n);
        break;
    }
    return (r.use_prefix ? prefix : QString()) + QLatin1String(r.head) + number;
}

// Takes the items of a domain in their order: the tables' fixed texts as they stand, every
// other item as a text.
class ItemSink {
public:
    // Fixed texts arrive as raw Latin-1, which lets a sink look at them without first creating a
    // QString.
    virtual void fixed(const char* latin1) = 0;
    virtual void item(const QString& text, qint32 data) = 0;

protected:
    // Protected and not virtual: a sink cannot be deleted through the base class, and the sinks
    // here live on the stack.
    ~ItemSink() = default;
};

// The items gathered into a list.
class ListSink final : public ItemSink {
public:
    explicit ListSink(QList<ComboItem>& out) : out_(out) {}
    void fixed(const char* latin1) override { out_.append({QString::fromLatin1(latin1), 0}); }
    void item(const QString& text, qint32 data) override { out_.append({text, data}); }

private:
    QList<ComboItem>& out_;
};

// Whether an item, upper-cased, equals a given text. An ASCII item is compared character by
// character, which gives what comparing its upper-cased copy would.
class UpperMatch final : public ItemSink {
public:
    // Keeps only a view, so the text must outlive the object. It must already be in upper case,
    // since only the item's side is converted.
    explicit UpperMatch(QStringView upper) : upper_(upper) {}
    void fixed(const char* latin1) override {
        // After a hit the remaining items still arrive but are no longer compared.
        if (!found_) found_ = matches(QLatin1StringView(latin1));
    }
    void item(const QString& text, qint32) override {
        if (!found_) found_ = matches(QStringView(text));
    }
    bool found() const { return found_; }

private:
    template <typename View> bool matches(View item) const {
        // This scan has to come before the length test, because upper-casing text outside ASCII
        // can change its length: "ß" becomes "SS".
        for (qsizetype i = 0; i < item.size(); ++i)
            if (item[i].unicode() >= 0x80) return item.toString().toUpper() == upper_;
        if (item.size() != upper_.size()) return false;
        for (qsizetype i = 0; i < item.size(); ++i)
            if (ascii_upper(item[i].unicode()) != upper_[i].unicode()) return false;
        return true;
    }
    static char16_t ascii_upper(char16_t c) { return c >= u'a' && c <= u'z' ? c - 32 : c; }

    QStringView upper_;
    bool found_ = false;
};

void add(ItemSink& out, const QString& text, qint32 data = 0) { out.item(text, data); }

void add_entries(ItemSink& out, const auto& list, int first, int last, bool skip_empty = false) {
    // The end is cut to the list's last index, so a short list gives what it has; for an empty one
    // the end is -1 and the loop does not run.
    const int end = std::min<int>(last, int(list.size()) - 1);
    for (int i = first; i <= end; ++i)
        if (!skip_empty || !list[size_t(i)].isEmpty()) add(out, list[size_t(i)]);
}

void add_source(ItemSink& out, Source source, const Inputs& in) {
    const ValueTables& t = in.tables;
    switch (source) {
    // add_group handles these two itself, so they add nothing here.
    case Source::Texts:
    case Source::Run:
        break;
    case Source::CtcssTones:
        add_entries(out, in.tones.ctcss_list, 1, in.tones.ctcss_count);
        break;
    case Source::CtcssFirst50:
        // Counts list entries, not standard tones: model 5001 has two extra tones among its first
        // 50 entries, so its list stops at "241.8".
        add_entries(out, in.tones.ctcss_list, 1, kStandardTones);
        break;
    case Source::DcsAll:
        // Unfilled entries are passed on as empty items, eight of them on a model with 104 codes;
        // DcsFilled leaves them out.
        add_entries(out, in.tones.dcs_list, 1, kDcsEntries - 1);
        break;
    case Source::DcsFilled:
        add_entries(out, in.tones.dcs_list, 1, kDcsEntries - 1, true);
        break;
    case Source::ServiceTags:
        // Ids are checked against the list's size because the names may not be loaded yet; a
        // missing tag is left out.
        for (int id : kStandardTagOrder)
            if (id < t.rr_service_tags.size()) add(out, t.rr_service_tags[id], id);
        for (int id = kFirstCustomTag; id <= kLastCustomTag; ++id)
            if (id < t.rr_service_tags.size()) add(out, t.rr_service_tags[id]);
        break;
    case Source::StepList:
        add_entries(out, t.step_list, 0, int(t.step_list.size()) - 1);
        break;
    case Source::BandwidthList:
        add_entries(out, t.bandwidth_list, 0, int(t.bandwidth_list.size()) - 1);
        break;
    case Source::BankGroupList:
        // A list with a single entry offers no choice and adds nothing.
        if (t.bank_group_list.size() > 1)
            add_entries(out, t.bank_group_list, 0, int(t.bank_group_list.size()) - 1);
        break;
    case Source::ModeList:
        for (const QString& m : t.mode_list)
            if (!m.isEmpty() && m != QLatin1String("dummy")) add(out, m);
        break;
    case Source::Offsets:
        // All plus entries come before the minus ones. If entry 1 held "5.0", the items would be
        // "+1: +5.0" and later "-1: -5.0".
        for (const QChar sign : {QLatin1Char('+'), QLatin1Char('-')})
            for (int n = 1; n <= kOffsetEntries && n < t.offset_list.size(); ++n)
                add(out, sign + QString::number(n) + QLatin1String(": ") + sign + t.offset_list[n]);
        break;
    case Source::TrunkSystems:
        for (const ComboItem& i : t.trunk_systems)
            add(out, i.text, i.data);
        break;
    }
}

void add_group(ItemSink& out, const ItemGroup& p, const Inputs& in) {
    if (!holds(p.when, in)) return;
    if (p.source == Source::Texts) {
        for (const char* text : p.texts)
            out.fixed(text);
    } else if (p.source == Source::Run) {
        // A step of zero would never reach the end, so such a run adds nothing. From 1 to 10 in
        // steps of 4 the numbers are 1, 5 and 9.
        if (p.run.step > 0)
            for (int n = p.run.first; n <= p.run.last; n += p.run.step)
                add(out, run_item(p.run, n, in.prefix));
    } else {
        add_source(out, p.source, in);
    }
}

// The first matching case wins, and one without models fits any model, so it has to stand after
// the specific cases. The pointer leads into the dispatch table, which lasts for the run.
const DomainCase* case_for(const Domain& d, int model) {
    for (const DomainCase& c : d.cases)
        if (c.models.empty() ||
            std::find(c.models.begin(), c.models.end(), model) != c.models.end())
            return &c;
    return nullptr;
}

// The domain's items on the current model and flags, into a sink; the case's warning, if
// any, into *notice.
void visit_domain(ItemSink& out, const QString& key, qint16 first_item, const QString& prefix,
                  QString* notice) {
    const Domain* domain = dispatch_table().by_key.value(key, nullptr);
    if (!domain) return;
    const ProgramState& s = state();
    const DomainCase* c = case_for(*domain, s.modelnumber);
    if (!c) return;
    // Set as soon as the case is chosen, even if none of its groups adds an item; otherwise
    // *notice keeps its earlier content.
    if (notice && c->notice) *notice = QString::fromLatin1(c->notice);
    const Inputs in{s, value_tables(), tone_tables(s.modelnumber), first_item, prefix};
    for (const ItemGroup& p : c->groups)
        add_group(out, p, in);
}

} // namespace

const QStringList& field_keys() { return dispatch_table().keys; }

QList<ComboItem> first_items(qint16 first_item) {
    QList<ComboItem> list;
    ListSink out(list);
    // A bit test, unlike the comparisons below, so 3 passes here and again at "Search", giving two
    // items in that order.
    if (first_item & 1) add(out, QStringLiteral("None"));
    if (first_item == 2) add(out, QString());
    if (first_item == 3) add(out, QStringLiteral("Search"));
    if (first_item == 4) add(out, QStringLiteral("Off"));
    if (first_item == 6) add(out, QStringLiteral("0"));
    return list;
}

QList<ComboItem> domain_items(const QString& key, qint16 first_item, const QString& prefix,
                              QString* notice) {
    QList<ComboItem> out;
    ListSink sink(out);
    visit_domain(sink, key, first_item, prefix, notice);
    return out;
}

// Compares the items as they are produced, without building a list. The null notice keeps the
// check silent, and first_item 0 leaves out groups that depend on ScanListExtras.
bool domain_holds_upper(const QString& key, QStringView upper) {
    UpperMatch match(upper);
    visit_domain(match, key, 0, QString(), nullptr);
    return match.found();
}

QList<ComboItem> value_list(const QString& key, qint16 first_item, const QString& prefix) {
    QString notice;
    // first_item goes to both functions: 3 puts "None" and "Search" in front and also turns on the
    // domain's ScanListExtras groups.
    QList<ComboItem> items = domain_items(key, first_item, prefix, &notice);
    if (!notice.isEmpty()) prompter().message(notice);
    return first_items(first_item) + items;
}

int selected_position(qint16 list_index, int count) {
    // With five items, 100 selects position 0 and 104 position 4, while 99 and 105 give -1. An
    // empty list always gives -1.
    const int pos = int(list_index) - 100;
    return (list_index >= 100 && pos < count) ? pos : -1;
}

} // namespace qurel::model
