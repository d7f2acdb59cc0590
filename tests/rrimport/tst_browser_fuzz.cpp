// Random records for the listings and the trunk panel: huge and negative counts and ids,
// numbers that are not numbers, texts with control characters, missing tags. No listing may
// crash, hang or stop before its end.
#include "browser_case.h"

#include <QRandomGenerator>
#include <cmath>
#include <limits>

namespace {

// One round lists a new county and a new system in the same browser, so later rounds also cover
// replacing an earlier listing.
constexpr int kRounds = 25;

// The fixed seed repeats the same sequence in each run, so a failure can be reproduced. Adding,
// removing or reordering a draw changes the data of everything after it.
struct Noise {
    QRandomGenerator r{20261213};

    int pick(int n) { return int(r.bounded(n)); }
    qint32 id() {
        // One draw in three takes an edge value, the rest lie from -300 to 299. The smallest int
        // is written as a subtraction because 2147483648 does not fit an int literal.
        const qint32 ids[] = {0, 1, 3, 39, 40, 208, 217, 218, -1, -2147483647 - 1, 2147483647};
        return pick(3) == 0 ? ids[pick(int(std::size(ids)))] : qint32(r.bounded(-300, 300));
    }
    qint16 count() {
        // These values have nothing to do with the length of a list, so a listing that trusts the
        // count would run past the end or loop on a negative number.
        const qint16 counts[] = {0, 1, 2, 5, 32767, -1, -32768};
        return counts[pick(int(std::size(counts)))];
    }
    double number() {
        const double odd[] = {
            0,        -0.0,      1e300, -1e300, std::numeric_limits<double>::quiet_NaN(),
            HUGE_VAL, -HUGE_VAL, 5e-324};
        // Apart from the odd values, which include NaN and the infinities, results run from -500
        // to just under 1500, so negative frequencies and impossible latitudes are common.
        return pick(3) == 0 ? odd[pick(int(std::size(odd)))] : r.bounded(2000.0) - 500;
    }
    QString text() {
        QString t;
        // A third of the texts may reach 299 characters, the others 11. About one character in
        // four is a control character below 32, NUL included.
        const int n = pick(3) == 0 ? pick(300) : pick(12);
        for (int i = 0; i < n; ++i)
            t += QChar(char16_t(pick(4) == 0 ? pick(32) : 32 + pick(0x2000)));
        return t;
    }
    QList<RrTag> tags(qint16& count) {
        QList<RrTag> t;
        const int n = pick(3);
        for (int i = 0; i < n; ++i)
            t << RrTag{id(), text()};
        // The parameter hides the member function of the same name, hence this->. One time in four
        // the stated count need not match the list.
        count = pick(4) == 0 ? this->count() : qint16(n);
        return t;
    }
    template <class T> QList<T> items(int max, qint16& count) {
        // Makes 0 to max default entries and, one time in three, a count that need not agree. The
        // callers fill in the fields, walking the real list and not the count.
        QList<T> list(pick(max + 1));
        count = pick(3) == 0 ? this->count() : qint16(list.size());
        return list;
    }
};

void fill_county(Noise& z) {
    // Writes straight into the shared county record. Assigning new lists drops those of the round
    // before, so nothing has to be cleared first.
    RrCountyRecord& c = rr_county_data().county;
    c.cats = z.items<RrCategory>(4, c.catCount);
    for (RrCategory& cat : c.cats) {
        cat.cName = z.text();
        cat.subcats = z.items<RrSubcategory>(4, cat.subcatCount);
        for (RrSubcategory& sub : cat.subcats) {
            sub.scName = z.text();
            sub.lat = z.number();
            sub.freqs = z.items<RrFreq>(6, sub.freqCount);
            for (RrFreq& f : sub.freqs) {
                f.out = z.number();
                f.descr = z.text();
                f.alpha = z.text();
                f.tone = z.text();
                f.mode = z.pick(2) ? QString::number(z.id()) : z.text();
                f.colorCode = z.text();
                f.tags = z.tags(f.tag_count);
            }
        }
    }
}

void fill_system(Noise& z) {
    RrTrsSystem& t = rr_trs_system();
    t.rr_sites = z.items<RrSite>(4, t.rr_site_count);
    for (RrSite& s : t.rr_sites) {
        s.siteDescr = z.text();
        s.lat = z.number();
        s.lon = z.number();
        s.rebanded = z.id();
        s.siteFreqs = z.items<RrSiteFreq>(5, s.freqCount);
        for (RrSiteFreq& f : s.siteFreqs) {
            f.freq = z.number();
            f.lcn = qint16(z.id());
            f.use = z.text();
        }
    }
    RrSystemRecord& sys = t.system;
    sys.sType = qint16(z.id());
    sys.sFlavor = qint16(z.id());
    sys.sVoice = qint16(z.id());
    sys.hasFleetmap = qint16(z.pick(2) ? -1 : 0);
    // The fleet map keeps its size and only the texts change, whereas the band plan below gets a
    // new length as well.
    for (QString& b : sys.fleetmap)
        b = z.text();
    sys.bandplan = z.items<RrTextTriple>(7, sys.bandplanCount);
    // The third text comes from number(), so it can read "nan", "inf" or have an exponent.
    for (RrTextTriple& b : sys.bandplan)
        b = {z.text(), z.text(), QString::number(z.number())};
    sys.sysid = z.items<RrTextTriple>(2, sys.sysidCount);
    RrTalkgroupData& g = rr_talkgroups();
    g.rr_tg_categories = z.items<RrTgCategory>(3, g.rr_tg_category_count);
    for (RrTgCategory& c : g.rr_tg_categories) {
        c.tgCid = z.id();
        c.tgCname = z.text();
    }
}

// The talkgroup answer of one category: random items, tags missing or odd.
StandInReply random_talkgroups(Noise& z) {
    QList<QByteArray> items;
    const int n = z.pick(6);
    for (int i = 0; i < n; ++i) {
        // One item in three has no tags element at all, which differs from a tag with an odd id.
        const QByteArray tags =
            z.pick(3) == 0
                ? QByteArray()
                : fixtures::list_el("tags", {fixtures::el("tagId", QByteArray::number(z.id()))});
        const char* modes[] = {"A", "D", "M", "T", "", "X"};
        const char* encs[] = {"0", "1", "2", "", "9"};
        // toHtmlEscaped takes care of markup characters but leaves control characters in, so an
        // answer may be unreadable as XML. The status check in the test allows for that.
        items << fixtures::el("tgDec", QByteArray::number(z.id())) +
                     fixtures::el("tgDescr", z.text().toHtmlEscaped().toUtf8()) +
                     fixtures::el("tgAlpha", "&#1;\t,\"x") +
                     fixtures::el("tgMode", modes[z.pick(6)]) +
                     fixtures::el("enc", encs[z.pick(5)]) + tags +
                     fixtures::el("tgCid", QByteArray::number(z.pick(2) ? 0 : z.id()));
    }
    return StandInReply::list(items);
}

} // namespace

