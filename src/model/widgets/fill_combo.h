// fill_combo: puts a field's value list into a list control.
#pragma once

#include "core/namespaces.h"

#include <QString>

class QComboBox;

namespace qurel::model {

// Empties the list, adds the first items that first_item asks for and the field's values
// on the current model (each with its item data), then selects position list_index - 100
// when list_index is 100 or more and that position exists. prefix goes before the numbers
// of the numeric ranges. A non-zero hide keeps the list hidden while it is filled and
// shows it afterwards; with 0 its visibility is left alone.
void fill_combo(QComboBox* combo, const QString& field_key, qint16 first_item = 0,
                qint16 list_index = 0, const QString& prefix = QString(), qint16 hide = 0);

} // namespace qurel::model
