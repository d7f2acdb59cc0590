// One case of the 230/330/996 family's builder tests: a stand-in family window, a document,
// a work folder and the window's values, with the program on an edition of the family; and
// the system's temp grid file read back as lines.
#pragma once

#include "core/model_profile.h"
#include "core/sys_table.h"
#include "core/text_file.h"
#include "document/document.h"
#include "rrimport/family_330.h"
#include "rrimport/import_input.h"
#include "rrimport/trunk_rows.h"
#include "support/fake_import_host.h"
#include "support/fakes.h"
#include "support/program_reset.h"

#include <QTemporaryDir>

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::rrimport;

struct Case330 {
    FakeServices fakes;
    FakeImportHost host;
    Document doc;
    TrunkImportState window;
    QTemporaryDir dir;
    ImportInput in;

    explicit Case330(qint16 edition) {
        reset_state();
        reset_model_profile();
        state().alpha_len = 16;
        model_profile().modelnumber2 = edition;
        sys_table().clear();
    }

    QString work() const { return dir.path() + QStringLiteral("/work"); }

    // The lines of the file without their CR LF ends; a file not ending in CR LF says so.
    QStringList file_lines(int system) const {
        QString text = from_windows1252(read_file_bytes(temp_grid_file(work(), system)).bytes);
        if (!text.endsWith(QStringLiteral("\r\n")))
            return {QStringLiteral("(no CR LF end) ") + text};
        text.chop(2);
        return text.split(QStringLiteral("\r\n"));
    }
};

// A counts line of the grid file as typed in a golden text: the row type, then twenty
// quoted counts, those after `counts` being `rest`.
inline QString counts_line(const QString& type, const QStringList& counts, const QString& rest) {
    QString line = type;
    for (int i = 0; i < kSlots330; ++i)
        line += QStringLiteral(",\"%1\"").arg(counts.value(i, rest));
    return line;
}
