// The user's input while a call of the web service waits (the stand-in on 127.0.0.1 holds the
// answer), given to each open window as a keyboard and a mouse give it, through the window's
// platform window: no window takes any of it, during the wait or after it (boxes, lists, the
// grid, the document, open windows and menus, the settings file, the keychain), the busy
// pointer shows over every window meanwhile, and the same input after the wait does what it
// does where no call waits. The open windows are every top-level window the program shows.
#include "desktop_fixture.h"
#include "core/settings/sync.h"
#include "core/modified_flag.h"
#include "document/document.h"
#include "grid/grid.h"
#include "import_world.h"
#include "rrimport/widgets/import_window.h"
#include "rrsearch/widgets/search_window.h"
#include "search_fixtures.h"
#include "webservice/credentials.h"
#include "webservice/call_timer.h"
#include "webservice/exchange_gate.h"
#include "webservice/rr_settings.h"
#include "support/test_folders.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTimer>
#include <QWindow>
#include <QTest>
#include <functional>
#include <qt6keychain/keychain.h>

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::webservice;
using namespace qurel::rrimport;
using namespace qurel::rrsearch;
using namespace qurel::mainwin;
using namespace desktop;

namespace {

// What the program waits for while the user gives the input: a call of the web service (the
// other web window's, or the import window's for the main window and Find), or the keychain.
enum class Waiter {
    Call,
    Keychain
};

// The window whose own call waits (none while the keychain does): its call changes it.
QWidget* waiting_window(Desktop& d, Waiter waiter, const QString& target) {
    if (waiter == Waiter::Keychain) return nullptr;
    return target == u"import" ? static_cast<QWidget*>(d.search) : d.import;
}

// A wait the test holds open: a call whose answer the stand-in holds back, or a keychain
// request that the test answers. answer() lets it end.
struct HeldWait {
    Desktop& d;
    Waiter waiter;
    QWidget* waiting;
    QPointer<QKeychain::Job> job;

    bool open() const {
        if (waiter == Waiter::Keychain) return job; // its request started: its loop runs
        return exchange_running() && !d.standin.requests().isEmpty();
    }
    void answer() {
        if (waiter == Waiter::Keychain)
            job->emitFinished();
        else
            d.standin.release_held();
    }
    // Starts the wait; returns once it has been answered.
    void run() {
        if (waiter == Waiter::Keychain) {
            KeychainStore keychain([this](QKeychain::Job& started) { job = &started; }, 10000);
            QString password;
            keychain.read(QStringLiteral("someone"), password);
        } else if (waiting == d.import) {
            d.standin.script(QStringLiteral("getCountyInfo"),
                             StandInReply::held_back(world::county()));
            QTest::keyClick(child<QComboBox>(d.import, "CboCounty"), Qt::Key_Down);
        } else {
            d.standin.script(QStringLiteral("searchStateFreq"),
                             StandInReply::held_back(StandInReply::list({fixtures::hit({})})));
            QTest::mouseClick(child<QPushButton>(d.search, "Command2"), Qt::LeftButton);
        }
    }
};

// A widget's place in its window, the same in every run: names, or class and rank.
QString path_of(const QWidget* w) {
    QStringList parts;
    for (const QWidget* x = w; x; x = x->isWindow() ? nullptr : x->parentWidget()) {
        QString name = x->isWindow() ? x->windowTitle() + u'|' + x->objectName() + u'|' +
                                           QLatin1String(x->metaObject()->className())
                                     : x->objectName();
        if (name.isEmpty()) {
            int rank = 0;
            if (const QObject* p = x->parent())
                for (const QObject* sibling : p->children()) {
                    if (sibling == x) break;
                    rank += sibling->metaObject() == x->metaObject();
                }
            name = QLatin1String(x->metaObject()->className()) + u'#' + QString::number(rank);
        }
        parts.prepend(name);
    }
    return parts.join(u'/');
}

// What a user sees of a widget that takes input: its text, choice, tick, scroll place, column
// widths, current item.
QString value_of(const QWidget* w) {
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text() + QStringLiteral(" [") + e->selectedText() + u']';
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        return QString::number(c->currentIndex()) + u':' + c->currentText();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->isCheckable() ? QString::number(b->isChecked()) : QString();
    if (const auto* s = qobject_cast<const QAbstractSlider*>(w)) return QString::number(s->value());
    if (const auto* h = qobject_cast<const QHeaderView*>(w)) {
        QStringList sizes;
        for (int i = 0; i < h->count(); ++i)
            sizes << QString::number(h->sectionSize(i));
        return sizes.join(u',');
    }
    if (const auto* v = qobject_cast<const QAbstractItemView*>(w))
        return QStringLiteral("%1,%2 %3")
            .arg(v->currentIndex().row())
            .arg(v->currentIndex().column())
            .arg(v->selectionModel() ? v->selectionModel()->selectedIndexes().size() : 0);
    if (const auto* t = qobject_cast<const QTabBar*>(w)) return QString::number(t->currentIndex());
    return QString();
}

// What the user sees of every window but the waiting one (whose own call changes it), which
// windows and menus are open, where each window's keys go, and the document.
QStringList snapshot(Desktop& d, const QWidget* waiting) {
    QStringList out;
    QWidgetList tops = QApplication::topLevelWidgets();
    std::sort(tops.begin(), tops.end(),
              [](const QWidget* a, const QWidget* b) { return path_of(a) < path_of(b); });
    for (const QWidget* top : tops) {
        if (!top->isVisible() || top == waiting) continue;
        const QWidget* focus = top->focusWidget(); // where the window's keys go
        out << QStringLiteral("window ") + path_of(top) + QStringLiteral(", focus ") +
                   (focus ? path_of(focus) : QString());
        for (const QWidget* w : top->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->window() != top) continue; // another window's own
            const QString value = value_of(w);
            if (!value.isEmpty()) out << path_of(w) + QStringLiteral(" = ") + value;
        }
    }
    const Document& doc = d.main->doc();
    for (int b = 0; b < doc.bank_grid_count(); ++b)
        if (const Grid* g = doc.convgrid(b))
            for (int r = 1; r < g->rows(); ++r) {
                QStringList cells;
                for (int c = 1; c < g->cols(); ++c)
                    cells << g->text(r, c);
                if (!cells.join(QString()).isEmpty())
                    out << QStringLiteral("bank %1 row %2: ").arg(b).arg(r) + cells.join(u'|');
            }
    out << QStringLiteral("modified %1, bank %2")
               .arg(state().data_modified)
               .arg(state().cur_freq_bank);
    return out;
}

