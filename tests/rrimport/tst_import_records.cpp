// The import records: each kind filled from its field list, outside text that cannot add a
// field or a line, and the node keys.
#include "rrimport/import_records.h"

#include <QTest>

using namespace qurel::rrimport;

// Each expected record is written out in full, because the place of a value in its line is what
// counts: one comma too many or too few moves every later field. The slots come in pairs, with the
// _data slot adding rows and its partner checking one row at a time. No state is shared between
// them, so they can run in any order.
class TestImportRecords : public QObject {
    Q_OBJECT

private slots:
    // The values column holds just the parts that change, in the order in which they are filled
    // in; tags and fixed texts come from the record kind. The fields column states the expected
    // count separately, so a slip in a long run of commas in the record column shows up too.
    void records_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("fields");

        // The six values do not lie side by side. Type, id and name go to fields 2, 3 and 5,
        // around the fixed "StateId=0", and the last value "0" ends up in field 24 after 15 empty
        // ones.
        QTest::newRow("SIN")
            << int(RecordKind::Sin245)
            << QStringList{"Motorola", "6643", "Metro", "01-02-2020 10:00:00", "Motorola", "0"}
            << "SIN,Motorola,6643,StateId=0,Metro,Off,01-02-2020 10:00:00,Motorola,,,,,,,,,,,,,,,,0"
            << 24;
        // An empty name keeps its place as an empty field, so the count stays at 24 and nothing
        // behind it moves.
        QTest::newRow("SIN without a name")
            << int(RecordKind::Sin245)
            << QStringList{"LTR", "12", "", "10-10-2001 10:10:10", "Motorola", "0"}
            << "SIN,LTR,12,StateId=0,,Off,10-10-2001 10:10:10,Motorola,,,,,,,,,,,,,,,,0" << 24;
        QTest::newRow("UID") << int(RecordKind::Uid245) << QStringList{} << "UID,UID Editor" << 2;
        QTest::newRow("GIN")
            << int(RecordKind::Gin245) << QStringList{"Fire", "0.000000", "-00.000000", "0.0"}
            << "GIN,C-Group,CGroupId=0,AgencyId=0,Fire,Off,0.000000,-00.000000,0.0,,," << 12;
        // Some values complete a field instead of filling it: "2" becomes "SiteId=2" and "6643"
        // becomes "TrunkId=6643".
        QTest::newRow("SIF")
            << int(RecordKind::Sif245) << QStringList{"2",     "6643", "North Tower",     "40.1",
                                                      "-75.2", "25",   "Custom/Rebanded", "Wide"}
            << "SIF,Site,SiteId=2,TrunkId=6643,North Tower,Off,40.1,-75.2,25,AUTO,Custom/Rebanded,"
               "Wide,Circle,0,,,,,,,,,,,,"
            << 26;
        QTest::newRow("TFQ") << int(RecordKind::Tfq245)
                             << QStringList{"0851.012500", "7", "", "RAN="}
                             << "TFQ,0851.012500,7,,RAN=" << 5;
        // This record has no tag of its own and starts directly with the first value.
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
        QTest::newRow("396 SIN")
            << int(RecordKind::Sin396) << QStringList{"Motorola", "Metro", "."}
            << "SIN,Motorola,Metro,.,0,0,2,r,r,r,r,r,.,r,r,r,r,r,r,NONE,0,0,400" << 23;
        // The single value goes to field 12; the numbers 1 to 10 behind it are fixed text of the
        // record.
        QTest::newRow("TRN") << int(RecordKind::Trn396) << QStringList{"2C000000"}
                             << "TRN,type,False,0,Ignore,False,RSV1,RSV2,Off,Auto,Custom,2C000000,"
                                "1,2,3,4,5,6,7,8,9,10,False,Off,On,,0"
                             << 27;
        QTest::newRow("QGL") << int(RecordKind::Qgl396) << QStringList{} << "QGL data:" << 1;
        QTest::newRow("396 GIN") << int(RecordKind::Gin396) << QStringList{"Fire", ""}
                                 << "GIN,type,Fire,.,0," << 6;
        QTest::newRow("TID") << int(RecordKind::Tid396) << QStringList{"1234", "FIRE", "Digital"}
                             << "TID,1234,FIRE,,,,,,,Digital,,,,Any" << 14;
        QTest::newRow("TID edacs")
            << int(RecordKind::Tid396Edacs) << QStringList{"01-012", "FIRE", "All"}
            << "TID,01-012,FIRE,,,,,,,All" << 10;
        QTest::newRow("396 SIF") << int(RecordKind::Sif396)
                                 << QStringList{"North", "None", "Custom", "Wide(standard)"}
                                 << "SIF,type,North,None,0,0,AUTO,0,1,rsv,rsv,None,,rsv,Custom,"
                                    "Wide(standard),400,"
                                 << 18;
        // With a position the record grows from 18 to 21 fields: the one empty field after "None"
        // gives way to four, namely latitude, longitude, range and a fixed 1.
        QTest::newRow("396 SIF with GPS")
            << int(RecordKind::Sif396Gps)
            << QStringList{"North", "1", "40.1", "-75.2", "25", "800 Splinter", "Wide(standard)"}
            << "SIF,type,North,1,0,0,AUTO,0,1,rsv,rsv,None,40.1,-75.2,25,1,rsv,800 Splinter,"
               "Wide(standard),400,"
            << 21;
        QTest::newRow("TFQ type1") << int(RecordKind::Tfq396Type1) << QStringList{"851.0125", "3"}
                                   << "TFQ,type1,851.0125,3," << 5;
        // Type 2 is type 4 with one more value at its end, here "RAN=2", which makes 10 fields
        // instead of 9.
        QTest::newRow("TFQ type2")
            << int(RecordKind::Tfq396Type2) << QStringList{"851.0125", "3", "1", "RAN=2"}
            << "TFQ,type2,851.0125,3,,,,,1,RAN=2" << 10;
        QTest::newRow("TFQ type3")
            << int(RecordKind::Tfq396Type3) << QStringList{"851.0125"} << "TFQ,type3,851.0125" << 3;
        QTest::newRow("TFQ type4")
            << int(RecordKind::Tfq396Type4) << QStringList{"851.0125", "3", "1"}
            << "TFQ,type4,851.0125,3,,,,,1" << 9;
        QTest::newRow("FRQ tone") << int(RecordKind::Frq396)
                                  << QStringList{"155.475", "SHERIFF", "100.0", "Analog", ""}
                                  << "FRQ,155.475,SHERIFF,,100.0,,,Auto,,,,,,Analog,,,0,On" << 18;
        // Compared with the tone row, field 5 is now empty and the code 293 stands in field 15.
        // The caller has to pass an empty string for the one that is not used, or the values
        // behind it would slip.
        QTest::newRow("FRQ nac") << int(RecordKind::Frq396)
                                 << QStringList{"155.475", "SHERIFF", "", "Digital", "293"}
                                 << "FRQ,155.475,SHERIFF,,,,,Auto,,,,,,Digital,293,,0,On" << 18;
        // A value that reads like a placeholder must come out unchanged; if the text were filled
        // in again after each value, "{1}" would be replaced by "x". The row also passes two
        // values where the other row of this kind passes four, and the rest stay empty.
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
        // The count is the number of commas plus one, because split keeps empty fields. A comma
        // let through from outside text would raise it.
        QCOMPARE(int(built.split(QLatin1Char(',')).size()), fields);
    }

    // The edition decides how many columns stand between the name and the last text. For a
    // talkgroup these are six empty ones for 1996, four for 1396 and two for 1230.
    void chn_lines_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("edition");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("line"); // empty: refused

        const QStringList tg{"1234", "FIRE", "Fire, Dispatch"};
        const int talkgroup = int(ChnKind::Talkgroup);
        const int frequency = int(ChnKind::Frequency);
        QTest::newRow("1996 talkgroup")
            << talkgroup << 1996 << tg << R"(CHN,"1234","FIRE","","","","","","","Fire; Dispatch")";
        QTest::newRow("1396 talkgroup")
            << talkgroup << 1396 << tg << R"(CHN,"1234","FIRE","","","","","Fire; Dispatch")";
        QTest::newRow("1230 talkgroup")
            << talkgroup << 1230 << tg << R"(CHN,"1234","FIRE","","","Fire; Dispatch")";
        // An unknown edition is handled differently by kind: a talkgroup still gives the bare tag
        // "CHN", while a frequency gives no line, as the last row shows.
        QTest::newRow("other talkgroup") << talkgroup << 1000 << tg << "CHN";
        const QStringList fq{"155.4750", "SHERIFF", "100.0", "Analog",
                             "SHERIFF/County \"Sheriff\""};
        // The 1996 line is the one that carries the mode "Analog"; the other editions drop that
        // value although it is passed in each time.
        QTest::newRow("1996 frequency")
            << frequency << 1996 << fq
            << R"(CHN,"155.4750","SHERIFF","","100.0","","","","","","","","","Analog","SHERIFF/County Sheriff")";
        QTest::newRow("1396 frequency")
            << frequency << 1396 << fq
            << R"(CHN,"155.4750","SHERIFF","","100.0","","","","","","","","SHERIFF/County Sheriff")";
        // The editions 1246 and 1230 both hold "Auto" twice but differ by one empty column in
        // front of it: three for 1246 and four for 1230.
        QTest::newRow("1246 frequency")
            << frequency << 1246 << fq
            << R"(CHN,"155.4750","SHERIFF","","100.0","","","","Auto","Auto","","SHERIFF/County Sheriff")";
        QTest::newRow("1230 frequency")
            << frequency << 1230 << fq
            << R"(CHN,"155.4750","SHERIFF","","100.0","","","","","Auto","Auto","","SHERIFF/County Sheriff")";
        QTest::newRow("other frequency") << frequency << 1000 << fq << "";
    }
    void chn_lines() {
        QFETCH(int, kind);
        QFETCH(int, edition);
        QFETCH(QStringList, values);
        QFETCH(QString, line);
        // The result is an optional, and value_or turns a refusal into an empty string so that it
        // can be compared with the line column.
        QCOMPARE(chn_line(ChnKind(kind), edition, values).value_or(QString()), line);
    }

    // Each count is put in quotes while the tag is not. With 20 counts the line holds "2" once and
    // "0" 19 times.
    void count_line() {
        QStringList counts(20, QStringLiteral("0"));
        counts[0] = QStringLiteral("2");
        QCOMPARE(grid_line(QStringLiteral("T"), counts),
                 QStringLiteral("T,\"2\"") + QStringLiteral(",\"0\"").repeated(19));
    }

    // Empty fields count as well, so the fixed text has to hold exactly 26 commas.
    void fixed_band_plan_has_27_fields() {
        QCOMPARE(int(QString::fromLatin1(kMcpFixed).split(QLatin1Char(',')).size()), 27);
    }

    // The characters that would break a record are handled in two ways. A comma becomes a
    // semicolon, so the words stay apart, while quotes and control characters are dropped without
    // a blank in their place: "A\r\nB" closes up to "AB".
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
        // Characters beyond ASCII are kept, so the filter must not stop at code 127 and drop
        // everything above it.
        QTest::newRow("upper half kept") << QString::fromUtf8("Café") << QString::fromUtf8("Café");
    }
    void clean_field() {
        QFETCH(QString, text);
        QFETCH(QString, cleaned);
        // The leading :: is needed because the slot of the same name hides the function inside the
        // class; without it the call would find the slot, which takes no argument.
        QCOMPARE(::clean_field(text), cleaned);
    }

    // Each number is padded with zeros to at least three digits and joined with a dash, while the
    // prefix is taken as it is, its own dash included. Three digits are a minimum and not a limit:
    // 1000 stays whole, so as text "TFQ-999-1000" would sort before "TFQ-999-999".
    void keys_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("key");

        QTest::newRow("system") << "SYS-" << QList<int>{7} << "SYS-007";
        QTest::newRow("group") << "GRP-999-" << QList<int>{7, 12} << "GRP-999-007-012";
        QTest::newRow("trunk frequency") << "TFQ-" << QList<int>{7, 2, 100} << "TFQ-007-002-100";
        QTest::newRow("wider than three") << "TFQ-" << QList<int>{999, 1000} << "TFQ-999-1000";
        // The sign comes before the padding, so -1 becomes "-001" and the key shows two dashes in
        // a row.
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
