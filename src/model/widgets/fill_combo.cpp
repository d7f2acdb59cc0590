#include "model/widgets/fill_combo.h"

#include "model/value_lists.h"

#include <QComboBox>

namespace qurel::model {

void fill_combo(QComboBox* combo, const QString& field_key, qint16 first_item, qint16 list_index,
                const QString& prefix, qint16 hide) {
    if (!combo) return;
    combo->clear();
    if (hide) combo->hide();
    const QList<ComboItem> items = value_list(field_key, first_item, prefix);
    for (const ComboItem& item : items)
        combo->addItem(item.text, item.data);
    // An editable list shows its first item after filling; nothing is chosen unless asked.
    combo->setCurrentIndex(selected_position(list_index, combo->count()));
    if (hide) combo->show();
}

} // namespace qurel::model
