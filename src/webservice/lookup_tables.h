// The service's fixed lookup tables (trunked-system types, flavors, service tags, modes,
// states) and the routine that fills a state choice list.
#pragma once

#include "core/namespaces.h"

#include <QList>
#include <QString>
#include <array>

namespace qurel::webservice {

inline constexpr int kTrunkTypeCount = 200;
inline constexpr int kFlavorCount = 100;
inline constexpr int kServiceTagCount = 218;
inline constexpr int kSortedTagCount = 40;
inline constexpr int kModeCount = 11;
inline constexpr int kStateRows = 56;
inline constexpr int kFilledStateRows = 53;

struct RrStateRow {
    QString name;
    QString id;   // the service's state id as decimal text
    QString code; // the postal code
};

struct RrTables {
    std::array<QString, kTrunkTypeCount> rr_trunk_types{};
    std::array<QString, kFlavorCount> rr_flavor_names{};
    QList<QString> rr_service_tags;        // empty until filled, then 218 entries
    QList<QString> rr_service_tags_sorted; // empty until filled, then 40 entries
    std::array<QString, kModeCount> rr_modes{};
    std::array<RrStateRow, kStateRows> rr_states{};
};

// The program's tables.
RrTables& rr_tables();
void reset_rr_tables();

// The entry of a table, or "" for an index outside it.
QString trunk_type_name(qint32 id);
QString service_tag_name(qint32 id);
QString mode_name(qint32 id);

void fill_rr_trunk_types(); // also blanks every flavor name
void fill_rr_service_tags();
void fill_rr_modes();
void fill_rr_states();

// A drop-down list as fill_state_combo uses it.
class ChoiceList {
public:
    virtual ~ChoiceList() = default;
    virtual void clear() = 0;
    virtual void add(const QString& text, qint32 data) = 0;
    virtual void set_enabled(bool enabled) = 0;
};

// The prompt, the 53 states ("AL / Alabama" with the state id as data) and seven further
// regions; the list is enabled, no entry chosen.
void fill_state_combo(ChoiceList& combo);

} // namespace qurel::webservice
