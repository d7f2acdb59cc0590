// A fresh stand-in family window, document and work folder for a 245 family builder test,
// with the program state reset, alpha tags of 16 characters and an empty system table.
#pragma once

#include "core/program_state.h"
#include "core/sys_table.h"
#include "core/text_file.h"
#include "document/document.h"
#include "rrimport/trunk_rows.h"
#include "support/fake_import_host.h"
#include "support/fakes.h"
#include "support/program_reset.h"

#include <QTemporaryDir>

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::rrimport;

struct BuilderWorld245 {
    FakeServices fakes;
    FakeImportHost host;
    Document doc;
    TrunkImportState window;
    QTemporaryDir dir;

    BuilderWorld245() {
        reset_state();
        state().alpha_len = 16;
        sys_table().clear();
    }
    // The work folder the builders write their group files to.
    QString folder() const { return dir.path() + "/tmp/"; }
    // A group file of system 1 as its bytes, Latin-1.
    QString group_file(int slot) const {
        const QString name =
            QStringLiteral("GRP-999-001-%1.tmp").arg(slot, 3, 10, QLatin1Char('0'));
        return QString::fromLatin1(read_file_bytes(folder() + name).bytes);
    }
};
