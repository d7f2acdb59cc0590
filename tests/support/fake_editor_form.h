// A stand-in main window for tests of code that calls the editor host: it records the
// calls by name and shows a grid the test chooses.
#pragma once

#include "document/editor_form.h"

#include <QStringList>

using namespace qurel::document;

class FakeEditorForm final : public EditorForm {
public:
    explicit FakeEditorForm(Document& doc, Grid* shown = nullptr) : doc_(doc), shown_(shown) {}

    QStringList calls; // method names in call order; laatzien adds its page

    Document& doc() override { return doc_; }
    void hide_editboxes() override { calls << QStringLiteral("hide_editboxes"); }
    void apply_bnames() override { calls << QStringLiteral("apply_bnames"); }
    void leeg_status() override { calls << QStringLiteral("leeg_status"); }
    Grid* get_wobject() override { return shown_; }
    void valideer() override { calls << QStringLiteral("valideer"); }
    void view_ververs() override { calls << QStringLiteral("view_ververs"); }
    void laatzien(const QString& page) override { calls << QStringLiteral("laatzien ") + page; }
    void set_scanner() override { calls << QStringLiteral("set_scanner"); }
    void naar_eerste_tab() override { calls << QStringLiteral("naar_eerste_tab"); }
    void update_status() override { calls << QStringLiteral("update_status"); }
    void apply_trunks() override { calls << QStringLiteral("apply_trunks"); }

private:
    Document& doc_;
    Grid* shown_;
};
