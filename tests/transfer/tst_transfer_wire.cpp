// The wire formats: upload frames, the check of a download stream, the variants' commands and
// the priority receiver's answers and commands.
#include "transfer/frames.h"
#include "transfer/priority_protocol.h"
#include "transfer/radio_variants.h"

#include <QTest>

using namespace qurel::transfer;

namespace {

// QByteArray::fromHex skips characters that are not hex digits without any error, so a typing slip
// here gives a shorter expected value instead of a complaint.
QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

// A download stream: lead-in, then frames of the given records (sum as sent by the radio).
QByteArray stream_of(int lead_in, int frames, int bad_frame = 0) {
    // Frames count from 1, so the default bad_frame of 0 damages none. Each frame is 35 bytes: the
    // mark, 32 data bytes and a two-byte sum.
    QByteArray s(lead_in, char(0x55)); // a mark in the lead-in is never taken for a frame
    for (int i = 1; i <= frames; ++i) {
        // Filling each record with its own number lets a test tell by content which frame a record
        // came from.
        QByteArray record(32, char(i));
        record[5] = 0x55; // a mark inside the data is no frame start either
        QByteArray frame = build_frame100(record);
        // Index 33 is the first sum byte, after the mark and 32 data bytes. The data stays intact
        // and the length is unchanged, so only the sum check can notice it.
        if (i == bad_frame) frame[33] = char(frame[33] + 1);
        s += frame;
    }
    return s;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with a partner named with _data once per
// row of that partner. The names and types given to QFETCH must match the columns added there.
class TestTransferWire : public QObject {
    Q_OBJECT
private slots:
    void frame_check_bytes_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("with_xor");
        QTest::addColumn<QByteArray>("tail");
        // 32 x 255 = 8160 = 0x1FE0, sent low byte first as E0 1F. Bytes added as signed values
        // would give E0 FF instead.
        QTest::newRow("32 x FF") << QByteArray(32, char(0xFF)) << false << hex("E01F");
        // A zero sum shows that the 0x55 mark is not counted in it.
        QTest::newRow("32 x 00") << QByteArray(32, '\0') << false << hex("0000");
        // 64 x 255 = 16320 = 0x3FC0, so C0 3F. The third byte is the XOR of the data, and an even
        // number of equal bytes cancels to 00.
        QTest::newRow("64 x FF") << QByteArray(64, char(0xFF)) << true << hex("C03F00");
        // One byte other than zero makes sum and XOR both 81, which the row above cannot show
        // because its XOR is 00.
        QTest::newRow("64 mixed") << (QByteArray(63, '\0') + char(0x81)) << true << hex("810081");
    }
    void frame_check_bytes() {
        QFETCH(QByteArray, record);
        QFETCH(bool, with_xor);
        QFETCH(QByteArray, tail);
        const QByteArray frame = with_xor ? build_frame300(record) : build_frame100(record);
        QCOMPARE(frame.size(), 1 + record.size() + tail.size());
        QCOMPARE(frame.front(), char(0x55));
        QCOMPARE(frame.sliced(1, record.size()), record);
        QCOMPARE(frame.right(tail.size()).toHex(), tail.toHex());
    }

    void variants() {
        QCOMPARE(variant100(0)->start_command, hex("55ABCD0502"));
        QCOMPARE(variant100(4)->start_command, hex("55ABCD0828"));
        QCOMPARE(variant100(5)->start_command, hex("55ABEF0502"));
        QCOMPARE(variant100(6)->start_command, hex("55ABEF0828"));
        QCOMPARE(variant100(4)->upload_records, 110);
        QCOMPARE(variant100(5)->upload_records, 117);
        QCOMPARE(variant100(2)->upload_records, 116);
        QCOMPARE(variant100(3)->wake, hex("ECA6"));
        QCOMPARE(variant100(1)->wake, hex("EC"));
        // Valid indexes run from 0 to 6; outside them the lookup gives null, so callers have to
        // test the pointer before using it.
        QVERIFY(!variant100(7) && !variant100(-1));
        QCOMPARE(variant300(0)->start_command, hex("551307CDAB"));
        QCOMPARE(variant300(3)->start_command, hex("550906CDAB"));
        QCOMPARE(variant300(4)->start_command, hex("551308CDAB"));
        QVERIFY(variant300(2)->start_command.isEmpty());
    }

    // Worked examples: 11 + 110 x 35 = 3861 bytes (WS1025), 2 + 116 x 35 = 4062 (others).
    void stream_verdicts_data() {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<int>("lead_in");
        QTest::addColumn<int>("frames_max");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("message");
        using V = StreamCheck::Verdict;
        QTest::newRow("WS1025 complete") << stream_of(11, 110) << 11 << 110 << int(V::Good) << "";
        QTest::newRow("PSR-100 complete") << stream_of(2, 116) << 2 << 116 << int(V::Good) << "";
        QTest::newRow("UK with record 117") << stream_of(2, 117) << 2 << 117 << int(V::Good) << "";
        QTest::newRow("nothing") << QByteArray() << 2 << 116 << int(V::Nothing) << "did not answer";
        // 2 + 60 x 35 = 2102 bytes; the message reports the whole stream, lead-in included.
        QTest::newRow("short") << stream_of(2, 60) << 2 << 116 << int(V::Short)
                               << "60 of 116 records arrived (2102 bytes)";
        // Losing one byte leaves 34 of the last frame's 35, and a partial frame does not count as
        // a record.
        QTest::newRow("torn last frame")
            << stream_of(2, 116).chopped(1) << 2 << 116 << int(V::Short) << "115 of 116";
        QTest::newRow("long") << stream_of(2, 118) << 2 << 116 << int(V::Long)
                              << "118 records, 116 records expected";
        QTest::newRow("bad sum") << stream_of(2, 116, 7) << 2 << 116 << int(V::Corrupt)
                                 << "the check of record 7 failed";
        // 4062 is exactly the length of a complete stream, so the right length alone must not
        // pass.
        QTest::newRow("garbage") << QByteArray(4062, 'x') << 2 << 116 << int(V::Corrupt)
                                 << "no record was found";
        // Four bytes stand before the first mark where two are the lead-in, which leaves the 2
        // that the message names.
        QTest::newRow("bytes before the first frame")
            << (QByteArray(2, 'a') + "zz" + stream_of(0, 116)) << 2 << 116 << int(V::Corrupt)
            << "2 unexpected bytes";
    }
    void stream_verdicts() {
        QFETCH(QByteArray, stream);
        QFETCH(int, lead_in);
        QFETCH(int, frames_max);
        QFETCH(int, verdict);
        QFETCH(QString, message);
        // Only the row with 117 allows a range, 116 to 117 records; for the others the minimum
        // equals the maximum.
        const int frames_min = frames_max == 117 ? 116 : frames_max;
        const StreamCheck c = check_stream(stream, lead_in, frames_min, frames_max);
        QCOMPARE(int(c.verdict), verdict);
        const QString text = stream_failure_text(c, int(stream.size()), frames_min, true);
        // An empty message column marks a good stream, for which the failure text must be empty
        // too.
        if (message.isEmpty()) {
            QVERIFY(text.isEmpty());
            QCOMPARE(int(c.records.size()), c.frames);
            // Index 4 is the fifth frame, filled with 5, and U is 0x55, the mark planted inside
            // the data. The record comes back without its frame mark and sum.
            QCOMPARE(c.records[4], QByteArray(32, char(5)).replace(5, 1, "U"));
        } else {
            QVERIFY2(text.contains(message), qPrintable(text));
            QVERIFY(text.endsWith("Nothing was changed."));
        }
    }

    // A stream the model chosen does not send says what it is: another model's, or one with
    // bytes past the end; a damaged frame stays damaged.
    void download_verdicts_data() {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("message");
        const QString other = "does not fit the radio model chosen";
        QTest::newRow("WS1010 stream, WS1025 chosen") << stream_of(2, 116) << 4 << other;
        // 3900 bytes hold the lead-in, 111 whole frames and 13 bytes of the next, so the cut falls
        // inside a frame.
        QTest::newRow("WS1010 stream cut where the WS1025 count ends")
            << stream_of(2, 116).left(3900) << 3 << other;
        QTest::newRow("WS1025 stream, WS1010 chosen") << stream_of(11, 110) << 1 << other;
        // The tail is longer than a frame but has no mark, so it is reported as further bytes and
        // not as record 117.
        QTest::newRow("40 bytes after a complete stream")
            << (stream_of(2, 116) + QByteArray(40, 'x')) << 0
            << "more than this radio model holds: 116 records and 40 further bytes";
        // The length and lead-in fit the chosen model here, so one bad sum must be blamed on the
        // record and not on the choice of model.
        QTest::newRow("damaged WS1025 frame")
            << stream_of(11, 110, 3) << 6 << "the check of record 3 failed";
    }
    void download_verdicts() {
        QFETCH(QByteArray, stream);
        QFETCH(int, chosen);
        QFETCH(QString, message);
        // The pointer is used unchecked, so the chosen column may only hold indexes from 0 to 6.
        const Variant100& v = *variant100(chosen);
        const QString text =
            stream_failure_text(check_download(stream, v), int(stream.size()), v.frames_min, true);
        QVERIFY2(text.contains(message) && text.endsWith("Nothing was changed."), qPrintable(text));
    }

    // A stream longer than the model's says what is known of it: judged while the radio may
    // still be sending, both counts are lower bounds; no further bytes, no word of them.
    void long_stream_counts_data() {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<bool>("all_arrived");
        QTest::addColumn<QString>("message");
        // The comma straight after "byte" in the expected text pins the singular form.
        QTest::newRow("one further byte")
            << (stream_of(2, 116) + "x") << true << "116 records and 1 further byte, 116 records";
        QTest::newRow("judged early, whole frames")
            << stream_of(2, 118) << false << "holds: at least 118 records, 116 records expected";
        // One "at least" covers both counts, and 36 bytes without a mark add no record although a
        // frame is only 35.
        QTest::newRow("judged early, further bytes")
            << (stream_of(2, 116) + QByteArray(36, 'x')) << false
            << "holds: at least 116 records and 36 further bytes, 116 records expected";
    }
    void long_stream_counts() {
        QFETCH(QByteArray, stream);
        QFETCH(bool, all_arrived);
        QFETCH(QString, message);
        const Variant100& v = *variant100(0);
        const QString text = stream_failure_text(check_download(stream, v), int(stream.size()),
                                                 v.frames_min, all_arrived);
        QVERIFY2(text.contains(message), qPrintable(text));
    }

    void priority_answers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("interval");
        // The starting values: on, bank 1, channel 2, 3 s.
        QTest::newRow("all three")
            << QByteArray("PO1\r\nPP0512\r\nTI10\r\n") << true << 5 << 12 << 10;
        // The leading x and the missing line ends show that the answers are found by their
        // letters, wherever they stand.
        QTest::newRow("one line") << QByteArray("xPO1 PP0512 TI10") << true << 5 << 12 << 10;
        QTest::newRow("no PO1 unticks") << QByteArray("PO0 PP0102 TI03") << false << 1 << 2 << 3;
        // Silence still clears the enabled flag, while bank, channel and interval keep their
        // starting values.
        QTest::newRow("silence") << QByteArray() << false << 1 << 2 << 3;
        // Bank 40, channel 50 and interval 0 are refused, and the previous numbers stay.
        QTest::newRow("out of range") << QByteArray("PP4050 TI00") << false << 1 << 2 << 3;
        // Bank and channel are judged separately: 39 is taken although no channel digits follow
        // it. 39 and 99 are accepted values.
        QTest::newRow("bank only") << QByteArray("PP39xx TI99") << false << 39 << 2 << 99;
        QTest::newRow("cut short") << QByteArray("PP1") << false << 1 << 2 << 3;
    }
    void priority_answers() {
        QFETCH(QByteArray, answer);
        // The reader updates these settings in place, so a value the answer lacks shows up as the
        // starting one.
        PrioritySettings s{true, 1, 2, 3};
        read_priority_answer(answer, s);
        QTEST(s.enabled, "enabled");
        QTEST(s.bank, "bank");
        QTEST(s.channel, "channel");
        QTEST(s.interval, "interval");
    }

