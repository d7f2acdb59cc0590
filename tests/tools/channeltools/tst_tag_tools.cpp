// The alpha-tag tools: the seven transformations over channel tags, bank names and custom
// search tags, the dispatch of "Apply", and the tree and group-file tools.
#include "channel_fixture.h"
#include "core/item_key.h"
#include "core/tool_modes.h"
#include "core/tree_model.h"
#include "support/fake_editor_form.h"
#include "tools/channeltools/tag_tools.h"
#include "tools/channeltools/tree_tag_tools.h"

#include <QFile>
#include <QTest>

using namespace qurel::core;
using namespace qurel::tools;

namespace {

// Checks the alpha-tag tools on three kinds of data: the tags and names of a document, the
// comma-separated item texts of a tree, and work files in a folder. The document tests put the
// same text into a channel tag, a bank name and a search tag, run one tool and expect the same
// result in each place. The dispatch test goes through apply_tag_tools, which takes its mode from
// shared tool state, and checks its message and the modified flag. The tree tests look items up
// again by key and compare their whole text, so fields that should stay are checked too.
constexpr int kTagCol = 2;
// The order matters: the first three are alignments and the other four are case changes, and both
// all_sets() and the result lists are indexed by it.
const QStringList kChoices{"Left", "Center", "Right", "Lower", "Upper", "Proper", "Mixed"};

// Turns an index into kChoices into a form. 0 to 2 become the alignment and 3 to 6 become case
// choices 0 to 3, so 5, "Proper", gives case_choice 2. The third set is left unticked.
TagToolChoice all_sets(int choice) {
    TagToolChoice c;
    c.sets = {true, true, false, true};
    if (choice < 3)
        c.alignment = choice;
    else
        c.case_choice = choice - 3;
    return c;
}

// The tree owns the item once it is appended; the returned pointer is only borrowed, for hanging
// children under it. The key is stored under its own role so that find_key can locate the item
// whatever its text becomes.
QStandardItem* add_node(TreeModel& tree, const QString& key, const QString& text) {
    auto* item = new QStandardItem(text);
    item->setData(key, kItemKeyRole);
    tree.appendRow(item);
    return item;
}

} // namespace

