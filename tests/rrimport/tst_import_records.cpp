// The import records: each kind filled from its field list, outside text that cannot add a
// field or a line, and the node keys.
#include "rrimport/import_records.h"

#include <QtTest>

class TestImportRecords : public QObject {
    Q_OBJECT

private slots:
    void records_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("fields");

        QTest::newRow("SIN")
            << int(RecordKind::Sin245)
            << QStringList{"Motorola", "6643", "Metro", "01-02-2020 10:00:00", "Motorola", "0"}
            << "SIN,Motorola,6643,StateId=0,Metro,Off,01-02-2020 10:00:00,Motorola,,,,,,,,,,,,,,,,0"
            << 24;
        QTest::newRow("SIN without a name")
            << int(RecordKind::Sin245)
            << QStringList{"LTR", "12", "", "10-10-2001 10:10:10", "Motorola", "0"}
            << "SIN,LTR,12,StateId=0,,Off,10-10-2001 10:10:10,Motorola,,,,,,,,,,,,,,,,0" << 24;
        QTest::newRow("UID") << int(RecordKind::Uid245) << QStringList{} << "UID,UID Editor" << 2;
        QTest::newRow("GIN")
            << int(RecordKind::Gin245) << QStringList{"Fire", "0.000000", "-00.000000", "0.0"}
            << "GIN,C-Group,CGroupId=0,AgencyId=0,Fire,Off,0.000000,-00.000000,0.0,,," << 12;
        QTest::newRow("SIF")
            << int(RecordKind::Sif245) << QStringList{"2",     "6643", "North Tower",     "40.1",
                                                      "-75.2", "25",   "Custom/Rebanded", "Wide"}
            << "SIF,Site,SiteId=2,TrunkId=6643,North Tower,Off,40.1,-75.2,25,AUTO,Custom/Rebanded,"
               "Wide,Circle,0,,,,,,,,,,,,"
            << 26;
        QTest::newRow("TFQ") << int(RecordKind::Tfq245)
                             << QStringList{"0851.012500", "7", "", "RAN="}
                             << "TFQ,0851.012500,7,,RAN=" << 5;
        QTest::newRow("group line")
            << int(RecordKind::GroupLine245)
            << QStringList{"1", "01-2345", "FIRE DISP", "Digital", "Fire Dispatch", "Red", "Slow"}
            << "1,01-2345,FIRE DISP,Off,Digital,Fire Dispatch,2,0,Off,Auto,Red,Slow,,," << 15;
        // Outside text with a comma, a quote and a line feed keeps the record's shape.
        QTest::newRow("site name with comma and line feed")
            << int(RecordKind::Sif245)
            << QStringList{"1", "9", "North, \"Tower\"\nEast", "0", "0", "25", "Standard", "Wide"}
            << "SIF,Site,SiteId=1,TrunkId=9,North; TowerEast,Off,0,0,25,AUTO,Standard,Wide,Circle,"
               "0,,,,,,,,,,,,"
            << 26;
        QTest::newRow("category with comma")
            << int(RecordKind::Gin245) << QStringList{"Fire, EMS", "1", "2", "3"}
            << "GIN,C-Group,CGroupId=0,AgencyId=0,Fire; EMS,Off,1,2,3,,," << 12;
        QTest::newRow("a value that looks like a field")
            << int(RecordKind::Tfq245) << QStringList{"{1}", "x"} << "TFQ,{1},x,," << 5;
    }
    void records() {
        QFETCH(int, kind);
        QFETCH(QStringList, values);
        QFETCH(QString, record);
        QFETCH(int, fields);

        const QString built = build_record(RecordKind(kind), values);
        QCOMPARE(built, record);
        QCOMPARE(int(built.split(QLatin1Char(',')).size()), fields);
    }

    void fixed_band_plan_has_27_fields() {
        QCOMPARE(int(QString::fromLatin1(kMcpFixed).split(QLatin1Char(',')).size()), 27);
    }

    void clean_field_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cleaned");

        QTest::newRow("comma") << "Fire, EMS"
                               << "Fire; EMS";
        QTest::newRow("quotes") << "\"Main\" St"
                                << "Main St";
        QTest::newRow("line feed and CR") << "A\r\nB"
                                          << "AB";
        QTest::newRow("tab and DEL") << QString("A\tB") + QChar(127) << "AB";
        QTest::newRow("kept") << "Dept. 1 / Ops-2 & 'x'"
                              << "Dept. 1 / Ops-2 & 'x'";
        QTest::newRow("upper half kept") << QString::fromUtf8("Café") << QString::fromUtf8("Café");
    }
    void clean_field() {
        QFETCH(QString, text);
        QFETCH(QString, cleaned);
        QCOMPARE(::clean_field(text), cleaned);
    }

    void keys_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("key");

        QTest::newRow("system") << "SYS-" << QList<int>{7} << "SYS-007";
        QTest::newRow("group") << "GRP-999-" << QList<int>{7, 12} << "GRP-999-007-012";
        QTest::newRow("trunk frequency") << "TFQ-" << QList<int>{7, 2, 100} << "TFQ-007-002-100";
        QTest::newRow("wider than three") << "TFQ-" << QList<int>{999, 1000} << "TFQ-999-1000";
        QTest::newRow("negative") << "SYS-" << QList<int>{-1} << "SYS--001";
    }
    void keys() {
        QFETCH(QString, prefix);
        QFETCH(QList<int>, numbers);
        QFETCH(QString, key);
        QCOMPARE(node_key(prefix, numbers), key);
    }
};

QTEST_GUILESS_MAIN(TestImportRecords)
#include "tst_import_records.moc"
