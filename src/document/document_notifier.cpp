/*
 * Passes the core's modified callback on as a Qt signal, with g_listening remembering whose
 * pointer that callback holds.
 */
#include "document/document_notifier.h"

#include "core/modified_flag.h"

namespace qurel::document {

namespace {
DocumentNotifier* g_listening = nullptr;
}

DocumentNotifier::~DocumentNotifier() {
    // A notifier that was replaced must leave its successor's listener installed.
    if (g_listening == this) {
        set_modified_listener({});
        g_listening = nullptr;
    }
}

void DocumentNotifier::listen_to_modified_flag() {
    g_listening = this;
    set_modified_listener([this](bool modified) { emit modified_changed(modified); });
}

} // namespace qurel::document