class TstTagTools : public QObject {
    Q_OBJECT
private slots:
    void transformations_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("results"); // by kChoices
        // Alignment works in a field of 16 characters. "Bank 1" has 6, which leaves 10 blanks: 5
        // in front when centred, 10 when set to the right.
        const QString b(16, u' ');
        QTest::newRow("Bank 1") << "Bank 1" << QStringList{"Bank 1",
                                                           b.left(5) + "Bank 1",
                                                           b.left(10) + "Bank 1",
                                                           "bank 1",
                                                           "BANK 1",
                                                           "Bank 1",
                                                           "BaNk 1"};
        QTest::newRow("mixed case")
            << "mixed case"
            << QStringList{"mixed case", "   mixed case", "      mixed case", "mixed case",
                           "MIXED CASE", "Mixed Case",    "MiXeD CaSe"};
        // With 9 characters 7 blanks are spare, and half of that rounds down to 3. In "Mixed" the
        // blank takes its turn in the alternation, so the "d" after it falls on a lower-case
        // place.
        QTest::newRow("FIRE DEPT")
            << "FIRE DEPT"
            << QStringList{"FIRE DEPT", "   FIRE DEPT", "       FIRE DEPT", "fire dept",
                           "FIRE DEPT", "Fire Dept",    "FiRe dEpT"};
        QTest::newRow("14 characters")
            << "ABCDEFGHIJKLMN"
            << QStringList{"ABCDEFGHIJKLMN", " ABCDEFGHIJKLMN", "  ABCDEFGHIJKLMN",
                           "abcdefghijklmn", "ABCDEFGHIJKLMN",  "Abcdefghijklmn",
                           "AbCdEfGhIjKlMn"};
        // One spare blank halves to none, so centring leaves the text as it is while right
        // alignment still adds one.
        QTest::newRow("15 characters")
            << "ABCDEFGHIJKLMNO"
            << QStringList{"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO", " ABCDEFGHIJKLMNO",
                           "abcdefghijklmno", "ABCDEFGHIJKLMNO", "Abcdefghijklmno",
                           "AbCdEfGhIjKlMnO"};
        // Longer than the field: Center and Right cut the text to its first 16 characters, while
        // Left and the case changes keep all 20.
        QTest::newRow("20 characters")
            << "ABCDEFGHIJKLMNOPQRST"
            << QStringList{"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP",     "ABCDEFGHIJKLMNOP",
                           "abcdefghijklmnopqrst", "ABCDEFGHIJKLMNOPQRST", "Abcdefghijklmnopqrst",
                           "AbCdEfGhIjKlMnOpQrSt"};
        // An empty text stays empty and is not padded out to 16 blanks.
        QTest::newRow("empty") << "" << QStringList{"", "", "", "", "", "", ""};
    }
    void transformations() {
        QFETCH(QString, text);
        QFETCH(QStringList, results);
        for (int k = 0; k < kChoices.size(); ++k) {
            // A new document for each choice, so that no tool works on the result of the one
            // before.
            ChannelFixture fx;
            FakeEditorForm form(fx.doc);
            fx.doc.convgrid(3)->set_text(7, kTagCol, text);
            fx.doc.bank_names[4] = text;
            fx.doc.search_limits.set(9, 2, text);
            if (k < 3)
                jus1(form, all_sets(k));
            else
                jus3(form, all_sets(k));
            const QString& expected = results[k];
            QCOMPARE(fx.doc.convgrid(3)->text(7, kTagCol), expected);
            QCOMPARE(fx.doc.bank_names[4], expected);
            QCOMPARE(fx.doc.search_limits.at(9, 2), expected);
            // Changed bank names also have to be passed on to the editor form, here recorded as a
            // call.
            QVERIFY(form.calls.contains(QStringLiteral("apply_bnames")));
        }
    }

    void apply_dispatch_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<bool>>("sets");
        QTest::addColumn<bool>("told");
        QTest::addColumn<QString>("tag"); // the channel tag afterwards
        QTest::addColumn<bool>("modified");
        QTest::newRow("convert, nothing ticked")
            << 1 << QList<bool>{0, 0, 0, 0} << true << "ab" << false;
        // Search tags alone do not satisfy the convert mode: the message comes back and nothing is
        // modified.
        QTest::newRow("convert, search tags only")
            << 1 << QList<bool>{0, 0, 0, 1} << true << "ab" << false;
        // The document is modified through its bank names, yet the channel tag keeps "ab" because
        // its own set is not ticked.
        QTest::newRow("convert, bank names")
            << 1 << QList<bool>{0, 1, 0, 0} << false << "ab" << true;
        QTest::newRow("convert, channel tags")
            << 1 << QList<bool>{1, 0, 0, 0} << false << "AB" << true;
        // In mode 0 an empty choice is passed over silently, where mode 1 returns the message.
        QTest::newRow("justify, nothing ticked")
            << 0 << QList<bool>{0, 0, 0, 0} << false << "ab" << false;
    }
    void apply_dispatch() {
        QFETCH(int, mode);
        QFETCH(QList<bool>, sets);
        QFETCH(bool, told);
        QFETCH(QString, tag);
        QFETCH(bool, modified);
        ChannelFixture fx;
        FakeEditorForm form(fx.doc);
        fx.doc.convgrid(0)->set_text(1, kTagCol, QStringLiteral("ab"));
        tool_modes().justify_mode = qint16(mode);
        TagToolChoice c;
        for (int k = 0; k < kTagSets; ++k)
            c.sets[size_t(k)] = sets[k];
        const QString message = apply_tag_tools(form, c, {});
        QCOMPARE(message, told ? kSelectChannelOrBank : QString());
        QCOMPARE(fx.doc.convgrid(0)->text(1, kTagCol), tag);
        QCOMPARE(state().data_modified, qint16(modified ? 1 : 0));
        // The mode is shared between tests, so it is put back before the next one runs.
        reset_tool_modes();
    }

    void tree_names_of_model_396() {
        ChannelFixture fx;
        TreeModel tree;
        add_node(tree, "SYS-001", "S,1,  north  ,x");
        add_node(tree, "SYS-501", "S,501,  far  ");
        add_node(tree, "SIT-2", "T,2, site ,y");
        add_node(tree, "sit-5", "T,5,  low  ");
        QStandardItem* group = add_node(tree, "GRP-1", "G,1");
        auto* tg = new QStandardItem(QStringLiteral("I,7,police dispatch, z "));
        tg->setData(QStringLiteral("TID-7"), kItemKeyRole);
        group->appendRow(tg);
        TagToolChoice c;
        c.kinds = {true, true, true, false, true};
        c.alignment = align_center;
        jus2(tree, c);
        // The name is trimmed before it is centred: "north" has 5 characters, 11 blanks are spare,
        // and 5 go in front. No blanks are added behind it, and the field after it is kept.
        QCOMPARE(tree.find_key("SYS-001")->text(), QStringLiteral("S,1,     north,x"));
        // This item keeps its blanks as they were, and so do the one with the lower-case key and
        // the group that has no name field.
        QCOMPARE(tree.find_key("SYS-501")->text(), QStringLiteral("S,501,  far  "));
        QCOMPARE(tree.find_key("SIT-2")->text(), QStringLiteral("T,2,      site,y"));
        QCOMPARE(tree.find_key("sit-5")->text(), QStringLiteral("T,5,  low  "));
        QCOMPARE(tree.find_key("GRP-1")->text(), QStringLiteral("G,1"));
        // The 15 characters leave half of one blank, which rounds to none, so centring has nothing
        // to add.
        QCOMPARE(tree.find_key("TID-7")->text(), QStringLiteral("I,7,police dispatch, z "));
        c.case_choice = case_proper;
        jus4(tree, c);
        // The item sits below a group, so the case change has to reach children as well as
        // top-level items. The last field keeps its blanks and its lower case.
        QCOMPARE(tree.find_key("TID-7")->text(), QStringLiteral("I,7,Police Dispatch, z "));
        QCOMPARE(state().data_modified, qint16(0));
    }

    void tree_names_and_files_of_model_245() {
        ChannelFixture fx;
        TreeModel tree;
        // In these records the name is the fifth field, behind two others that must not change.
        add_node(tree, "SYS-002", "SIN,2,a,b,fire dept,z");
        add_node(tree, "SIT-1", "SIF,1,a,b,north site");
        QTemporaryDir work;
        for (const char* name : {"GRP-999-1.tmp", "temp.tmp", "notes.txt"}) {
            QFile f(work.filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        TagToolChoice c;
        c.kinds = {true, false, false, true, false};
        c.case_choice = case_upper;
        jus5(tree, c, work.path() + u'/');
        QCOMPARE(tree.find_key("SYS-002")->text(), QStringLiteral("SIN,2,a,b,FIRE DEPT,z"));
        QCOMPARE(tree.find_key("SIT-1")->text(), QStringLiteral("SIF,1,a,b,north site"));
        // The file existed before jus5 ran and must be gone afterwards.
        QVERIFY(!QFile::exists(work.filePath("temp.tmp")));
        // Only the group file is listed, not the text file beside it. An empty or a relative
        // folder path gives an empty list.
        QCOMPARE(group_work_files(work.path()), QStringList{"GRP-999-1.tmp"});
        QCOMPARE(group_work_files(QString()), QStringList());
        QCOMPARE(group_work_files(QStringLiteral("relative")), QStringList());
    }
};

QTEST_GUILESS_MAIN(TstTagTools)
#include "tst_tag_tools.moc"
