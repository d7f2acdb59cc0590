// LockoutBlock: one lock-out list of the search range editor with its entry box, "Add" and
// "Delete Selected Frequencies".
#pragma once

#include "core/namespaces.h"

#include <QStringList>
#include <QWidget>

class QListWidget;
class QPushButton;

namespace qurel::tools {

class FilterBox;

class LockoutBlock : public QWidget {
    Q_OBJECT
public:
    explicit LockoutBlock(QWidget* parent);

    QStringList entries() const;
    void set_entries(const QStringList& entries);

    QListWidget* list() const { return list_; }
    FilterBox* entry_box() const { return box_; }
    QPushButton* add_button() const { return add_; }
    QPushButton* delete_button() const { return delete_; }

    void add();
    void delete_marked();

private:
    QListWidget* list_;
    FilterBox* box_;
    QPushButton* add_;
    QPushButton* delete_;
};

} // namespace qurel::tools
