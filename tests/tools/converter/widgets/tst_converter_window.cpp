// The converter window typed into as a user would: live results, the clipboard only on
// request, pasted text held to the row's characters, the document's mark never touched.
#include "core/program_state.h"
#include "support/fakes.h"
#include "support/program_reset.h"
#include "tools/converter/widgets/converter_window.h"
#include "support/test_folders.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace qurel::core;
using namespace qurel::tools;

// Types into both rows of the converter window and follows each value from input to result to
// clipboard. Results change with every accepted key, while the clipboard, replaced here by a fake,
// changes on Enter, a button or a double click. Program state is reset before each test, so the
// modified mark starts from a known value.
class TstConverterWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { reset_state_for_model100(); }

    void typing_converts_and_enter_copies() {
        FakeServices fakes;
        ConverterWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("DEC HEX converter"));
        QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(QApplication::focusWidget(), w.decimal_input());
        // 409 is 1 * 256 + 9 * 16 + 9, hence 199; the 5 that follows makes it 4095, hence FFF, so
        // the result is recomputed from the whole text at each key.
        QTest::keyClicks(w.decimal_input(), QStringLiteral("409"));
        QCOMPARE(w.hex_result()->text(), QStringLiteral("199"));
        QTest::keyClick(w.decimal_input(), Qt::Key_5);
        QCOMPARE(w.hex_result()->text(), QStringLiteral("FFF"));
        QCOMPARE(fakes.clipboard->contents, QString());
        QTest::keyClick(w.decimal_input(), Qt::Key_Return);
        QCOMPARE(fakes.clipboard->contents, QStringLiteral("FFF"));
        QCOMPARE(w.decimal_input()->text(), QStringLiteral("4095"));
        // The box stops at seven characters: three of the four nines fit after 4095, and the
        // fourth nine and the x are refused.
        QTest::keyClicks(w.decimal_input(), QStringLiteral("9999x"));
        QCOMPARE(w.decimal_input()->text(), QStringLiteral("4095999"));
        QCOMPARE(state().data_modified, qint16(0));
        QVERIFY(w.grab().save(build_file(u"converter.png")));
    }

    void hex_row_and_failures() {
        FakeServices fakes;
        ConverterWindow w;
        w.show();
        QTest::keyClicks(w.hex_input(), QStringLiteral("fffF"));
        QCOMPARE(w.decimal_result()->text(), QStringLiteral("65535"));
        QTest::keyClick(w.hex_input(), Qt::Key_1); // a fifth character is refused
        QCOMPARE(w.hex_input()->text(), QStringLiteral("fffF"));
        QTest::mouseClick(w.to_decimal_button(), Qt::LeftButton);
        QCOMPARE(fakes.clipboard->contents, QStringLiteral("65535"));

        w.hex_input()->clear();
        QCOMPARE(w.decimal_result()->text(), QString());
        QTest::keyClicks(w.hex_input(), QStringLiteral("1 2"));
        QCOMPARE(w.decimal_result()->text(), QString()); // a failed conversion shows nothing
        // The result is empty here, so both buttons must leave the clipboard alone; it still holds
        // the 65535 copied earlier.
        QTest::mouseClick(w.copy_button(1), Qt::LeftButton);
        QTest::mouseClick(w.to_decimal_button(), Qt::LeftButton);
        QCOMPARE(fakes.clipboard->contents, QStringLiteral("65535"));

        // Emptied first, so that the four letters fit the length limit and are refused for their
        // characters alone. The refusal covers the whole insertion: the C would be a valid hex
        // digit, yet nothing of the text stays.
        w.hex_input()->clear();
        w.hex_input()->insert(QStringLiteral("SRCH")); // a paste goes through the same filter
        QCOMPARE(w.hex_input()->text(), QString());
        w.decimal_input()->insert(QStringLiteral("1 2"));
        QCOMPARE(w.decimal_input()->text(), QString());
        QTest::keyClicks(w.hex_input(), QStringLiteral("00FF"));
        QCOMPARE(w.decimal_result()->text(), QStringLiteral("255"));
        QTest::mouseDClick(w.decimal_result(), Qt::LeftButton);
        QCOMPARE(fakes.clipboard->contents, QStringLiteral("255"));
        // Zero is a real result and gets copied, unlike the empty one above. The hex row still
        // shows 255, so the copied 0 can only come from the decimal row.
        QTest::keyClicks(w.decimal_input(), QStringLiteral("0"));
        QTest::mouseClick(w.copy_button(0), Qt::LeftButton);
        QCOMPARE(fakes.clipboard->contents, QStringLiteral("0"));
        QCOMPARE(state().data_modified, qint16(0));
    }
};

QTEST_MAIN(TstConverterWindow)
#include "tst_converter_window.moc"