class TestBrowserFuzz : public QObject {
    Q_OBJECT
private slots:
    void randomRecordsListToTheEnd() {
        BrowserCase c;
        Noise z;
        // The service filter is switched on with one service ticked, so the random tag ids also
        // pass through the filtering.
        c.settings.checks[QStringLiteral("servicefilter")] = 1;
        c.settings.checks[QStringLiteral("service3")] = 1;
        for (int round = 0; round < kRounds; ++round) {
            fill_county(z);
            // The record was filled directly, so it is flagged as already loaded before ShowConv
            // lists it.
            c.b.county_freqs_cached = true;
            c.b.ShowConv();
            // The final status is the proof that the listing reached its end. The system listing
            // ends with three dots instead of one.
            QCOMPARE(c.session.status(), QStringLiteral("Done."));
            QVERIFY(!c.b.listing());
            for (const TagCounter& t : c.b.svc_count)
                QVERIFY(t.count >= 0 && t.count <= kCounterCap);

            fill_system(z);
            // fill_system makes at most three talkgroup categories, so four scripted answers are
            // enough for one per category.
            for (int k = 0; k < 4; ++k)
                c.f.standin.script(QStringLiteral("getTrsTalkgroups"), random_talkgroups(z));
            c.b.ShowTrsInfo();
            c.b.ShowCountyTrs();
            // a call whose answer cannot be read says so; the listing still ends
            QVERIFY2(c.session.status() == QStringLiteral("Done...") ||
                         c.session.status().startsWith(QLatin1String(kCallFailed)),
                     qPrintable(c.session.status()));
            c.f.standin.clear_log();
            c.b.recount();
            // Messages to the user are allowed and not checked; they are dropped so they do not
            // pile up over the rounds.
            c.f.fakes.prompter->shown.clear();
        }
    }
};

QTEST_GUILESS_MAIN(TestBrowserFuzz)
#include "tst_browser_fuzz.moc"
