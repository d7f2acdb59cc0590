// Shared set-up of the trunk and channel-memory builder tests: a model start with the model
// and edition codes, the service fakes and a new document; and a ticked talkgroup row.
#pragma once

#include "core/model_profile.h"
#include "core/program_state.h"
#include "document/document_fixture.h"
#include "rrimport/import_input.h"
#include "support/fakes.h"

#include <optional>

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::rrimport;

struct BuilderCase {
    std::optional<ModelStart> start;
    std::optional<FakeServices> fakes;
    std::optional<Document> doc;

    // The program started, `setup` run on it, the service fakes and a new document.
    template <typename Setup> void begin_with(Setup setup) {
        start.emplace();
        setup();
        fakes.emplace();
        doc.emplace();
        new_document(*doc);
    }
    void begin() {
        begin_with([] {});
    }
    void begin(qint16 model, qint16 edition) {
        begin_with([&] {
            state().modelnumber = model;
            model_profile().modelnumber2 = edition;
        });
    }
    // The PRO-96 family's trunk model on model code 160.
    void begin_trunk() {
        begin_with([] {
            use_trunk_model();
            state().modelnumber = 160;
        });
    }
    void end() {
        doc.reset();
        fakes.reset();
        reset_model_profile();
        start.reset();
    }
};

// A ticked talkgroup row: "Talkgroup:", "Description:", "Display:", "Subfleet:".
inline ImportListRow talkgroup_row(const QString& id, const QString& description,
                                   const QString& display = QString(),
                                   const QString& subfleet = QString()) {
    return {
        QStringLiteral("tgr"), true, {QString(), id, description, display, QString(), subfleet}};
}
