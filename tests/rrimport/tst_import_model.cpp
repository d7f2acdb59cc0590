// The import window's model without a screen: layout by scanner model, the endpoint choice and
// its safety check, the panel sizes, and the settings round trip.
#include "core/settings/store.h"
#include "core/settings/sync.h"
#include "core/settings/test_hooks.h"
#include "core/settings/writes.h"
#include "rrimport/endpoint_choice.h"
#include "rrimport/import_handlers.h"
#include "rrimport/import_layout.h"
#include "rrimport/import_settings.h"
#include "rrimport/panel_align.h"
#include "support/fakes.h"
#include "support/program_reset.h"
#include "memory_store.h"
#include "webservice/credentials.h"
#include "webservice/rr_county.h"
#include "webservice/rr_geography.h"
#include "webservice/rr_settings.h"
#include "webservice/soap_client.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qurel::core;
using namespace qurel::webservice;
using namespace qurel::rrimport;

namespace {

// Only slots 1 to 3 carry a name; the other 35 stay empty. The index matters, not just the text,
// since it comes back as the number of a choice: "Fire Dispatch" sits in slot 3 and is expected as
// {"Fire Dispatch", 3}.
QStringList tag_names() {
    QStringList t(38);
    t[1] = QStringLiteral("Multi-Dispatch");
    t[2] = QStringLiteral("Law Dispatch");
    t[3] = QStringLiteral("Fire Dispatch");
    return t;
}

} // namespace