// One notch of the wheel, away from the user (up) or towards the user (down).
void wheel(QWidget* w, bool up) {
    const QPoint pos = at(w);
    QWheelEvent e(pos, w->window()->mapToGlobal(pos), {}, QPoint(0, up ? 120 : -120), Qt::NoButton,
                  {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(platform(w), &e);
}

void drag(QWidget* w, QPoint from, QPoint to) {
    QWindow* window = platform(w);
    QTest::mousePress(window, Qt::LeftButton, {}, at(w, from));
    QTest::mouseMove(window, at(w, (from + to) / 2));
    QTest::mouseMove(window, at(w, to));
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(w, to));
}

// Text an input method gives the widget with the focus (dead keys, compose).
void input_method_text(const QString& text) {
    QInputMethodEvent e;
    e.setCommitString(text);
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &e);
}

// One input to one window: the window as the user left it (the widget that has the focus,
// given back), and the input, as the keyboard and the mouse give it.
struct Input {
    const char* window;
    const char* kind;
    std::function<QWidget*(Desktop&)> left;
    std::function<void(Desktop&)> give;
};

QWidget* grid_of(Desktop& d) { return d.main->channel_view(); }
// The grid, in a window too low to show all its rows.
QWidget* small_grid(Desktop& d) {
    d.main->resize(d.main->width(), 420);
    return grid_of(d);
}
// The grid, with Find closed.
QWidget* find_closed(Desktop& d) {
    d.find->close();
    return grid_of(d);
}
// The bank's name, the line the main window shows above its grid.
QWidget* bank_name(Desktop& d) {
    for (QLineEdit* e : d.main->findChildren<QLineEdit*>())
        if (e->isVisible() && e->window() == d.main) return e;
    qFatal("no line to type in");
}
QWidget* grid_cells(Desktop& d) { return d.main->channel_view()->viewport(); }
QPoint cell(Desktop& d, int row, int col) {
    GridView* v = d.main->channel_view();
    return v->visualRect(v->model()->index(row, col)).center();
}
// A press begun before a wait, on a widget that holds the mouse while a button is down, and
// what must stay as the wait left it: the widget pressed, where, and what the user does
// before the wait begins (a drag under way).
struct Press {
    const char* kind;
    std::function<QWidget*(Desktop&)> widget;
    std::function<QPoint(QWidget*)> at;    // in the widget's own coordinates
    std::function<QPoint(QWidget*)> drag;  // where the pointer moves before the wait; null: none
    std::function<QString(QWidget*)> look; // what the press shows of the widget
};

QScrollBar* grid_scroll(Desktop& d) {
    small_grid(d);
    return d.main->channel_view()->verticalScrollBar();
}

