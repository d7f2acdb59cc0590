// Speed of the listings against the stand-in: a county of 2,000 frequencies in 100
// sub-categories (first listing; the cached listing from 500 to 8,000, with its floor), a
// system of 1,000 site frequencies and 5,000 talkgroups, and ticking the talkgroup root with
// its recount.
#include "browser_case.h"

namespace {

using fixtures::el;
using fixtures::list_el;

StandInReply big_county() {
    QList<QByteArray> cats;
    for (int c = 0; c < 10; ++c) {
        QList<QByteArray> subs;
        for (int s = 0; s < 10; ++s)
            subs << world::subcat(QByteArray::number(c * 10 + s).constData(), "Sub");
        cats << el("cid", QByteArray::number(c)) + el("cName", "Cat") + list_el("subcats", subs);
    }
    return StandInReply::answer(el("ctid", "193") + el("countyName", "Big") +
                                list_el("cats", cats));
}

void county_sizes() {
    QTest::addColumn<int>("freqs");
    for (int n : {500, 1000, 2000, 4000, 8000})
        QTest::addRow("%d frequencies", n) << n;
}

// The big county with freqs frequencies (100 sub-categories), listed once: its frequencies
// are cached and the next listing replaces this one.
void list_big_county(BrowserCase& c, int freqs) {
    c.f.standin.set_default(QStringLiteral("getCountyInfo"), big_county());
    c.f.standin.set_default(QStringLiteral("getSubcatFreqs"), world::many_freqs(freqs / 100));
    c.choose_county();
    c.b.ShowConv();
}

StandInReply big_sites() {
    QList<QByteArray> sites;
    for (int i = 0; i < 10; ++i) {
        QList<QByteArray> freqs;
        for (int j = 0; j < 100; ++j)
            freqs << el("lcn", QByteArray::number(j)) +
                         el("freq", QByteArray::number(851.0 + j * 0.0125, 'f', 4)) +
                         el("use", "") + el("colorCode", "") + el("ch_id", "");
        sites << el("siteDescr", "Site") + el("rebanded", "0") + list_el("siteFreqs", freqs);
    }
    return StandInReply::list(sites);
}

StandInReply big_categories() {
    QList<QByteArray> cats;
    for (int k = 0; k < 5; ++k)
        cats << el("tgCid", QByteArray::number(300 + k)) + el("sid", "6000") +
                    el("tgCname", "Group");
    return StandInReply::list(cats);
}

StandInReply thousand_talkgroups(int cid) {
    QList<QByteArray> items;
    for (int t = 0; t < 1000; ++t)
        items << world::tg(QByteArray::number(1000 + t).constData(),
                           QByteArray::number(cid).constData(), "D", "0", world::tg_tags("3"));
    return StandInReply::list(items);
}

} // namespace

class BenchImportListings : public QObject {
    Q_OBJECT
private slots:
    void showConvFirst() {
        BrowserCase c;
        c.f.standin.set_default(QStringLiteral("getCountyInfo"), big_county());
        c.f.standin.set_default(QStringLiteral("getSubcatFreqs"), world::many_freqs(20));
        c.choose_county();
        QBENCHMARK {
            c.b.county_freqs_cached = false;
            c.b.ShowConv();
        }
        QCOMPARE(c.b.list(ImportList::ConvFreqs).rowCount(), 2000);
    }

    // The cached listing at several sizes (100 sub-categories each): the cost per frequency
    // should not grow with the county; the smallest size is the floor.
    void showConvCached_data() { county_sizes(); }
    void showConvCached() {
        QFETCH(int, freqs);
        BrowserCase c;
        list_big_county(c, freqs);
        QBENCHMARK { c.b.ShowConv(); }
        QCOMPARE(c.b.list(ImportList::ConvFreqs).rowCount(), freqs);
    }

    // The floor of showConvCached in memory: the listed texts, a block a text, replaced by
    // fresh copies and the old copies freed. What it costs a frequency beyond the smallest
    // size is what holding and replacing that many blocks costs, whatever builds them.
    void replaceListedTexts_data() { county_sizes(); }
    void replaceListedTexts() {
        QFETCH(int, freqs);
        BrowserCase c;
        list_big_county(c, freqs);
        const QStandardItemModel& conv = c.b.list(ImportList::ConvFreqs);
        QList<QStringList> listed;
        for (int r = 0; r < conv.rowCount(); ++r) {
            QStringList row;
            for (int col = 0; col < conv.columnCount(); ++col)
                row << conv.index(r, col).data().toString();
            listed << row;
        }
        QList<QStringList> shown;
        const auto replace = [&] {
            QList<QStringList> fresh;
            for (const QStringList& row : listed) {
                QStringList copy;
                for (const QString& text : row)
                    copy << QString(text.constData(), text.size());
                fresh << copy;
            }
            shown = fresh;
        };
        replace();
        QBENCHMARK { replace(); }
        QCOMPARE(shown.size(), freqs);
    }

    void showCountyTrs() {
        BrowserCase c;
        c.f.standin.set_default(QStringLiteral("getTrsSites"), big_sites());
        c.f.standin.set_default(QStringLiteral("getTrsTalkgroupCats"), big_categories());
        getTrsSites(6000);
        getTrsTalkgroupCats(6000);
        QBENCHMARK {
            for (int k = 0; k < 5; ++k)
                c.f.standin.script(QStringLiteral("getTrsTalkgroups"),
                                   thousand_talkgroups(300 + k));
            c.b.ShowCountyTrs();
        }
        QCOMPARE(c.b.list(ImportList::Talkgroups).rowCount(), 5000);
        QCOMPARE(c.b.list(ImportList::SiteFreqs).rowCount(), 1000);
    }

    void tickTalkgroupRoot() {
        BrowserCase c;
        c.f.standin.set_default(QStringLiteral("getTrsTalkgroupCats"), big_categories());
        getTrsTalkgroupCats(6000);
        for (int k = 0; k < 5; ++k)
            c.f.standin.script(QStringLiteral("getTrsTalkgroups"), thousand_talkgroups(300 + k));
        c.b.ShowCountyTrs();
        QStandardItem* root = c.b.tv2.find_key(QStringLiteral("c2"));
        bool on = true;
        QBENCHMARK {
            root->setCheckState(on ? Qt::Checked : Qt::Unchecked);
            c.b.recount();
            on = !on;
        }
        QVERIFY(c.b.tick_count_text.endsWith(QStringLiteral(" / 5000")));
    }
};

QTEST_GUILESS_MAIN(BenchImportListings)
#include "bench_import_listings.moc"
