/*
 * Keeps one host pointer without owning it, so replacing it deletes nothing.
 */
#include "core/editor_host.h"

namespace qurel::core {

namespace {
EditorHost* g_host = nullptr;
}

EditorHost* editor_host() { return g_host; }

void set_editor_host(EditorHost* host) { g_host = host; }

} // namespace qurel::core