// Qt Test runs a slot once for each row that its _data partner adds, and the slot fetches the
// columns by name. The settings file, the web service settings, the credential store and the
// geography records are shared by the whole process, so a slot that touches one of them sets it up
// at its start and puts it back at its end. A new test has to do the same, or its values reach the
// slots that run after it.
class TestImportModel : public QObject {
    Q_OBJECT
private slots:
    // The tabs column is a string of tab indexes, so "017" means that tabs 0, 1 and 7 are shown
    // and the others are hidden. The quick_keys column counts the "None" entry too: 101 stands for
    // "None" and the keys 0 to 99.
    void layoutByModel_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("model2");
        QTest::addColumn<QString>("tabs"); // the tabs shown, by index
        QTest::addColumn<bool>("trunk");
        QTest::addColumn<bool>("labels");
        QTest::addColumn<QString>("frame5");
        QTest::addColumn<bool>("bank_row");
        QTest::addColumn<bool>("qkey_row");
        QTest::addColumn<QString>("first_bank");
        QTest::addColumn<int>("quick_keys");
        QTest::addColumn<bool>("not_defined");
        QTest::newRow("100") << 100 << 1100 << "017" << false << false << "Bank Name:" << true
                             << false << "Bank 1: Police" << 101 << false;
        QTest::newRow("96") << 96 << 1096 << "01278" << true << true << "Bank Name:" << true
                            << false << "Bank 0: Police" << 101 << false;
        QTest::newRow("245") << 245 << 1245 << "012789" << true << true << "System Name:" << false
                             << false << "Bank 0: Police" << 101 << false;
        // Model 0 is the row where the list does not show the names passed in: the first entry is
        // "ScanList 1", although "Police" is the first bank given.
        QTest::newRow("0") << 0 << 1500 << "012678" << true << true << "Trunk System Name:" << true
                           << false << "ScanList 1" << 101 << false;
        QTest::newRow("250") << 250 << 1250 << "01278" << true << true << "Bank Name:" << true
                             << false << "Bank 1: Police" << 101 << false;
        // This row has the same model as row "100" and differs only in model2. The one result that
        // changes is the number of quick keys: 11, which is "None" and the keys 0 to 9. The key
        // count therefore has to depend on model2, not on model alone.
        QTest::newRow("1246 edition")
            << 100 << 1246 << "017" << false << false << "Bank Name:" << true << false
            << "Bank 1: Police" << 11 << false;
        // A model that is not defined still gets a full layout with tabs, a caption and a bank
        // list. The not_defined flag is what tells it apart, so a caller has to look at the flag
        // and not wait for an empty result.
        QTest::newRow("undefined 2096")
            << 2096 << 1100 << "0178" << false << true << "Bank Name:" << true << false
            << "Bank 0: Police" << 101 << true;
    }
    void layoutByModel() {
        QFETCH(int, model);
        QFETCH(int, model2);
        QFETCH(QString, tabs);
        QFETCH(bool, trunk);
        QFETCH(bool, labels);
        QFETCH(QString, frame5);
        QFETCH(bool, bank_row);
        QFETCH(bool, qkey_row);
        QFETCH(QString, first_bank);
        QFETCH(int, quick_keys);
        QFETCH(bool, not_defined);
        const QStringList banks{"Police", "Fire"};
        const ImportLayout l = import_layout(qint16(model), qint16(model2), 10, banks, tag_names());
        // The shown tabs are joined in rising order, which makes one string comparison cover both
        // the shown and the hidden tabs. This reads clearly only while the indexes have one digit;
        // a tab 10 would look like tabs 1 and 0.
        QString shown;
        for (int t = 0; t < kImportTabCount; ++t)
            if (l.tabs[std::size_t(t)]) shown += QString::number(t);
        QCOMPARE(shown, tabs);
        QCOMPARE(l.trunk_option, trunk);
        QCOMPARE(l.filter_labels, labels);
        QCOMPARE(l.target_caption, frame5);
        QCOMPARE(l.bank_row, bank_row);
        QCOMPARE(l.quick_key_row, qkey_row);
        // value(0) gives an empty string for an empty list, so a missing bank list shows up as a
        // failed comparison. The first() and last() calls below need a filled list, which is why
        // the size is compared before them.
        QCOMPARE(l.bank_list.value(0), first_bank);
        QCOMPARE(l.quick_keys.size(), quick_keys);
        QCOMPARE(l.quick_keys.first(), QStringLiteral("None"));
        // The last key is the size less 2, because "None" takes one entry and the numbering starts
        // at 0: 101 entries end in "99" and 11 entries end in "9".
        QCOMPARE(l.quick_keys.last(), QString::number(quick_keys - 2));
        QCOMPARE(l.not_defined, not_defined);
        // The untagged list belongs to model 245 alone, so the expected answer is worked out from
        // the model and needs no column of its own.
        QCOMPARE(l.untagged_conv.isEmpty(), model != 245);
    }

    // The entries are ordered by text while each keeps its tag index, so the numbers run 0, 3, 2,
    // 1. The blank at the start of " Leave Untagged" sorts before any letter, in keeping with its
    // place at the top. Tags without a name are left out, which is how 38 slots become four
    // entries.
    void untaggedListsOn245AreSortedWithLeaveUntaggedFirst() {
        const ImportLayout l = import_layout(245, 1245, 0, {}, tag_names());
        const QList<ChoiceEntry> want{{" Leave Untagged", 0},
                                      {"Fire Dispatch", 3},
                                      {"Law Dispatch", 2},
                                      {"Multi-Dispatch", 1}};
        QCOMPARE(l.untagged_conv, want);
        QCOMPARE(l.untagged_trunk, want);
        QVERIFY(l.bank_list.isEmpty()); // no banks: nothing listed
    }

    // A model2 without an edition name gives an empty string, as 1100 shows.
    void editionNames() {
        QCOMPARE(edition_for_model2(1250), QStringLiteral("JIX250"));
        QCOMPARE(edition_for_model2(1246), QStringLiteral("JIX246"));
        QCOMPARE(edition_for_model2(1100), QString());
    }

    // The steps build on each other: open() shows the remote address in a locked box, choose(1)
    // unlocks the box and proposes the local address, and emptying the box brings that proposal
    // back. The reset comes first because the proposal depends on the stored endpoint being the
    // remote one.
    void endpointDialogRules() {
        FakeServices fakes;
        reset_webservice();
        EndpointChoice c;
        c.open();
        QCOMPARE(c.text, QLatin1String(kRemoteEndpoint));
        QVERIFY(!c.text_enabled);
        QVERIFY(c.save_enabled);
        c.choose(1); // the stored endpoint is the remote one: the local address is proposed
        QCOMPARE(c.text, QLatin1String(kLocalEndpoint));
        QVERIFY(c.text_enabled);
        c.text_changed(QString()); // an emptied box is filled again
        QCOMPARE(c.text, QLatin1String(kLocalEndpoint));
        // The filter judges one character at a time. The backspace has to pass, or a typing
        // mistake could not be removed from the box; the carriage return is held back.
        for (QChar ch : QStringLiteral("aZ09.\b"))
            QVERIFY(endpoint_key_passes(ch));
        for (QChar ch : QStringLiteral(":/ -\r"))
            QVERIFY(!endpoint_key_passes(ch));
    }

    void endpointSafety_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https remote") << "https://api.example.org/soap2/" << true;
        QTest::newRow("http loopback") << "http://127.0.0.1:9000/soap2/" << true;
        QTest::newRow("http localhost") << "http://localhost:9000/soap2/" << true;
        QTest::newRow("http ipv6 loopback") << "http://[::1]:9000/soap2/" << true;
        QTest::newRow("http remote") << "http://api.example.org/soap2/" << false;
        QTest::newRow("http lan") << "http://192.168.1.5:9000/soap2/" << false;
        QTest::newRow("no scheme") << "127.0.0.1.9000" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
    }
    // save_endpoint answers with a text that is empty on success, so isEmpty() has to equal the
    // allowed column. A refusal must also leave no trace: the address is not stored and
    // soap_location is still 0.
    void endpointSafety() {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        reset_webservice();
        EndpointChoice c;
        c.open();
        c.choose(1);
        // The address goes straight into the field, past the key filter, which would stop the
        // colon and the slashes. What is tested is the check made on saving, whatever way the text
        // got into the box.
        c.text = address;
        QCOMPARE(save_endpoint(c).isEmpty(), allowed);
        QCOMPARE(ws().soap_endpoint == address, allowed);
        QCOMPARE(ws().soap_location, qint16(allowed ? 1 : 0));
        reset_webservice();
    }

    // The sizes follow from the height by fixed steps. For 6000 the tab height is 6000 - 4960 =
    // 1040, the tree height 1040 - 995 = 45 and the buttons start at 45 + 500 = 545. For 8000 each
    // value is 2000 larger. At 5999 nothing is laid out, and the zeros are never compared.
    void align_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("laid_out");
        QTest::addColumn<int>("tab_height");
        QTest::addColumn<int>("tree_height");
        QTest::addColumn<int>("buttons_top");
        QTest::newRow("5999") << 5999 << false << 0 << 0 << 0;
        QTest::newRow("6000") << 6000 << true << 1040 << 45 << 545;
        QTest::newRow("8000") << 8000 << true << 3040 << 2045 << 2545;
    }
    void align() {
        QFETCH(int, height);
        QFETCH(bool, laid_out);
        QFETCH(int, tab_height);
        QFETCH(int, tree_height);
        QFETCH(int, buttons_top);
        const auto g = align_panels(12000, height, true);
        QCOMPARE(g.has_value(), laid_out);
        // Row "5999" ends here as passed, since its empty result was already checked; reading
        // through g would be undefined.
        if (!g) return;
        QCOMPARE(g->tab_height, tab_height);
        QCOMPARE(g->tree_height, tree_height);
        QCOMPARE(g->buttons_top, buttons_top);
        QCOMPARE(g->option_height, tree_height);
        // The width loses 330, so 12000 gives 11670. The two trees share what is left after a gap
        // of 200, which makes (11670 - 200) / 2 = 5735 for each.
        QCOMPARE(g->tab_width, 11670);
        QCOMPARE(g->tree_width, (11670 - 200) / 2);
        // A width of 9000 is raised to 11600 before the 330 are taken off, so the tab is 11270
        // wide. The height of 6000 is the smallest that gives a layout, which the direct use of
        // the result relies on.
        QCOMPARE(align_panels(9000, 6000, false)->tab_width, 11600 - 330); // the minimum width
    }

    // The folder is new and holds no s.ini, so each value read is a default. Talkgroup kinds start
    // switched on and service tags switched off.
    void settingsFirstLoadDefaults() {
        QTemporaryDir dir;
        set_settings_file(dir.filePath(QStringLiteral("s.ini")));
        const ImportSettings s = load_import_settings(QSize(28800, 16200), 100);
        QCOMPARE(s.geometry, QRect(100, 100, 11600, 8000));
        QCOMPARE(s.country, 1);
        QCOMPARE(s.user, QString());
        QCOMPARE(s.password, QString());
        for (int i = 0; i < kTalkgroupKinds; ++i)
            QCOMPARE(s.check(QStringLiteral("tfilter%1").arg(i)), 1);
        for (int i = 0; i < kServiceTagBoxes; ++i)
            QCOMPARE(s.check(QStringLiteral("service%1").arg(i)), 0);
        QCOMPARE(s.check(QStringLiteral("useroptc2")), 1);
        QCOMPARE(s.check(QStringLiteral("useroptc1")), 0);
        QCOMPARE(s.untag_conv, QLatin1String(kLeaveUntagged));
        // The path is given up before dir goes out of scope, because its destructor deletes the
        // folder.
        set_settings_file(QString());
    }

    // A stored value that is out of range is replaced on loading and not reported. The rows come
    // in pairs around a limit, one value that is kept and its neighbour that is not, so a
    // comparison that is off by one fails.
    void settingsAtTheirEdges_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read_back"); // what the start-up makes of it
        const int sw = 28800, sh = 16200;
        QTest::newRow("height 8000") << "window_height"
                                     << "8000"
                                     << "8000";
        QTest::newRow("height 8001") << "window_height"
                                     << "8001"
                                     << "8001";
        // A height equal to that of the screen, 16200, is already too large and falls back to
        // 8000, the height of a first load.
        QTest::newRow("height at screen") << "window_height" << QString::number(sh) << "8000";
        // The left edge has to stay more than 500 inside the screen width: 28800 - 500 = 28300 is
        // replaced by 100, while 28299 in the next row is kept.
        QTest::newRow("left at edge") << "window_left" << QString::number(sw - 500) << "100";
        QTest::newRow("left below edge")
            << "window_left" << QString::number(sw - 501) << QString::number(sw - 501);
        QTest::newRow("left 0") << "window_left"
                                << "0"
                                << "100";
        QTest::newRow("country 223") << "country"
                                     << "223"
                                     << "223";
        QTest::newRow("country 0") << "country"
                                   << "0"
                                   << "1";
        QTest::newRow("country abc") << "country"
                                     << "abc"
                                     << "1";
        QTest::newRow("country 3") << "country"
                                   << "3"
                                   << "3";
        // The value 2 is the greyed state of a check box. Loading turns it into 1 for a talkgroup
        // filter but into 0 for ledenabled, so the two groups cannot share one conversion.
        QTest::newRow("tfilter greyed") << "tfilter2"
                                        << "2"
                                        << "1";
        QTest::newRow("tfilter off") << "tfilter2"
                                     << "0"
                                     << "0";
        QTest::newRow("led greyed") << "ledenabled4"
                                    << "2"
                                    << "0";
        // Tags 35 and 36 read back as 0 even when 1 is stored, while their neighbour 34 keeps its
        // value.
        QTest::newRow("service 35") << "service35"
                                    << "1"
                                    << "0";
        QTest::newRow("service 36") << "service36"
                                    << "1"
                                    << "0";
        QTest::newRow("service 34") << "service34"
                                    << "1"
                                    << "1";
    }
    // The value is written through settings_change and read through load_import_settings, the same
    // call that start-up values come from. Names held in fields of their own are looked up in the
    // numbers map; any other name is taken as a check box.
    void settingsAtTheirEdges() {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QFETCH(QString, read_back);
        QTemporaryDir dir;
        set_settings_file(dir.filePath(QStringLiteral("s.ini")));
        settings_change([&] { save_rr_setting(name, stored); });
        const ImportSettings s = load_import_settings(QSize(28800, 16200), 100);
        QMap<QString, int> numbers{{"window_height", s.geometry.height()},
                                   {"window_left", s.geometry.left()},
                                   {"country", s.country}};
        const int got = numbers.contains(name) ? numbers[name] : s.check(name);
        QCOMPARE(QString::number(got), read_back);
        QCOMPARE(country_index(3), -1); // id 3 is not listed: "Select" stays chosen
        set_settings_file(QString());
    }

    // Every name, each value new to the run (read from another file): a close writes them
    // all, but never the password.
    void closingWritesEveryNameButNeverThePassword() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("s.ini"));
        // The defaults are loaded from one file and saved to another. The second file starts
        // without any entry, so a name found in it later was written by this close and was not
        // there before.
        set_settings_file(dir.filePath(QStringLiteral("defaults.ini")));
        // The test keeps its own pointer to the store, so that it can look into saved after the
        // login has been handed over.
        auto store = std::make_shared<MemoryStore>();
        set_credential_store(store);
        ImportSettings s = load_import_settings(QSize(28800, 16200), 0);
        set_settings_file(file);
        s.user = QStringLiteral("scanner_fan");
        s.password = QStringLiteral("Zq9-secret");
        // These two values are put in on purpose although loading does not keep them: further
        // down, service35 reads back as 0 and tfilter1 as 1.
        s.checks[QStringLiteral("service35")] = 1;
        s.checks[QStringLiteral("tfilter1")] = 2;
        s.country = 223;
        settings_change([&] { put_import_settings(s, 0); });
        // The sync has to succeed before the file is opened below, since the checks read the bytes
        // on disk and not the settings in memory.
        QVERIFY(sync_settings());
        // The first two arguments are the login before the change, here none; the last two are the
        // new one. The password lands in the store under the user name, and loading fetches it
        // from there, as the file does not hold it.
        keep_login_change(QString(), QString(), s.user, s.password);
        QCOMPARE(store->saved.value(QStringLiteral("scanner_fan")), QStringLiteral("Zq9-secret"));
        const ImportSettings back = load_import_settings(QSize(28800, 16200), 0);
        QCOMPARE(back.password, QStringLiteral("Zq9-secret"));
        QCOMPARE(back.country, 223);
        QCOMPARE(back.check(QStringLiteral("service35")), 0);
        QCOMPARE(back.check(QStringLiteral("tfilter1")), 1);
        set_settings_file(QString());
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        // A part of the password is searched for, not the whole, so a cut value would be found
        // too. The next check looks for any key that ends in "pass", in either case.
        QVERIFY(!text.contains("Zq9"));
        QVERIFY(!text.toLower().contains("pass="));
        QVERIFY(!text.contains("ignore_mode5"));
        // Numbered names are listed with a high index, such as userscanlist20 or service39, so a
        // loop that stops too early is noticed. The equals sign keeps "user" from being satisfied
        // by "userscanlist20".
        for (const char* name : {"user",
                                 "country",
                                 "userscanlist20",
                                 "useroptc6",
                                 "debug",
                                 "ccpri",
                                 "ignore_mode4",
                                 "default_scanlist",
                                 "scanlist_option2",
                                 "window_left",
                                 "window_height",
                                 "untag_conv",
                                 "untag_trunk",
                                 "ledenabled19",
                                 "ledtag19",
                                 "ledcolor19",
                                 "ledpattern19",
                                 "servicefilter",
                                 "tfilter5",
                                 "service39"})
            QVERIFY2(text.toLower().contains(QByteArray(name).toLower() + '='), name);
        set_credential_store(nullptr);
    }

    // The code has to match exactly: a small letter or a leading blank gives an empty result, as
    // does a letter missing from the table. The size is not the place in the alphabet, since Q
    // gives 14.
    void lookupFm_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("size");
        QTest::newRow("2") << "2"
                           << "0";
        QTest::newRow("A") << "A"
                           << "1";
        QTest::newRow("K") << "K"
                           << "11";
        QTest::newRow("Q") << "Q"
                           << "14";
        QTest::newRow("lower a") << "a"
                                 << "";
        QTest::newRow("L not listed") << "L"
                                      << "";
        QTest::newRow("blank A") << " A"
                                 << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void lookupFm() {
        QFETCH(QString, code);
        QFETCH(QString, size);
        QCOMPARE(lookup_fm(code), size);
    }

    // The caption numbers the lists from 1, so slots 0, 2 and 19 become "-1-3-20", and no list at
    // all gives an empty caption. The offset grows by 30 per step, 4 giving 120, and a negative
    // index counts as 0.
    void scanListsAndListOffset() {
        std::array<bool, kUserScanLists> t{};
        t[0] = t[2] = t[19] = true;
        QCOMPARE(scan_list_caption(t), QStringLiteral("-1-3-20"));
        t.fill(true); // "On"
        QVERIFY(scan_list_caption(t).endsWith(QStringLiteral("-19-20")));
        t.fill(false); // then "Off"
        QCOMPARE(scan_list_caption(t), QString());
        QCOMPARE(list_offset_for(4), 120);
        QCOMPARE(list_offset_for(0), 0);
        QCOMPARE(list_offset_for(-1), 0);
    }

    // The label has three states: grey while the filter is off, red when it is on without a chosen
    // tag, and green once a tag is chosen. Clearing the tags therefore leads back to red and not
    // to grey, because servicefilter itself stays on. Switching all tags on leaves out 35 and 36,
    // the two that loading also holds at 0.
    void filterColoursAndSwitches() {
        ImportSettings s;
        QCOMPARE(service_label_colour(s), kFilterGrey);
        s.checks[QStringLiteral("servicefilter")] = 1;
        QCOMPARE(service_label_colour(s), kFilterRed); // on with no tag
        all_service_tags(s, true);
        QCOMPARE(service_label_colour(s), kFilterGreen);
        QCOMPARE(s.check(QStringLiteral("service34")), 1);
        QCOMPARE(s.check(QStringLiteral("service35")), 0);
        QCOMPARE(s.check(QStringLiteral("service36")), 0);
        all_service_tags(s, false);
        QCOMPARE(service_label_colour(s), kFilterRed);
        s.checks[QStringLiteral("tfilter3")] = 0;
        QCOMPARE(talkgroup_label_colour(s.check(QStringLiteral("tfilter3"))), kFilterGrey);
        all_talkgroup_kinds_on(s);
        QCOMPARE(talkgroup_label_colour(s.check(QStringLiteral("tfilter3"))), kFilterGreen);
        QCOMPARE(talkgroup_label_colour(2), kFilterGreen); // greyed counts as on
    }

    void webPages() {
        reset_rr_geography();
        reset_rr_county_data();
        // st refers to the shared record itself, so filling it is what makes the page functions
        // find the ids. The resets above have to come first, or they would wipe these entries.
        RrStateRecord& st = rr_geography().state;
        st.countyList = {RrCountyEntry{}, RrCountyEntry{}};
        st.countyList[0].ctid = 201;
        // The list has two entries but the count says one. Lookups go by the count, so
        // county_page(2) gives no page. Index 0 is the prompt, which puts county_page(1) at
        // countyList[0].
        st.countyCount = 1;
        st.trsList[0].sid = 5000;
        st.trsCount = 1;
        st.agencyList[0].aid = 77;
        st.agencyCount = 1;
        rr_county_data().county.trsList[0].sid = 6001;
        rr_county_data().county.trsCount = 1;
        RrCountryLists& c = rr_geography().country;
        c.agencyList[0].id = 1001;
        c.agencyCount = 1;
        const QString base = QLatin1String(kServiceSite) + QStringLiteral("/apps/db/?");
        QCOMPARE(county_page(1).toString(), base + QStringLiteral("ctid=201"));
        QVERIFY(county_page(0).isEmpty()); // the prompt entry
        QVERIFY(county_page(2).isEmpty()); // beyond the list
        // The last argument picks the source: true takes the state list with sid 5000, false the
        // county list with sid 6001. NationWide uses the country list but the same "aid" parameter
        // as Agencies.
        QCOMPARE(system_page(ViewKind::TrunkSystems, 0, true).toString(), base + "sid=5000");
        QCOMPARE(system_page(ViewKind::TrunkSystems, 0, false).toString(), base + "sid=6001");
        QCOMPARE(system_page(ViewKind::Agencies, 0, true).toString(), base + "aid=77");
        QCOMPARE(system_page(ViewKind::NationWide, 0, true).toString(), base + "aid=1001");
        QVERIFY(system_page(ViewKind::Conventional, 0, false).isEmpty()); // id 0
        // An index below 0 or past the count gives an empty address instead of reading outside the
        // list; an id of 0 is treated the same way.
        QVERIFY(system_page(ViewKind::TrunkSystems, -1, true).isEmpty());
        QVERIFY(system_page(ViewKind::TrunkSystems, 7, true).isEmpty());
        QVERIFY(entry_page("sid", 0).isEmpty());
        reset_rr_geography();
        reset_rr_county_data();
    }
};

// The guiless main creates a QCoreApplication, so no display is needed. The moc file is included
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestImportModel)
#include "tst_import_model.moc"
