// The search range editor end to end: an edit stored with "Ok" survives a data file and a
// memory image, and an "Ok" without edit leaves the saved bytes as they were.
#include "document/document_fixture.h"
#include "document/rsf_reader.h"
#include "document/rsf_writer.h"
#include "image/gre100_bin.h"
#include "image/gre100_decode.h"
#include "image/gre100_layout.h"
#include "image/upload_build100.h"
#include "support/fakes.h"
#include "tools/searcheditor/widgets/flag_grid.h"
#include "tools/searcheditor/widgets/search_editor_window.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace qurel::document;
using namespace qurel::image;
using namespace qurel::tools;

namespace {

QByteArray bytes_of(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Saves the document as "<stem>.rsf" and "<stem>.bin"; gives both files' bytes.
QByteArray save_both(Document& doc, const QTemporaryDir& dir, const QString& stem) {
    QString rsf = dir.filePath(stem + ".rsf");
    if (!save_file(doc, rsf)) return {};
    Gre100Image image;
    prepare_upload100(kBuildImage100, doc, image);
    const QString bin = dir.filePath(stem + ".bin");
    if (!save_bin100(bin, image)) return {};
    return bytes_of(rsf) + bytes_of(bin);
}

// Opens the editor on the document, lets `edit` work on it, and presses "Ok".
template <typename Edit> void edit_and_ok(Document& doc, Edit edit) {
    SearchEditorWindow w(doc);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    edit(w);
    QTest::mouseClick(w.ok_button(), Qt::LeftButton);
    QVERIFY(!w.isVisible());
}

void double_click(FlagGrid* g, int row, int col) {
    const QRect r = g->visualItemRect(g->item(row - 1, col));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

// What the editor shows of the edit: the marine row's "Lock Out" and SR3 group 1.
void shows_the_edit(Document& doc) {
    SearchEditorWindow w(doc);
    QCOMPARE(w.grid(ServiceTable::Marine)->item(1, col_lockout)->text(), QStringLiteral("On"));
    QCOMPARE(w.grid(ServiceTable::Marine)->item(2, col_lockout)->text(), QString());
    QVERIFY(!w.group_box(1)->isChecked());
    QVERIFY(w.group_box(0)->isChecked());
    QVERIFY(w.group_box(2)->isChecked());
}

} // namespace

class TstSearchEditorFiles : public QObject {
    Q_OBJECT
private slots:
    void edit_survives_rsf_and_bin() {
        ModelStart start;
        FakeServices fakes;
        QTemporaryDir dir;
        Document doc;
        new_document(doc);
        Gre100Image factory;
        decode_default_image100(factory, doc);

        const QByteArray before = save_both(doc, dir, QStringLiteral("before"));
        QVERIFY(!before.isEmpty());
        edit_and_ok(doc, [](SearchEditorWindow&) {});
        QCOMPARE(state().data_modified, qint16(0));
        QCOMPARE(save_both(doc, dir, QStringLiteral("again")), before);

        edit_and_ok(doc, [](SearchEditorWindow& w) {
            double_click(w.grid(ServiceTable::Marine), 2, col_lockout);
            w.tabs()->setCurrentIndex(tab_sr3);
            w.group_box(1)->setChecked(true);
            QTest::mouseClick(w.group_box(1), Qt::LeftButton);
        });
        QCOMPARE(state().data_modified, qint16(1));
        const QByteArray after = save_both(doc, dir, QStringLiteral("after"));
        QVERIFY(!after.isEmpty() && after != before);

        Document from_rsf;
        new_document(from_rsf);
        QCOMPARE(open_file(from_rsf, dir.filePath(QStringLiteral("after.rsf"))).outcome,
                 RsfRead::Outcome::Loaded);
        shows_the_edit(from_rsf);

        Document from_bin;
        new_document(from_bin);
        Gre100Image image;
        QVERIFY(load_bin100(dir.filePath(QStringLiteral("after.bin")), from_bin, image).loaded());
        shows_the_edit(from_bin);
    }
};

QTEST_MAIN(TstSearchEditorFiles)
#include "tst_search_editor_files.moc"
