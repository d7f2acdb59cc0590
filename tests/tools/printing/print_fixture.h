// Shared set-up of the printing tests: a model start with a document of numbered channels,
// a stand-in main window, fakes for the messages, and a look at the recorded lines.
#pragma once

#include "document/document_fixture.h"
#include "support/fake_editor_form.h"
#include "support/fakes.h"
#include "tools/printing/recording_printer.h"

using namespace qurel::document;
using namespace qurel::tools;

struct PrintFixture {
    ModelStart start;
    Document doc;
    FakeEditorForm form{doc};
    FakeServices fakes;

    // Model 100 with `channels` per bank; every channel of banks 0 and 1 filled.
    explicit PrintFixture(int channels = 20) {
        state().num_chan = qint16(channels);
        state().current_file = QStringLiteral("/data/radio.rsf");
        new_document(doc);
        for (int b = 0; b < 2; ++b)
            for (int r = 1; r <= channels; ++r)
                set_row(doc.convgrid(b), r,
                        {QStringLiteral("%1.%2").arg(140 + b).arg(r, 4, 10, QLatin1Char('0')),
                         QStringLiteral("Tag %1").arg(r), QString(), QString()});
    }
};

// The lines of a page that follow its first rule.
inline QStringList lines_after_rule(const RecordingPrinter& p, int page) {
    const QStringList all = p.lines(page);
    return all.mid(all.indexOf(QStringLiteral("<rule>")) + 1);
}
