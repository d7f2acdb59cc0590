/*
 * Keeps the one window pointer, unowned, and hands it on as editor host.
 */
#include "document/editor_form.h"

namespace qurel::document {

namespace {
EditorForm* g_form = nullptr;
}

EditorForm* editor_form() { return g_form; }

void set_editor_form(EditorForm* form) {
    g_form = form;
    set_editor_host(form);
}

} // namespace qurel::document
