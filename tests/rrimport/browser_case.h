// A browser connected to the stand-in's world: the session logged in, the lookup lists and
// tables filled, the country's states listed.
#pragma once

#include "client_fixture.h"
#include "import_world.h"
#include "rrimport/import_browser.h"
#include "rrimport/import_settings.h"
#include "webservice/lookup_tables.h"
#include "webservice/rr_county.h"
#include "webservice/rr_freqs.h"
#include "webservice/rr_geography.h"
#include "webservice/rr_lookups.h"
#include "webservice/rr_talkgroups.h"
#include "webservice/rr_trs_system.h"

using namespace qurel::webservice;
using namespace qurel::rrimport;

// Sets up an import browser over scripted web replies, so that a test can drive it by list
// position and check the requests, statuses and models that follow. The constructor empties the
// shared web service records, sets the replies that stay the same, connects, and loads modes and
// voices before a country is chosen. Replies that differ from call to call are queued by the
// script methods, which have to run before the step that sends those requests. The static helpers
// flatten models to string lists for comparison.
inline void reset_records() {
    reset_rr_geography();
    reset_rr_county_data();
    reset_rr_trs_system();
    reset_rr_talkgroups();
    reset_rr_lookups();
    reset_rr_freq_lists();
}

// The browser is built from session and settings, so both are declared before it: members are
// constructed in declaration order.
struct BrowserCase {
    CallingFixture f;
    ImportSession session;
    ImportSettings settings;
    ImportBrowser b{session, settings};
    QStringList statuses;

    BrowserCase() {
        reset_records();
        fill_rr_service_tags();
        fill_rr_trunk_types();
        StandInReply voices = StandInReply::list(
            {fixtures::el("sType", "1") + fixtures::el("sVoice", "1") +
                 fixtures::el("sVoiceDescr", "Analog and APCO-25 Common Air Interface"),
             fixtures::el("sType", "1") + fixtures::el("sVoice", "2") +
                 fixtures::el("sVoiceDescr", "Analog")});
        // The defaults have to be in place before getMode and getTrsVoice are called below, as
        // those calls already ask for two of them.
        f.standin.set_default(QStringLiteral("getTrsVoice"), voices);
        f.standin.set_default(QStringLiteral("getMode"), world::modes());
        f.standin.set_default(QStringLiteral("getCountryInfo"), world::country());
        f.standin.set_default(QStringLiteral("getStateInfo"), world::state_info());
        f.standin.set_default(QStringLiteral("getCountyInfo"), world::county());
        f.standin.set_default(QStringLiteral("getTrsSites"), world::sites());
        f.standin.set_default(QStringLiteral("getTrsDetails"), world::details());
        f.standin.set_default(QStringLiteral("getTrsTalkgroupCats"), world::categories());
        ws().get_timeout_ms = ws().post_timeout_ms = 3000;
        if (!f.connect()) qFatal("no connection to the stand-in");
        getMode(0);
        getTrsVoice(0);
        session.logged_in = true;
        session.choose_country(1);
        // Drops the set-up's own requests, so that methods() lists just what the test causes.
        f.standin.clear_log();
        for (int i = 0; i < kTalkgroupKinds; ++i)
            settings.checks[QStringLiteral("tfilter%1").arg(i)] = 1;
        // Keeps changes of status, not signals: A, A, B, A is stored as A, B, A. With nothing
        // stored yet, value(-1) gives an empty string, so a leading empty status is left out.
        QObject::connect(&session, &ImportSession::changed, [this] {
            if (statuses.value(statuses.size() - 1) != session.status())
                statuses << session.status();
        });
        b.set_time_scale(0.01);
    }
    // The body runs before the members are destroyed, so the records are emptied while the browser
    // and session still exist.
    ~BrowserCase() { reset_records(); }

    // The conventional frequencies of the county: Dispatch, Tac, Empty and Fire, Main.
    void script_county_freqs(int fire_count = 14) {
        // The four replies follow the order of the sub-categories in world::county(): 100, 201,
        // 202, 203. A reply is not tied to an id, so both orders must change together.
        const QString m = QStringLiteral("getSubcatFreqs");
        f.standin.script(m, world::dispatch_freqs());
        f.standin.script(m, world::odd_freqs());
        f.standin.script(m, StandInReply::list({}));
        f.standin.script(m, world::many_freqs(fire_count));
    }
    // One reply for each category of world::categories(), in its order: 300, then 301.
    void script_talkgroups() {
        f.standin.script(QStringLiteral("getTrsTalkgroups"), world::fire_talkgroups());
        f.standin.script(QStringLiteral("getTrsTalkgroups"), world::law_talkgroups());
    }
    // State, then county "Los Angeles".
    void choose_county() {
        // The state comes first because the counties are part of its getStateInfo reply.
        b.choose_state(1);
        b.choose_county(1);
    }
    QStringList methods() const {
        QStringList m;
        for (const StandInRequest& r : f.standin.requests())
            if (!r.element.isEmpty()) m << r.element;
        return m;
    }
    // The texts of column col of a list.
    static QStringList column(const QStandardItemModel& m, int col) {
        QStringList out;
        for (int r = 0; r < m.rowCount(); ++r)
            out << m.index(r, col).data().toString();
        return out;
    }
    static QStringList row(const QStandardItemModel& m, int r) {
        QStringList out;
        for (int c = 0; c < m.columnCount(); ++c)
            out << m.index(r, c).data().toString();
        return out;
    }
    // A null node gives an empty list, as the loop tests it before each use; grandchildren are not
    // included.
    static QStringList children(const QStandardItem* n) {
        QStringList out;
        for (int r = 0; n && r < n->rowCount(); ++r)
            out << n->child(r)->text();
        return out;
    }
};

// 396 family: ticks a tree node of the browser as a click on its box does.
inline void tick_node(TreeModel& tree, const char* key) {
    // A key that is not in the tree fails the test here, before the null node is used.
    QStandardItem* node = tree.find_key(QLatin1String(key));
    QVERIFY(node);
    node->setCheckState(Qt::Checked);
}