    void priority_commands() {
        const QList<TimedCommand> w = priority_write_commands({true, 3, 7, 5});
        // QCOMPARE leaves the test on failure, so the indexing below is reached only with three
        // commands.
        QCOMPARE(w.size(), 3);
        QCOMPARE(w[0].line, QByteArray("PO1\r\n"));
        QCOMPARE(w[1].line, QByteArray("PP0307\r\n"));
        // The interval goes out without a leading zero, unlike bank and channel, which are padded
        // to two digits each as in PP0307.
        QCOMPARE(w[2].line, QByteArray("TI5\r\n"));
        QCOMPARE(w[2].wait, 0.2);
        QCOMPARE(priority_write_commands({false, 12, 40, 99})[0].line, QByteArray("PO0\r\n"));
        // Bank and channel are written even when the priority setting is off.
        QCOMPARE(priority_write_commands({false, 12, 40, 99})[1].line, QByteArray("PP1240\r\n"));
        const QList<TimedCommand> r = priority_read_commands();
        QCOMPARE(r[0].line + r[1].line + r[2].line, QByteArray("PO\r\nPP\r\nTI\r\n"));
        QCOMPARE(r[1].wait, 0.3);
        QCOMPARE(priority_exit_command().line, QByteArray("EX\r\n"));
    }
};

// The guiless main creates a QCoreApplication, so the tests need no display. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestTransferWire)
#include "tst_transfer_wire.moc"
