// The windows a user of the web service has open, on the stand-in service on 127.0.0.1: the
// main window, the import window logged in with a state chosen, the frequency search connected
// with a frequency and a state typed, and Find; and input given to them as a keyboard and a
// mouse give it, through each window's platform window.
#pragma once

#include "account_start.h"
#include "core/widgets/window_settled.h"
#include "import_world.h"
#include "rrimport/widgets/import_window.h"
#include "rrsearch/widgets/search_window.h"
#include "search_fixtures.h"
#include "tools/channeltools/widgets/splash_window.h"
#include "webservice/call_timer.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QWindow>
#include <QTest>

namespace desktop {

using namespace qurel::core;
using namespace qurel::webservice;
using namespace qurel::rrimport;
using namespace qurel::rrsearch;
using namespace qurel::mainwin;

inline const QString kConnected =
    QStringLiteral("Connected. Your subscription expires on: 12-31-2030");

template <class T> T* child(QWidget* w, const char* name) {
    T* found = w->findChild<T*>(QLatin1String(name));
    if (!found) qFatal("no child %s", name);
    return found;
}

// The windows a user has open: the main window, the import window logged in with a state
// chosen, the frequency search connected with a frequency and a state typed, and Find.
struct Desktop : AccountStart {
    MainWindow* main = nullptr;
    ImportWindow* import = nullptr;
    SearchWindow* search = nullptr;
    QPointer<QWidget> find; // closing it may delete it

    Desktop() : AccountStart(10000, 10000) {
        standin.set_default(QStringLiteral("getCountryInfo"), world::country());
        standin.set_default(QStringLiteral("getStateInfo"), world::state_info());
        standin.set_default(QStringLiteral("getCountyInfo"), world::county());
        standin.set_default(QStringLiteral("searchStateFreq"),
                            StandInReply::list({fixtures::hit({})}));
        set_rr_search_time_scale(0.02);

        main = &start.start();
        if (!QTest::qWaitForWindowExposed(main)) qFatal("main window not shown");
        // the splash goes as its user sends it away, not on its own timer amid a test
        if (auto* splash = main->findChild<qurel::tools::SplashWindow*>()) splash->close();
        main->show_bank(1);
        import = static_cast<ImportWindow*>(show_rr_import(main, main->doc()));
        ImportSession& s = import->session();
        s.set_time_scale(0.01);
        if (!QTest::qWaitFor([&] { return s.logged_in && !s.login_running(); }, 10000))
            qFatal("the import window did not log in");
        for (CallTimer* t : {&s.auto_login_timer, &s.watchdog_timer, &s.keep_alive_timer})
            t->stop();
        // the user acts once a window shows what it started with (its start is held then)
        if (!QTest::qWaitFor([&] { return is_settled(*import); }, 10000))
            qFatal("the import window did not settle");
        QTest::keyClick(child<QComboBox>(import, "CboState"), Qt::Key_Down);
        search = static_cast<SearchWindow*>(show_rr_search(main, main->doc()));
        if (!QTest::qWaitFor([&] { return search->session().status() == kConnected; }, 10000))
            qFatal("the search window did not connect");
        if (!QTest::qWaitFor([&] { return is_settled(*search); }, 10000))
            qFatal("the search window did not settle");
        QLineEdit* freq = child<QLineEdit>(search, "Text1");
        QTest::keyClicks(freq, QStringLiteral("154.45625"));
        // its keys go where they were typed, whenever the window manager activates it
        freq->setFocus();
        auto* states = child<QComboBox>(search, "CboState");
        states->setCurrentIndex(states->findText(QStringLiteral("CA / California")));
        main->show_find_dialog();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == u"Find/Replace Data") find = w;
        if (!find || !QTest::qWaitForWindowActive(find)) qFatal("Find did not open");
        standin.clear_log();
    }
    ~Desktop() {
        while (QWidget* m = QApplication::activePopupWidget())
            m->close();
        for (QWidget* w :
             {static_cast<QWidget*>(rr_search_window()), static_cast<QWidget*>(rr_import_window())})
            if (w) {
                w->close();
                delete w;
            }
        QList<QPointer<QWidget>> finds; // Find, or the one Ctrl+F opened
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowTitle() == u"Find/Replace Data") finds << w;
        for (const QPointer<QWidget>& w : finds)
            delete w.data();
    }

    QWidget* window(const QString& name) {
        if (name == u"main") return main;
        if (name == u"import") return import;
        if (name == u"search") return search;
        return find;
    }
};

// The window's own coordinates of a point of one of its widgets.
inline QPoint at(QWidget* w, QPoint local = {}) {
    if (local.isNull()) local = w->rect().center();
    return w->mapTo(w->window(), local);
}

inline QWindow* platform(QWidget* w) { return w->window()->windowHandle(); }

inline void type(QWidget* in, const QString& text) {
    for (const QChar c : text)
        QTest::keyClick(platform(in), c.toLatin1());
}

// Keys where the keyboard sends them: to the window that has the focus.
inline void type_where_focused(const QString& text) {
    for (const QChar c : text)
        QTest::keyClick(QGuiApplication::focusWindow(), c.toLatin1());
}

inline void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton, QPoint local = {}) {
    QTest::mouseClick(platform(w), button, {}, at(w, local));
}

} // namespace desktop