QRect scroll_part(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider o;
    o.initFrom(bar);
    o.orientation = bar->orientation();
    o.minimum = bar->minimum();
    o.maximum = bar->maximum();
    o.sliderPosition = bar->sliderPosition();
    o.sliderValue = bar->value();
    o.singleStep = bar->singleStep();
    o.pageStep = bar->pageStep();
    o.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, part, bar);
}

QString scroll_look(QWidget* w) {
    const auto* bar = static_cast<QScrollBar*>(w);
    return QStringLiteral("%1 %2").arg(bar->value()).arg(bar->isSliderDown());
}

QPoint border_of(QHeaderView* h, int section) {
    return QPoint(h->sectionViewportPosition(section) + h->sectionSize(section) - 1,
                  h->height() / 2);
}

const std::vector<Press>& presses() {
    using D = Desktop;
    static const std::vector<Press> table{
        {"the grid's scroll arrow", [](D& d) -> QWidget* { return grid_scroll(d); },
         [](QWidget* w) {
             return scroll_part(static_cast<QScrollBar*>(w), QStyle::SC_ScrollBarAddLine).center();
         },
         nullptr, scroll_look},
        {"the grid's scroll trough", [](D& d) -> QWidget* { return grid_scroll(d); },
         [](QWidget* w) {
             return scroll_part(static_cast<QScrollBar*>(w), QStyle::SC_ScrollBarAddPage).center();
         },
         nullptr, scroll_look},
        {"the grid's scroll handle, dragged", [](D& d) -> QWidget* { return grid_scroll(d); },
         [](QWidget* w) {
             return scroll_part(static_cast<QScrollBar*>(w), QStyle::SC_ScrollBarSlider).center();
         },
         [](QWidget* w) {
             return scroll_part(static_cast<QScrollBar*>(w), QStyle::SC_ScrollBarSlider).center() +
                    QPoint(0, 12);
         },
         scroll_look},
        {"the import window's Connect",
         [](D& d) -> QWidget* { return child<QPushButton>(d.import, "LogInBtn"); },
         [](QWidget* w) { return w->rect().center(); }, nullptr,
         [](QWidget* w) { return QString::number(static_cast<QAbstractButton*>(w)->isDown()); }},
        {"a column border of the grid, dragged",
         [](D& d) -> QWidget* { return d.main->channel_view()->horizontalHeader()->viewport(); },
         [](QWidget* w) { return border_of(static_cast<QHeaderView*>(w->parentWidget()), 3); },
         [](QWidget* w) {
             return border_of(static_cast<QHeaderView*>(w->parentWidget()), 3) + QPoint(15, 0);
         },
         [](QWidget* w) {
             return QString::number(static_cast<QHeaderView*>(w->parentWidget())->sectionSize(3));
         }},
        {"a selection dragged over the grid's cells", grid_cells,
         [](QWidget* w) {
             auto* v = static_cast<QAbstractItemView*>(w->parentWidget());
             return v->visualRect(v->model()->index(1, 1)).center();
         },
         [](QWidget* w) {
             auto* v = static_cast<QAbstractItemView*>(w->parentWidget());
             return v->visualRect(v->model()->index(3, 1)).center();
         },
         [](QWidget* w) {
             const auto* v = static_cast<QAbstractItemView*>(w->parentWidget());
             return QString::number(v->selectionModel()->selectedIndexes().size());
         }},
    };
    return table;
}

QLineEdit* find_text(Desktop& d) { return d.find->findChildren<QLineEdit*>().value(0); }
QLineEdit* replace_text(Desktop& d) { return d.find->findChildren<QLineEdit*>().value(1); }
QComboBox* find_columns(Desktop& d) { return d.find->findChild<QComboBox*>(); }

