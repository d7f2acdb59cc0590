// A small trunk-capable document for the memory-manager tests: distinct texts in every bank,
// a name per bank, and a trunk system in banks 1 and 2.
#pragma once

#include "document/document_fixture.h"
#include "tools/memorymanager/bank_engines.h"

using namespace qurel::document;
using namespace qurel::tools;

// The model start is declared before the document, so it is built first and destroyed last.
struct BankFixture {
    ModelStart start;
    Document doc;

    // Model and bank count are set before new_document(), so that the document is built for them.
    explicit BankFixture(bool trunk = true, int banks = 10) {
        if (trunk) use_trunk_model();
        state().num_banks = qint16(banks);
        new_document(doc);
        for (int b = 0; b < banks; ++b) {
            doc.bank_names[size_t(b)] = QStringLiteral("Name%1").arg(b);
            set_row(doc.convgrid(b), 1,
                    {QStringLiteral("14%1.0000").arg(b), QStringLiteral("C%1").arg(b)});
            // trunkgrid() gives null on a model without trunking, and the bank then gets channels
            // alone.
            if (Grid* tg = doc.trunkgrid(b)) tg->set_text(1, 1, QStringLiteral("T%1").arg(b));
        }
        for (int b : {1, 2})
            fill_trunk(b, QStringLiteral("s%1").arg(b));
        // Filling the document is no edit, so a test can read a later 1 as the work of its job.
        state().data_modified = 0;
    }

    // Builds texts that tell bank and place: setting 12 of bank 1 is "s112", and field 7 of plan
    // row 16 is "s1p16.7".
    void fill_trunk(int bank, const QString& tag) {
        doc.trunk_type.set(bank, 0, QString::number(bank));
        for (int j = 0; j < kTrunkSettingFields; ++j)
            doc.trunk_settings.set(bank, j, tag + QString::number(j));
        for (int k = 0; k < kTrunkPlanRows; ++k)
            for (int m = 0; m < kTrunkPlanFields; ++m)
                doc.trunk_plan.set3(bank, k, m, tag + QStringLiteral("p%1.%2").arg(k).arg(m));
    }

    // Every text of a bank: channels, talkgroups, name and trunk system.
    QStringList snapshot(int bank) const {
        QStringList out;
        for (const Grid* g : {doc.convgrid(bank), doc.trunkgrid(bank)}) {
            if (!g) continue;
            // The grid size is part of the snapshot, so added or lost rows show even when they are
            // empty.
            out << QString::number(g->rows()) << QString::number(g->cols());
            for (int r = 0; r < g->rows(); ++r)
                for (int c = 0; c < g->cols(); ++c)
                    out << g->text(r, c);
        }
        out << doc.bank_names[size_t(bank)] << doc.trunk_type.at(bank);
        for (int j = 0; j < kTrunkSettingFields; ++j)
            out << doc.trunk_settings.at(bank, j);
        for (int k = 0; k < kTrunkPlanRows; ++k)
            for (int m = 0; m < kTrunkPlanFields; ++m)
                out << doc.trunk_plan.at(bank, k, m);
        return out;
    }

    // Covers banks 0 to num_banks - 1, so a change in a bank outside the job is noticed too.
    QList<QStringList> all() const {
        QList<QStringList> out;
        for (int b = 0; b < state().num_banks; ++b)
            out << snapshot(b);
        return out;
    }
};

// Talkgroups, trunk system and bank name are left out unless asked for.
inline BankJob job(int s, int d, BankOp op, bool freqs, bool tg = false, bool ts = false,
                   bool tag = false) {
    BankJob j;
    j.source = s;
    j.dest = d;
    j.op = op;
    j.freqs = freqs;
    j.tgroups = tg;
    j.tsets = ts;
    j.include_tag = tag;
    return j;
}
