// A column width the user gives a grid of the main window, by dragging its header's border, is
// the grid's as it is dragged: whatever shows the grids' widths again afterwards keeps it, and
// the exit stores it. The table holds every place that sets a view's widths from its grid
// (apply_sections, and view_ververs, which runs it), and every place that sets a channel
// grid's own widths up anew (setup_grid), as the code has them.
#include "core/settings/test_hooks.h"
#include "document/document.h"
#include "grid/grid.h"
#include "grid/widgets/grid_table_model.h"
#include "image/gre100_defaults.h"
#include "image/gre100_layout.h"
#include "mainwin/window_scanner_host.h"
#include "rrimport/conv_builder.h"
#include "rrimport/site96_builder.h"
#include "transfer/download_apply.h"
#include "window_fixture.h"
#include "support/test_folders.h"

#include <QDirIterator>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTimer>
#include <functional>
#include <map>

using namespace qurel::document;
using namespace qurel::rrimport;
using namespace qurel::image;
using namespace qurel::transfer;

namespace {

constexpr int kDrag = 40; // pixels

// Which of the window's grid views the user drags a column of.
enum class View {
    Channels,
    Limits
};

GridView* view_of(MainWindow& w, View v) {
    return v == View::Channels ? w.channel_view() : w.limit_view();
}

// The column dragged: the channel grid's fourth, the search ranges' second (and last).
int column_of(View v) { return v == View::Channels ? 3 : 1; }

// Drags the border at the right of the column's caption, as the user drags it.
void drag_border(QHeaderView* header, int column, int by) {
    const QPoint border(header->sectionViewportPosition(column) + header->sectionSize(column) - 1,
                        header->height() / 2);
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, border);
    QTest::mouseMove(header->viewport(), border + QPoint(by / 2, 0));
    QTest::mouseMove(header->viewport(), border + QPoint(by, 0));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, border + QPoint(by, 0));
}

// Runs step, closing the modal window it opens (the transfer window) as soon as it shows.
void closing_modal_windows(const std::function<void()>& step) {
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* m = QApplication::activeModalWidget()) m->close();
    });
    closer.start();
    step();
}

ImportListRow frequency_row(const QString& freq) {
    QStringList cells(12);
    cells[conv_freq] = freq;
    cells[conv_description] = QStringLiteral("Ops");
    return {QStringLiteral("k"), true, cells};
}

// A place in the code that sets a view's widths from its grid, and what the user does that
// reaches it after a drag (nothing: it runs only as the window is made, before any drag).
struct Place {
    const char* name;
    View view;
    QStringList files; // the calls it runs, by the file each call is in (under src/)
    std::function<void(WindowStart&, MainWindow&)> run;
};

const std::vector<Place>& places() {
    static const std::vector<Place> table{
        {"Scanner > Download from Scanner, closed untouched",
         View::Channels,
         {"transfer/widgets/scanner_menu.cpp", "mainwin/window_scanner_host.cpp",
          "mainwin/main_window.cpp", "mainwin/main_window.cpp"},
         [](WindowStart&, MainWindow& w) {
             closing_modal_windows([&] { w.action(QStringLiteral("mnu_scan_down_0"))->trigger(); });
         }},
        {"Scanner > Upload to Scanner, closed untouched",
         View::Channels,
         {"transfer/widgets/scanner_menu.cpp", "transfer/widgets/scanner_menu.cpp"},
         [](WindowStart&, MainWindow& w) {
             closing_modal_windows(
                 [&] { w.action(QStringLiteral("mnu_scan_upload_0"))->trigger(); });
         }},
        {"File > Open",
         View::Channels,
         {"mainwin/file_commands.cpp"},
         [](WindowStart& ws, MainWindow& w) {
             const QString file = ws.dir.filePath(QStringLiteral("kept.rsf"));
             ws.fakes.files->choices << FileChoice{file, 1};
             QVERIFY(w.mnu_save_as());
             ws.fakes.files->choices << FileChoice{file, 1};
             w.mnu_open();
             QCOMPARE(state().current_file, file);
         }},
        {"another scanner model",
         View::Channels,
         {"mainwin/main_window_commands.cpp"},
         [](WindowStart& ws, MainWindow& w) {
             ws.fakes.prompter->answers << Prompter::Answer::No; // the data: not saved
             const int before = state().sub_model;
             QAction* other = w.scanner_model_action(before == 0 ? 1 : 0);
             QVERIFY(other);
             other->trigger();
             QVERIFY(state().sub_model != before);
         }},
        {"an import of frequencies into the bank",
         View::Channels,
         {"rrimport/conv_builder.cpp"},
         [](WindowStart&, MainWindow& w) {
             ImportInput in;
             in.bank = state().cur_freq_bank;
             in.list(ImportListId::ConvFreqs) << frequency_row(QStringLiteral("154.4300"));
             QCOMPARE(maak_detemp(w.doc(), in).written, 1);
         }},
        {"an import of a site into the bank",
         View::Channels,
         {"rrimport/site96_builder.cpp"},
         [](WindowStart&, MainWindow& w) {
             ImportInput in;
             in.bank = state().cur_freq_bank;
             in.system_type = QStringLiteral("Motorola");
             in.list(ImportListId::SiteFreqs)
                 << ImportListRow{QStringLiteral("cc1s1d"), true, {{}, {}, "851.0125", "", ""}};
             create_site96(w.doc(), in);
         }},
        {"a download from a radio of another model",
         View::Channels,
         {"document/document.cpp"},
         [](WindowStart&, MainWindow& w) {
             const qint16 other = state().sub_model == 0 ? 1 : 0;
             Gre100Image image;
             default_image_for(image, other);
             WindowScannerHost host(w);
             apply_download(image, other, host);
             QCOMPARE(state().sub_model, other);
         }},
        {"another bank, and back",
         View::Channels,
         {"mainwin/main_window_pages.cpp"},
         [](WindowStart&, MainWindow& w) {
             const int bank = state().cur_freq_bank;
             w.show_bank(bank == 0 ? 1 : 0);
             w.show_bank(bank);
         }},
        {"the grid sorted by a double-click on a caption",
         View::Channels,
         {"mainwin/grid_view.cpp"},
         [](WindowStart&, MainWindow& w) {
             QHeaderView* header = w.channel_view()->horizontalHeader();
             const int caption = 1;
             QTest::mouseDClick(
                 header->viewport(), Qt::LeftButton, {},
                 QPoint(header->sectionViewportPosition(caption) + header->sectionSize(caption) / 2,
                        header->height() / 2));
             QCOMPARE(state().data_modified, qint16(1)); // it sorted
         }},
        {"the search ranges, shown again",
         View::Limits,
         {"mainwin/main_window_pages.cpp"},
         [](WindowStart&, MainWindow& w) {
             w.laatzien(QStringLiteral("Frequencies"));
             w.laatzien(QStringLiteral("Search"));
         }},
        {"the views made (before any drag)", View::Channels, {"mainwin/grid_view.cpp"}, nullptr},
        {"the FIPS list set up at the start (before any drag)",
         View::Channels,
         {"mainwin/main_window.cpp"},
         nullptr},
        {"a bank's page shown: its grids' redraw on (no width)",
         View::Channels,
         {"mainwin/page_switcher.cpp"},
         nullptr},
    };
    return table;
}

} // namespace

