// DocumentNotifier: tells the views what changed in the document, so that the caption, the
// Save command, the tree and the panels follow the data instead of polling it.
#pragma once

#include "core/namespaces.h"
#include "grid/grid.h"

#include <QObject>

namespace qurel::document {

class DocumentNotifier : public QObject {
    Q_OBJECT
public:
    DocumentNotifier() = default;
    ~DocumentNotifier() override;

    // Relays every change of data_modified as modified_changed(); one notifier at a time
    // listens (the program's document), the last one asked wins.
    void listen_to_modified_flag();

signals:
    // data_modified went from clear to set, or back.
    void modified_changed(bool modified);
    // The settings-panel values of the document changed (chk_prio, Check6, txt_pri, oms ...).
    void panel_values_changed();
    // bank_names or bank_enabled changed.
    void bank_names_changed();
    // The grid's whole content was replaced (a load, a New, an image decode).
    void grid_reloaded(Grid* grid);
};

} // namespace qurel::document

Q_DECLARE_METATYPE(qurel::grid::Grid*)
