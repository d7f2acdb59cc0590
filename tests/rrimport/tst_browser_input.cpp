// The Import command's input taken from a browser listed by the stand-in on 127.0.0.1: the
// ticked county listing comes out with its keys, ticks and cells and the location texts, and
// a trunked system with its panel captions, band plan and rebanding.
#include "browser_case.h"
#include "rrimport/browser_input.h"
#include "rrimport/selection_sync.h"
#include "rrimport/trunk_info.h"

using namespace qurel::rrimport;

namespace {

QStringList keys_of(const QList<ImportListRow>& rows, bool only_ticked) {
    QStringList out;
    for (const ImportListRow& r : rows)
        if (r.checked || !only_ticked) out << r.key;
    return out;
}

// Ticks a tree node as a click on its box does.
void tick(TreeModel& tree, const char* key) {
    QStandardItem* node = tree.find_key(QLatin1String(key));
    QVERIFY(node);
    node->setCheckState(Qt::Checked);
}

} // namespace

class TestBrowserInput : public QObject {
    Q_OBJECT

private slots:
    void tickedCountyListing() {
        BrowserCase c;
        c.script_county_freqs(2);
        c.choose_county();
        c.b.choose_view(1);
        tick(c.b.tv1, "c1s1");        // both Dispatch frequencies
        tick(c.b.tv1, "cvfr-c2s3d2"); // one of Fire, Main
        ImportInput in = import_input_from(c.b);

        QCOMPARE(in.view_type, qint16(1));
        QCOMPARE(in.county_text, QStringLiteral("Los Angeles"));
        QCOMPARE(in.system_text, QString());
        const QList<ImportListRow>& conv = in.list(ImportListId::ConvFreqs);
        QCOMPARE(conv.size(), 7);
        QCOMPARE(conv[0].key, QStringLiteral("cvfr-c1s1d2"));
        QCOMPARE(conv[0].cells, c.row(c.b.list(ImportList::ConvFreqs), 0));
        QCOMPARE(conv[0].cell(conv_freq), QStringLiteral("46.54"));
        QCOMPARE(conv[0].cell(conv_group), QStringLiteral("Dispatch#/#Law"));
        // the rows are not ticked until the command carries the tree's ticks over
        QCOMPARE(keys_of(conv, true), QStringList());
        QStringList ticked_nodes;
        for (const TreeTick& t : in.tv1)
            if (t.checked) ticked_nodes << t.key;
        QCOMPARE(ticked_nodes, (QStringList{"c1s1", "cvfr-c1s1d2", "cvfr-c1s1d1", "cvfr-c2s3d2"}));
        QCOMPARE(in.tv1.first().key, QStringLiteral("c1"));
        QVERIFY(in.tv2.isEmpty());
        sync_listviews(in);
        QCOMPARE(keys_of(conv, true), (QStringList{"cvfr-c1s1d2", "cvfr-c1s1d1", "cvfr-c2s3d2"}));
    }

    void trunkedSystem() {
        BrowserCase c;
        c.choose_county();
        c.b.choose_view(0);
        c.script_talkgroups();
        c.b.choose_system(1);
        tick(c.b.tv2, "tgr-c2s2d0");
        tick(c.b.tv1, "cc1s2");
        ImportInput in = import_input_from(c.b);

        QCOMPARE(in.view_type, qint16(0));
        QCOMPARE(in.system_text, c.b.systems.value(1).text);
        QCOMPARE(in.system_type, QStringLiteral("Motorola"));
        QCOMPARE(in.panel.type, QStringLiteral("Motorola"));
        QCOMPARE(in.panel.flavor, c.b.panel.value(PanelLabel::Flavor));
        QCOMPARE(in.panel.fleet_blocks[1], QStringLiteral("1"));
        QCOMPARE(in.panel.base[0], QStringLiteral("851.0125"));
        QCOMPARE(in.panel.offset[0], QStringLiteral("380"));
        QCOMPARE(in.panel.spacing[0], QStringLiteral("25"));
        QCOMPARE(in.record_plan.size(), 1);
        QCOMPARE(in.record_plan[0].base, QStringLiteral("851.0125"));
        QCOMPARE(in.record_plan[0].spacing, QStringLiteral("25"));
        QCOMPARE(in.record_plan[0].offset, QStringLiteral("380"));
        QVERIFY(in.system_rebanded);
        QCOMPARE(in.list(ImportListId::Talkgroups).size(), 5);
        QCOMPARE(in.list(ImportListId::Talkgroups)[2].cell(1), QStringLiteral("202"));
        sync_listviews(in);
        QCOMPARE(keys_of(in.list(ImportListId::Talkgroups), true), QStringList{"tgr-c2s2d0"});
        QCOMPARE(keys_of(in.list(ImportListId::Sites), true), QStringList{"cc1s2"});
        QCOMPARE(keys_of(in.list(ImportListId::SiteFreqs), true),
                 (QStringList{"cc1s2d1", "cc1s2d2"}));
    }
};

QTEST_MAIN(TestBrowserInput)
#include "tst_browser_input.moc"