const std::vector<Input>& inputs() {
    using D = Desktop;
    static const std::vector<Input> table{
        // the main window, while the search waits
        {"main", "keys after a Tab", grid_of,
         [](D& d) {
             QTest::keyClick(platform(d.main), Qt::Key_Tab);
             type(d.main, u"7"_qs);
         }},
        {"main", "keys after Shift+Tab", grid_of,
         [](D& d) {
             QTest::keyClick(platform(d.main), Qt::Key_Backtab, Qt::ShiftModifier);
             type(d.main, u"7"_qs);
         }},
        {"main", "a mnemonic that opens a menu", grid_of,
         [](D& d) { QTest::keyClick(platform(d.main), Qt::Key_F, Qt::AltModifier); }},
        {"main", "a shortcut that opens a window, then keys", find_closed,
         [](D& d) {
             QTest::keyClick(platform(d.main), Qt::Key_F, Qt::ControlModifier);
             // the user types once the window it opens has the keys (none opens during a wait)
             [[maybe_unused]] const bool opened = QTest::qWaitFor(
                 [] {
                     const QWidget* w = QApplication::activeWindow();
                     return w && w->windowTitle() == u"Find/Replace Data";
                 },
                 1000);
             type_where_focused(u"155.5"_qs);
         }},
        {"main", "input-method text", bank_name, [](D&) { input_method_text(u"Ab"_qs); }},
        {"main", "a click", grid_of,
         [](D& d) { click(grid_cells(d), Qt::LeftButton, cell(d, 4, 1)); }},
        {"main", "a double-click", grid_of,
         [](D& d) {
             QTest::mouseDClick(platform(d.main), Qt::LeftButton, {},
                                at(grid_cells(d), cell(d, 4, 1)));
         }},
        {"main", "the wheel", small_grid, [](D& d) { wheel(grid_cells(d), false); }},
        {"main", "a context menu", grid_of,
         [](D& d) { click(grid_cells(d), Qt::RightButton, cell(d, 4, 1)); }},
        {"main", "a drag", grid_of,
         [](D& d) {
             QHeaderView* h = d.main->channel_view()->horizontalHeader();
             const QPoint border(h->sectionViewportPosition(3) + h->sectionSize(3) - 1,
                                 h->height() / 2);
             drag(h->viewport(), border, border + QPoint(40, 0));
         }},
        // the import window, while the search waits
        {"import", "keys after a Tab",
         [](D& d) -> QWidget* { return child<QLineEdit>(d.import, "UNameTxt"); },
         [](D& d) {
             QTest::keyClick(platform(d.import), Qt::Key_Tab);
             type(d.import, u"N3wPass"_qs);
         }},
        {"import", "keys after Shift+Tab",
         [](D& d) -> QWidget* { return child<QLineEdit>(d.import, "ZipCodeTxt"); },
         [](D& d) {
             QTest::keyClick(platform(d.import), Qt::Key_Backtab, Qt::ShiftModifier);
             type(d.import, u"7"_qs);
         }},
        {"import", "a mnemonic that opens a menu",
         [](D& d) -> QWidget* { return child<QLineEdit>(d.import, "ZipCodeTxt"); },
         [](D& d) { QTest::keyClick(platform(d.import), Qt::Key_F, Qt::AltModifier); }},
        {"import", "input-method text",
         [](D& d) -> QWidget* { return child<QLineEdit>(d.import, "UNameTxt"); },
         [](D&) { input_method_text(u"é"_qs); }},
        {"import", "a click",
         [](D& d) -> QWidget* { return child<QLineEdit>(d.import, "ZipCodeTxt"); },
         [](D& d) { click(child<QComboBox>(d.import, "CboState")); }},
        {"import", "a double-click",
         [](D& d) -> QWidget* { return child<QLineEdit>(d.import, "ZipCodeTxt"); },
         [](D& d) {
             QLineEdit* user = child<QLineEdit>(d.import, "UNameTxt");
             QTest::mouseDClick(platform(user), Qt::LeftButton, {}, at(user));
         }},
        {"import", "the wheel",
         [](D& d) -> QWidget* { return child<QLineEdit>(d.import, "ZipCodeTxt"); },
         [](D& d) { wheel(child<QComboBox>(d.import, "CboState"), true); }},
        {"import", "a context menu",
         [](D& d) -> QWidget* { return child<QLineEdit>(d.import, "ZipCodeTxt"); },
         [](D& d) { click(child<QLineEdit>(d.import, "UNameTxt"), Qt::RightButton); }},
        {"import", "a drag",
         [](D& d) -> QWidget* { return child<QLineEdit>(d.import, "ZipCodeTxt"); },
         [](D& d) {
             QLineEdit* user = child<QLineEdit>(d.import, "UNameTxt");
             drag(user, QPoint(4, user->height() / 2),
                  QPoint(user->width() - 4, user->height() / 2));
         }},
        // the frequency search, while the import window's call waits
        {"search", "keys after a Tab",
         [](D& d) -> QWidget* { return child<QLineEdit>(d.search, "Text1"); },
         [](D& d) {
             QTest::keyClick(platform(d.search), Qt::Key_Tab);
             type(d.search, u"1"_qs);
         }},
        {"search", "keys after Shift+Tab",
         [](D& d) -> QWidget* { return child<QComboBox>(d.search, "Combo2"); },
         [](D& d) {
             QTest::keyClick(platform(d.search), Qt::Key_Backtab, Qt::ShiftModifier);
             type(d.search, u"7"_qs);
         }},
        {"search", "keys that search",
         [](D& d) -> QWidget* { return child<QLineEdit>(d.search, "Text1"); },
         [](D& d) {
             type(d.search, u"3"_qs);
             QTest::keyClick(platform(d.search), Qt::Key_Return);
         }},
        {"search", "input-method text",
         [](D& d) -> QWidget* { return child<QLineEdit>(d.search, "Text1"); },
         [](D&) { input_method_text(u"é"_qs); }},
        {"search", "a click, then keys",
         [](D& d) -> QWidget* { return child<QLineEdit>(d.search, "Text1"); },
         [](D& d) {
             click(child<QComboBox>(d.search, "CboState"));
             QTest::keyClick(platform(d.search), Qt::Key_Down);
             QTest::keyClick(platform(d.search), Qt::Key_Return);
         }},
        {"search", "a double-click",
         [](D& d) -> QWidget* { return child<QComboBox>(d.search, "Combo2"); },
         [](D& d) {
             QLineEdit* freq = child<QLineEdit>(d.search, "Text1");
             QTest::mouseDClick(platform(freq), Qt::LeftButton, {}, at(freq));
         }},
        {"search", "the wheel",
         [](D& d) -> QWidget* { return child<QLineEdit>(d.search, "Text1"); },
         [](D& d) { wheel(child<QComboBox>(d.search, "Combo2"), false); }},
        {"search", "a context menu",
         [](D& d) -> QWidget* { return child<QLineEdit>(d.search, "Text1"); },
         [](D& d) { click(child<QLineEdit>(d.search, "Text1"), Qt::RightButton); }},
        {"search", "a drag", [](D& d) -> QWidget* { return child<QComboBox>(d.search, "Combo2"); },
         [](D& d) {
             QLineEdit* freq = child<QLineEdit>(d.search, "Text1");
             drag(freq, QPoint(4, freq->height() / 2),
                  QPoint(freq->width() - 4, freq->height() / 2));
         }},
        // a tool window of the main window, while the search waits
        {"find", "keys after a Tab", [](D& d) -> QWidget* { return find_text(d); },
         [](D& d) {
             QTest::keyClick(platform(d.find), Qt::Key_Tab);
             type(d.find, u"7"_qs);
         }},
        {"find", "keys after Shift+Tab", [](D& d) -> QWidget* { return replace_text(d); },
         [](D& d) {
             QTest::keyClick(platform(d.find), Qt::Key_Backtab, Qt::ShiftModifier);
             type(d.find, u"7"_qs);
         }},
        {"find", "input-method text", [](D& d) -> QWidget* { return find_text(d); },
         [](D&) { input_method_text(u"é"_qs); }},
        {"find", "a click", [](D& d) -> QWidget* { return find_text(d); },
         [](D& d) { click(find_columns(d)); }},
        {"find", "the wheel", [](D& d) -> QWidget* { return find_text(d); },
         [](D& d) { wheel(find_columns(d), false); }},
        {"find", "a context menu", [](D& d) -> QWidget* { return find_text(d); },
         [](D& d) { click(replace_text(d), Qt::RightButton); }},
    };
    return table;
}

