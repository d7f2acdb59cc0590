// The widgets of the import browser: the two trees and the five lists over the browser's item
// models, the trunk information panel and the conventional frequencies' panel.
#pragma once

#include "core/namespaces.h"
#include "rrimport/trunk_info.h"

#include <QGroupBox>
#include <array>

class QLabel;
class QStandardItemModel;
class QTreeView;
class QTreeWidget;

namespace qurel::rrimport {

// A tree with check boxes over a tree model.
QTreeView* make_tree_view(QStandardItemModel& model, const QString& name, QWidget* parent);
// A report list over a list model, its columns sized from the caption table.
QTreeView* make_list_view(QStandardItemModel& model, int list, const QString& name,
                          QWidget* parent);

// "Trunking Information": the value labels, the fleet-map boxes, the band-plan rows, the
// VHF/UHF mark and the "Band Plan:" list.
class TrunkPanelView : public QGroupBox {
public:
    explicit TrunkPanelView(QWidget* parent = nullptr);
    void show_panel(const TrunkInfoPanel& p);

private:
    std::array<QLabel*, kPanelValueLabels> values_{};
    std::array<QLabel*, 8> fleet_{};
    std::array<std::array<QLabel*, 3>, kPanelBandRows> band_{};
    QLabel* mark_ = nullptr;
    QTreeWidget* plan_ = nullptr;
};

// "Conventional / Agency Frequencies", beside the tree in the frequency views: the count of
// channels chosen ("Channels:").
class ConvPanelView : public QGroupBox {
public:
    explicit ConvPanelView(QWidget* parent = nullptr);
    void show_count(int channels);

private:
    QLabel* count_ = nullptr;
};

} // namespace qurel::rrimport