class TestColumnWidths : public QObject {
    Q_OBJECT
private slots:
    // A column widened by dragging, then the place: the view still shows it, the grid holds it
    // and the exit stores it for the next start.
    void aDraggedWidthOutlivesEveryRefresh_data() {
        QTest::addColumn<int>("place");
        for (std::size_t i = 0; i < places().size(); ++i)
            if (places()[i].run) QTest::newRow(places()[i].name) << int(i);
    }
    void aDraggedWidthOutlivesEveryRefresh() {
        QFETCH(int, place);
        const Place& p = places()[std::size_t(place)];
        const int column = column_of(p.view);
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("settings.ini"));
        int dragged = 0;
        {
            WindowStart ws({}, settings);
            MainWindow& w = ws.start();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.show_bank(1);
            if (p.view == View::Limits) w.laatzien(QStringLiteral("Search"));
            GridView* view = view_of(w, p.view);
            QHeaderView* header = view->horizontalHeader();
            QVERIFY(header->isVisible());
            const int before = header->sectionSize(column);
            drag_border(header, column, kDrag);
            dragged = header->sectionSize(column);
            QCOMPARE(dragged, before + kDrag);
            Grid* grid = view->grid_model()->grid();
            QCOMPARE(grid->col_width(column), px_to_twips(dragged)); // the grid's at once

            p.run(ws, w);

            view = view_of(w, p.view);
            QCOMPARE(view->horizontalHeader()->sectionSize(column), dragged);
            QCOMPARE(view->grid_model()->grid()->col_width(column), px_to_twips(dragged));
            ws.fakes.prompter->answers << Prompter::Answer::No; // unsaved data: not saved
            QVERIFY(w.close());
        }
        if (p.view != View::Channels) return; // only the channel grid's widths are stored
        set_settings_file(settings);
        QCOMPARE(read_setting(QStringLiteral("ccol_width%1").arg(column), QStringLiteral("x"),
                              QStringLiteral("colwidth")),
                 QString::number(px_to_twips(dragged)));
    }

    // The table holds every call of apply_sections, view_ververs and setup_grid in the code.
    void theTableHoldsEveryPlace() {
        static const QRegularExpression kCall(
            uR"(\b(apply_sections|view_ververs)\(\)|\bsetup_grid\()"_qs);
        static const QRegularExpression kDefinition(uR"(^\s*(virtual\s+)?void\s)"_qs);
        std::map<QString, int> in_code, listed;
        const QString src = source_file(u"src/");
        QDirIterator it(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString file = f.fileName().mid(src.size());
            for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
                int calls = int(line.count(kCall));
                if (calls > 0 && kDefinition.match(line).hasMatch()) --calls; // its own name
                if (calls > 0) in_code[file] += calls;
            }
        }
        for (const Place& p : places())
            for (const QString& file : p.files)
                ++listed[file];
        const auto lines = [](const std::map<QString, int>& calls) {
            QStringList out;
            for (const auto& [file, n] : calls)
                out << file + QStringLiteral(": ") + QString::number(n);
            return out;
        };
        QCOMPARE(lines(listed), lines(in_code));
    }
};

QTEST_MAIN(TestColumnWidths)
#include "tst_column_widths.moc"
