// Easy fill of 10 banks of 40 channels with every pass, each grid shown through its table
// model: the time of one fill, and one view update per grid.
#include "../channel_fixture.h"
#include "grid/widgets/grid_table_model.h"
#include "model/model_state.h"
#include "tools/channeltools/easy_fill.h"

#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <memory>
#include <vector>

using namespace qurel::model;
using namespace qurel::grid;
using namespace qurel::tools;

// Times easy_fill over 400 channels with its passes switched on, while each bank's grid is
// attached to a table model and a view. A spy on each model counts dataChanged, and at the end
// each count must equal the number of fills, so one fill may send only one update per grid however
// many cells it writes.
class BenchEasyFill : public QObject {
    Q_OBJECT
private slots:
    void every_pass_over_400_channels() {
        qint16 sub = 0;
        // Finds the first sub-model with 40 channels a bank; the search relies on there being one.
        while (channels_for_sub_model(sub) != 40)
            ++sub;
        ChannelFixture fx(sub);
        state().modelnumber = 300;
        state().mode_ctcss = kTrue;
        state().mode_dcs = kTrue;
        model_state().tone_caption = QStringLiteral("PL/DPL");
        const QStringList extra{"PL/DPL", "Mode", "Attenuator", "RF Amplifier", "Select"};
        // The order of declaration matters: spies and views are destroyed before the models they
        // refer to, and the models before the document's grids.
        std::vector<std::unique_ptr<GridTableModel>> models;
        std::vector<std::unique_ptr<QTableView>> views;
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int b = 0; b < state().num_banks; ++b) {
            Grid* g = fx.doc.convgrid(b);
            // The extra columns go behind the existing ones, with their captions in row 0. This is
            // done before the spy is attached, so these writes are not counted.
            const int first = g->cols();
            g->set_cols(first + int(extra.size()));
            for (int k = 0; k < extra.size(); ++k)
                g->set_text(0, first + k, extra[k]);
            models.push_back(std::make_unique<GridTableModel>(g));
            views.push_back(std::make_unique<QTableView>());
            views.back()->setModel(models.back().get());
            spies.push_back(std::make_unique<QSignalSpy>(models.back().get(),
                                                         &QAbstractItemModel::dataChanged));
        }
        EasyFillForm f;
        f.from = "1";
        f.to = "400";
        f.start = "118.0000";
        f.step = "8.33";
        f.freq_on = f.tag_on = f.series = f.tone_on = f.auto_increase = f.mode_on = true;
        f.tag = "Air 1";
        f.mode_value = "FM";
        f.switch_on.fill(true);
        // QBENCHMARK may run its body many times, so the rounds are counted here and not assumed.
        int round = 0;
        QBENCHMARK {
            EasyFillForm run = f;
            run.step = round++ % 2 ? "8.33" : "12.5"; // every round changes the cells
            easy_fill(fx.doc, run);
        }
        for (const auto& spy : spies)
            QCOMPARE(spy->count(), round);
    }
};

QTEST_MAIN(BenchEasyFill)
#include "bench_easy_fill.moc"
