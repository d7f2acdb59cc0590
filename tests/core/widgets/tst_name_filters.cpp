/*
 * Checks qt_name_filters, which turns one text of alternating names and patterns, split by "|",
 * into the list of filters Qt's file dialog takes.
 */
#include "core/widgets/widget_services.h"

#include <QTest>

using namespace qurel::core;

// The program's filter texts as the name filters of Qt's file dialog.
class TestNameFilters : public QObject {
    Q_OBJECT
private slots:
    void filtersForQt_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("qt");
        QTest::newRow("one pattern") << "HTML Files|*.html" << QStringList{"HTML Files (*.html)"};
        // Semicolons become spaces, and *.* becomes *, as *.* would ask for a dot in the name.
        QTest::newRow("several patterns, all files")
            << "Scanner Files|*.bin;*.rsf|All Files|*.*"
            << QStringList{"Scanner Files (*.bin *.rsf)", "All Files (*)"};
        // B has no pattern after it, so no filter can be made of it.
        QTest::newRow("odd entry dropped") << "A|*.a|B" << QStringList{"A (*.a)"};
    }
    void filtersForQt() {
        QFETCH(QString, filter);
        QFETCH(QStringList, qt);
        QCOMPARE(qt_name_filters(filter), qt);
    }
};

QTEST_MAIN(TestNameFilters)
#include "tst_name_filters.moc"
