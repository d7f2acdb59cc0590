// Loading and storing the software options per model: only what the model's dialog shows
// is written back; the start-up file kinds per model.
#include "support/program_reset.h"
#include "tools/options/soft_options.h"

#include <QTest>

using namespace qurel::tools;

namespace {

// Checks how the software options move between the stored table and the dialog's values, and which
// start-up file kind a model has. This helper gives each slot a text of its own, such as "old7" at
// index 7, with the region left empty, so that a slot the store must not touch can be told from
// one it wrote. The tests work on local tables and pass the model number in, so they need no
// document or window.
OptionTable stored_options() {
    OptionTable o;
    for (int i = 0; i < int(o.size()); ++i)
        o[size_t(i)] = QStringLiteral("old%1").arg(i);
    o[opt_region] = QString();
    return o;
}

} // namespace

class TstSoftOptions : public QObject {
    Q_OBJECT
private slots:
    void store_keeps_hidden_options_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QList<int>>("written");
        // The numbers are the table indexes that storing may change on this model; all others must
        // keep their old text.
        QTest::newRow("100") << 100 << QList<int>{1, 2, 4, 5};
        QTest::newRow("125") << 125 << QList<int>{1, 2, 4, 5, 10};
        QTest::newRow("245") << 245 << QList<int>{1, 2, 4, 5, 7, 21};
        QTest::newRow("5001") << 5001 << QList<int>{1, 2, 4, 5, 8};
        QTest::newRow("folder row only") << 300 << QList<int>{1, 2};
    }
    void store_keeps_hidden_options() {
        QFETCH(int, model);
        QFETCH(QList<int>, written);
        const OptionTable before = stored_options();
        OptionTable options = before;
        SoftValues v;
        v.use_folder = false;
        v.folder = QStringLiteral("/data/scans");
        v.autoload = true;
        v.startup_file = QStringLiteral("/data/start.rsf");
        v.service_type = QStringLiteral("Police");
        // Switched on for every model, so only the model number can keep them out of the table.
        v.airband = v.gps = v.ar6000 = true;
        store_soft_values(v, qint16(model), options);
        const QMap<int, QString> expected{
            {1, "0"},      {2, "/data/scans"}, {4, "1"},  {5, "/data/start.rsf"},
            {7, "Police"}, {8, "1"},           {10, "1"}, {21, "1"}};
        // Walks the whole table: for model 125, index 10 must become "1" while index 7 stays
        // "old7".
        for (int i = 0; i < int(options.size()); ++i)
            QCOMPARE(options[size_t(i)], written.contains(i) ? expected[i] : before[size_t(i)]);
    }

    // What the dialog shows is what was stored; a round trip changes nothing.
    void load_then_store_round_trips() {
        OptionTable options = stored_options();
        // Flags are stored as "0" or "1", so "old1" could not survive a round trip; both flags
        // need a real value first.
        options[opt_use_folder] = QStringLiteral("1");
        options[opt_autoload] = QStringLiteral("1");
        const OptionTable before = options;
        store_soft_values(load_soft_values(options), 100, options);
        QCOMPARE(options, before);
    }

    void region_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("region");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("2") << "2" << 2;
        // Numbers outside 0 to 2 load as -1, but text that is no number loads as 0, the same as an
        // empty option.
        QTest::newRow("none") << "-1" << -1;
        QTest::newRow("above") << "3" << -1;
        QTest::newRow("below") << "-2" << -1;
        QTest::newRow("no number") << "x" << 0;
    }
    void region() {
        QFETCH(QString, text);
        QFETCH(int, region);
        OptionTable options;
        options[opt_region] = text;
        QCOMPARE(load_soft_values(options).region, region);
    }

    void file_kind_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("kind");
        QTest::newRow("100") << 100 << 2;
        QTest::newRow("125") << 125 << 0;
        QTest::newRow("245") << 245 << 19;
        QTest::newRow("1030") << 1030 << 20;
        QTest::newRow("none") << 300 << -1;
    }
    void file_kind() {
        QFETCH(int, model);
        QFETCH(int, kind);
        // A model without a kind answers an empty optional, shown here as -1. Zero would not do,
        // because it is the kind of model 125.
        QCOMPARE(startup_file_kind(qint16(model)).value_or(-1), kind);
    }
};

QTEST_GUILESS_MAIN(TstSoftOptions)
#include "tst_soft_options.moc"