// The window active and the focus where the row says, as the user left them.
void as_left(Desktop& d, const Input& in) {
    QWidget* target = d.window(QLatin1String(in.window));
    // (the platform's word on which window is active comes later: waited for, so that none
    // of it comes during the wait)
    target->activateWindow();
    QTRY_VERIFY(QGuiApplication::focusWindow() == target->windowHandle());
    QWidget* focus = in.left(d);
    focus->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), focus);
    for (int pass = 0; pass < 3; ++pass) // what the window's own changes posted (its layout)
        QCoreApplication::processEvents();
}

// The input's work done: its calls answered, what it posted run.
void settle() {
    QTRY_VERIFY_WITH_TIMEOUT(!any_wait_running(), 10000);
    QCoreApplication::processEvents();
}

QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestInputDuringCall : public QObject {
    Q_OBJECT
    QTemporaryDir data_home_;

private slots:
    void initTestCase() { qputenv("XDG_DATA_HOME", data_home_.path().toUtf8()); }

    void noInputIsTakenDuringAWait_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("waiter");
        for (std::size_t i = 0; i < inputs().size(); ++i)
            QTest::addRow("%s: %s, a call waits", inputs()[i].window, inputs()[i].kind)
                << int(i) << int(Waiter::Call);
        // the keychain's wait holds the input as a call's does
        const QStringList while_the_keychain_waits{u"keys after a Tab"_qs,
                                                   u"a shortcut that opens a window, then keys"_qs,
                                                   u"a click, then keys"_qs};
        for (std::size_t i = 0; i < inputs().size(); ++i)
            if (while_the_keychain_waits.contains(QLatin1String(inputs()[i].kind)))
                QTest::addRow("%s: %s, the keychain waits", inputs()[i].window, inputs()[i].kind)
                    << int(i) << int(Waiter::Keychain);
    }
    void noInputIsTakenDuringAWait() {
        QFETCH(int, row);
        QFETCH(int, waiter);
        const Input& in = inputs()[std::size_t(row)];
        const QString target = QLatin1String(in.window);

        // what the input does where nothing waits
        QStringList done_without_wait;
        {
            Desktop d;
            as_left(d, in);
            QWidget* waiting = waiting_window(d, Waiter(waiter), target);
            const QStringList before = snapshot(d, waiting);
            in.give(d);
            settle();
            done_without_wait = snapshot(d, waiting);
            QVERIFY2(done_without_wait != before, "the input does nothing: the row shows nothing");
        }

        Desktop d;
        as_left(d, in);
        HeldWait wait{d, Waiter(waiter), waiting_window(d, Waiter(waiter), target), nullptr};
        const QString settings_file = d.start.dir.filePath(QStringLiteral("settings.ini"));
        QVERIFY(sync_settings());
        const QByteArray settings_before = file_bytes(settings_file);
        const QMap<QString, QString> keychain_before = d.store->saved;
        const QStringList before = snapshot(d, wait.waiting);

        bool given = false;
        QTimer inside; // runs inside the wait
        QObject::connect(&inside, &QTimer::timeout, [&] {
            if (given || !wait.open()) return;
            given = true;
            const QCursor* pointer = QApplication::overrideCursor();
            QVERIFY2(pointer && pointer->shape() == Qt::WaitCursor, "no busy pointer");
            in.give(d);
            QCoreApplication::processEvents();
            QCOMPARE(snapshot(d, wait.waiting), before);
            QVERIFY(wait.open());
            wait.answer();
        });
        inside.start(5);
        wait.run();
        settle();
        QVERIFY(given);

        // nothing of it taken after the wait either
        QCOMPARE(snapshot(d, wait.waiting), before);
        QVERIFY(sync_settings());
        QCOMPARE(file_bytes(settings_file), settings_before);
        QCOMPARE(d.store->saved, keychain_before);
        QVERIFY(!QApplication::overrideCursor());

        // and the same input now does what it does where nothing waits
        in.give(d);
        settle();
        QCOMPARE(snapshot(d, wait.waiting), done_without_wait);
    }

    // A window closed during the other window's call, after input to it: it leaves the screen
    // at once and goes once the call has ended, and stores what it would have stored without
    // the input (nothing typed during the wait reaches the settings file or the keychain).
    void aCloseDuringTheWaitStoresNothingTyped_data() {
        QTest::addColumn<QString>("closed");
        QTest::addColumn<QString>("kind");
        QTest::newRow("import window, a password typed after a Tab") << "import"
                                                                     << "keys after a Tab";
        QTest::newRow("search window, a state chosen") << "search"
                                                       << "a click, then keys";
    }
    void aCloseDuringTheWaitStoresNothingTyped() {
        QFETCH(QString, closed);
        QFETCH(QString, kind);
        const auto in = std::find_if(inputs().cbegin(), inputs().cend(), [&](const Input& i) {
            return closed == QLatin1String(i.window) && kind == QLatin1String(i.kind);
        });
        QVERIFY(in != inputs().cend());
        const auto close_during_the_wait = [&](bool give) {
            Desktop d;
            as_left(d, *in);
            HeldWait wait{d, Waiter::Call, waiting_window(d, Waiter::Call, closed), nullptr};
            QPointer<QWidget> window = d.window(closed);
            bool left_the_screen = false;
            QTimer inside;
            QObject::connect(&inside, &QTimer::timeout, [&] {
                if (!inside.isActive() || !wait.open()) return;
                inside.stop();
                if (give) in->give(d);
                window->windowHandle()->close();
                left_the_screen = window && !window->isVisible();
                wait.answer();
            });
            inside.start(5);
            wait.run();
            settle();
            [&] {
                QVERIFY(left_the_screen);
                QTRY_VERIFY(!window);
                QVERIFY(sync_settings());
            }();
            return std::pair{file_bytes(d.start.dir.filePath(QStringLiteral("settings.ini"))),
                             d.store->saved};
        };
        const auto untouched = close_during_the_wait(false);
        QVERIFY(!QTest::currentTestFailed());
        const auto given = close_during_the_wait(true);
        QCOMPARE(given.first, untouched.first);
        QCOMPARE(given.second, untouched.second);
    }

    // A press begun before a wait ends as the wait begins: after the wait nothing is still
    // pressed, repeating or dragging, and a click whose release came during the wait does not
    // act. The press goes to the main window or the import window while the search waits.
    void aPressBeforeAWaitEndsWithIt_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < presses().size(); ++i)
            QTest::newRow(presses()[i].kind) << int(i);
    }
    void aPressBeforeAWaitEndsWithIt() {
        QFETCH(int, row);
        const Press& p = presses()[std::size_t(row)];
        Desktop d;
        QWidget* w = p.widget(d);
        w->window()->activateWindow();
        QTRY_VERIFY(QGuiApplication::focusWindow() == w->window()->windowHandle());
        QCoreApplication::processEvents();
        QWindow* window = platform(w);
        const QPoint pressed_at = at(w, p.at(w));
        const QString unpressed = p.look(w);
        QTest::mousePress(window, Qt::LeftButton, {}, pressed_at);
        const QPoint held_at = p.drag ? at(w, p.drag(w)) : pressed_at;
        if (p.drag) QTest::mouseMove(window, held_at);
        const QString held = p.look(w);
        QVERIFY2(held != unpressed, "the press shows nothing: the row tests nothing");
        const QStringList before = snapshot(d, d.search);

        d.standin.script(QStringLiteral("searchStateFreq"),
                         StandInReply::held_back(StandInReply::list({fixtures::hit({})})));
        bool released = false;
        QTimer inside; // runs inside the wait
        QObject::connect(&inside, &QTimer::timeout, [&] {
            if (released || !exchange_running()) return;
            released = true;
            QTest::mouseRelease(window, Qt::LeftButton, {}, held_at);
            d.standin.release_held();
        });
        inside.start(5);
        QTest::keyClick(child<QLineEdit>(d.search, "Text1"), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(released && !any_wait_running(), 10000);
        QCoreApplication::processEvents();

        QCOMPARE(QGuiApplication::mouseButtons(), Qt::NoButton);
        if (auto* b = qobject_cast<QAbstractButton*>(w)) QVERIFY(!b->isDown());
        if (auto* s = qobject_cast<QAbstractSlider*>(w)) QVERIFY(!s->isSliderDown());
        const QString after = p.look(w);
        QCOMPARE(snapshot(d, d.search), before);
        // nothing repeats or drags on: the pointer moves on with no button down, for longer than
        // a held scroll arrow waits before it repeats (500 ms)
        QTest::mouseMove(window, held_at + QPoint(0, 30));
        QTest::qWait(700);
        QCOMPARE(p.look(w), after);
        QCOMPARE(snapshot(d, d.search), before);
        QVERIFY(d.standin.calls_of(QStringLiteral("getUserData")).isEmpty()); // no Connect
    }

    // A list or menu of the waiting window open as its wait begins (the state list as the
    // search goes out, the File menu as the automatic log-in begins) closes with the wait's
    // start, and the window's Esc or Cancel breaks its call off at once.
    void aPopupOpenWhenAWaitBeginsCloses_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("escape");
        QTest::newRow("the search's state list, then Esc") << "search" << true;
        QTest::newRow("the search's state list, then Cancel") << "search" << false;
        QTest::newRow("the import window's File menu, then Esc") << "import" << true;
        QTest::newRow("the import window's File menu, then Cancel") << "import" << false;
    }
    void aPopupOpenWhenAWaitBeginsCloses() {
        QFETCH(QString, window);
        QFETCH(bool, escape);
        Desktop d;
        ws().post_timeout_ms = 120000; // only the way out ends it within the test's patience
        QWidget* w = d.window(window);
        w->activateWindow();
        QTRY_VERIFY(QGuiApplication::focusWindow() == w->windowHandle());
        const bool search = window == u"search";
        d.standin.script(search ? u"searchStateFreq"_qs : u"getUserData"_qs,
                         StandInReply::held_back(StandInReply::list({fixtures::hit({})})));
        if (search) {
            click(child<QComboBox>(d.search, "CboState"));
        } else {
            auto* bar = d.import->findChild<QMenuBar*>();
            click(bar, Qt::LeftButton, bar->actionGeometry(bar->actions().value(0)).center());
        }
        QTRY_VERIFY(QApplication::activePopupWidget());
        // the call its timer starts while the list or menu is open
        if (search) {
            d.search->session().search_timer.start(0);
        } else {
            d.import->session().logged_in = false;
            d.import->session().auto_login_timer.start(0);
        }
        bool acted = false, popup_left = true;
        QTimer inside; // runs inside the wait
        QObject::connect(&inside, &QTimer::timeout, [&] {
            if (acted || !exchange_running()) return;
            acted = true;
            popup_left = QApplication::activePopupWidget() != nullptr;
            if (escape) {
                QTest::keyClick(platform(w), Qt::Key_Escape);
            } else {
                auto* cancel = child<QPushButton>(w, "CancelCallBtn");
                QTest::mouseClick(platform(w), Qt::LeftButton, {}, at(cancel));
            }
        });
        inside.start(5);
        QTRY_VERIFY_WITH_TIMEOUT(acted, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!any_wait_running(), 10000);
        QVERIFY2(!popup_left, "a list or menu stayed open through the wait");
        QVERIFY(!QApplication::activePopupWidget());
        const QString status = search ? d.search->session().status() : d.import->session().status();
        QVERIFY2(status.contains(u"cancelled"), qPrintable(status));
    }

    // A question asked during a wait (a modal box that something other than the user opens
    // meanwhile, such as the update check's answer) takes its answer; once it has gone, the
    // input is held again until the wait ends.
    void aQuestionAskedDuringAWaitTakesItsAnswer() {
        Desktop d;
        HeldWait wait{d, Waiter::Call, d.import, nullptr};
        QLineEdit* freq = child<QLineEdit>(d.search, "Text1");
        const QString typed = freq->text();
        int answer = QMessageBox::NoButton;
        bool asked = false;
        QTimer inside;
        QObject::connect(&inside, &QTimer::timeout, [&] {
            if (asked || !wait.open()) return;
            asked = true;
            QMessageBox box(QMessageBox::Question, u"JIX404"_qs, u"Go on?"_qs,
                            QMessageBox::Yes | QMessageBox::No, d.main);
            QTimer::singleShot(0, &box, [&box] { click(box.button(QMessageBox::Yes)); });
            QTimer::singleShot(5000, &box, &QDialog::reject); // a click held back never comes
            answer = box.exec();
            freq->setFocus();
            type(freq, u"9"_qs);
            QCoreApplication::processEvents();
            wait.answer();
        });
        inside.start(5);
        wait.run();
        settle();
        QVERIFY(asked);
        QCOMPARE(answer, int(QMessageBox::Yes));
        QCOMPARE(freq->text(), typed);
    }

    // The table of every way out (a Cancel of make_way_out_button) and the test that clicks it
    // at every moment of a run of its window, press and release in one call or across calls;
    // it fails on a way out the code has and it lacks.
    void theTableHoldsEveryWayOut() {
        struct WayOut {
            const char* file; // under src/
            const char* test;
        };
        static const WayOut kWayOuts[] = {
            {"rrimport/widgets/import_window.cpp",
             "tst_import_window::aClickOnCancelBreaksTheRunOff"},
            {"rrsearch/widgets/search_window.cpp",
             "tst_search_window::aClickOnCancelBreaksTheSearchOff"},
        };
        static const QRegularExpression kMade(uR"(^\s+make_way_out_button\()"_qs);
        QStringList in_code, listed;
        const QString src = source_file(u"src/");
        QDirIterator it(src, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n'))
                if (line.contains(kMade)) in_code << f.fileName().mid(src.size());
        }
        for (const WayOut& w : kWayOuts)
            listed << QLatin1String(w.file);
        in_code.sort();
        listed.sort();
        QCOMPARE(in_code, listed);
    }

    // The table of every place where the program runs events while it waits, and how the
    // user's input fares there; it fails on a place the code has and it lacks.
    void theTableHoldsEveryWait() {
        struct Wait {
            const char* file; // under src/
            const char* how;
        };
        static const Wait kWaits[] = {
            {"webservice/http_exchange.cpp", "a call's wait: held, but for its window's way out"},
            {"webservice/credentials.cpp", "the keychain's wait: held (LocalWait)"},
            {"core/waits.cpp", "wait_secs: as its caller holds it"},
            {"webservice/soap_client.cpp", "wait_seconds, wait_secs for the web windows"},
            {"rrimport/import_session.cpp", "the local server's pause in a log-in: held"},
            {"mainwin/valideer.cpp", "a pass of the program's own: no user input runs in it"},
        };
        static const QRegularExpression kLoop(
            uR"(\bQEventLoop\s+\w+\s*;|processEvents\(|\bwait_(secs|seconds)\((?!(double|float)))"_qs);
        QStringList in_code, listed;
        const QString src = source_file(u"src/");
        QDirIterator it(src, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n'))
                if (line.contains(kLoop)) in_code << f.fileName().mid(src.size());
        }
        for (const Wait& w : kWaits)
            listed << QLatin1String(w.file);
        in_code.sort();
        listed.sort();
        QCOMPARE(in_code, listed);
    }
};

QTEST_MAIN(TestInputDuringCall)
#include "tst_input_during_call.moc"
