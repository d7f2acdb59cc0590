// The program-wide lists that some value lists and cell checkers read, and the list item.
#pragma once

#include "core/namespaces.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qurel::model {

// One entry of a value list: the text shown and the number attached to it (0 when unset).
struct ComboItem {
    QString text;
    qint32 data = 0;
    friend bool operator==(const ComboItem&, const ComboItem&) = default;
};

// Lists that the program starts with empty. The value lists read whatever they hold;
// indexes beyond a list's end are simply not there.
struct ValueTables {
    QStringList bank_group_list; // bank-group letters, from index 0
    QStringList mode_list;       // receive modes of models 101, 1030, 5001, 8200; "" and
                                 // "dummy" entries hold no mode
    QStringList step_list;       // tuning steps of the models with their own step list
    QStringList bandwidth_list;  // receive bandwidths
    QStringList offset_list;     // transmit offsets of model 101, entries 1..39 (0 unused)
    // RadioReference service-tag names by tag id (0..217); empty until the import window
    // has loaded the tag table.
    QStringList rr_service_tags;
    // The same names in alphabetical order, entries 1 to 39 (entry 0 empty): the 29 standard
    // tags first, then the custom and racing tags; empty until the tag table is loaded.
    QStringList rr_service_tags_sorted;
    // The main window's trunk-system list (texts with their item data); empty when the
    // window has none.
    QList<ComboItem> trunk_systems;
};

// The one set of lists of the run.
ValueTables& value_tables();

} // namespace qurel::model
