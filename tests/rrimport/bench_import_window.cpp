// Speed of opening the import window until it is shown, with its lists, headers and the
// option tabs of a trunk-capable model and of model 245 (the alert rows and untagged lists).
#include "core/model_profile.h"
#include "core/program_state.h"
#include "document/document.h"
#include "rrimport/widgets/import_window.h"
#include "support/fakes.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::rrimport;

class BenchImportWindow : public QObject {
    Q_OBJECT
    QTemporaryDir home_;

private slots:
    void initTestCase() {
        qputenv("XDG_DATA_HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home_.path().toUtf8());
    }

    void openUntilShown_data() {
        QTest::addColumn<int>("model");
        QTest::newRow("100") << 100;
        QTest::newRow("245") << 245;
    }
    void openUntilShown() {
        QFETCH(int, model);
        FakeServices fakes;
        state().modelnumber = qint16(model);
        state().num_banks = 10;
        state().edition_name = QStringLiteral("BENCH");
        model_profile().modelnumber2 = 1100;
        QBENCHMARK {
            QWidget* w = show_rr_import(nullptr, document());
            QVERIFY(QTest::qWaitForWindowExposed(w));
            delete w; // without the closing, whose settings writes are not timed here
        }
    }
};

QTEST_MAIN(BenchImportWindow)
#include "bench_import_window.moc"
