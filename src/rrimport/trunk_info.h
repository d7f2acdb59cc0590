// The trunk information panel: the captions the trunk builders read back (type and flavor
// names, fleet-map sizes, band-plan rows, the VHF/UHF mark), filled from the system record.
#pragma once

#include "core/namespaces.h"

#include <QList>
#include <QString>
#include <array>

namespace qurel::rrimport {

inline constexpr int kPanelValueLabels = 17;
inline constexpr int kPanelBandRows = 3;
inline constexpr char kNoFleetmapText[] = " - - - - - - - - ";
inline constexpr double kVhfFrom = 136;
inline constexpr double kUhfFrom = 200;

// The value labels by their element numbers.
enum class PanelLabel {
    Type = 0,
    Flavor = 1,
    Voice = 2,
    Fleetmap = 3,
    Updated = 4,
    SystemId = 5,
    Sites = 6,
    Groups = 7,
    Ct = 8,
    Wacn = 9,
    Latitude = 10,
    Longitude = 11,
    FlavorNumber = 16
};

struct BandRow {
    QString base, offset, step;
    bool operator==(const BandRow&) const = default;
};

struct TrunkInfoPanel {
    std::array<QString, kPanelValueLabels> values; // Label2
    QString flavor_tip;
    std::array<QString, 8> fleet_sizes;              // Label24
    std::array<BandRow, kPanelBandRows> band_labels; // Label21, Label22, Label23
    QString band_mark;                               // Label20: "VHF", "UHF" or ""
    QList<BandRow> band_plan;                        // LV1

    QString& value(PanelLabel l) { return values[std::size_t(l)]; }
    const QString& value(PanelLabel l) const { return values[std::size_t(l)]; }
    // Empties the value labels 0 to 9.
    void clear_values();
};

// Fills the panel from the system record and the lookup lists; every index is checked, so a
// number without an entry leaves an empty text.
void fill_trunk_info(TrunkInfoPanel& p);

// The fleet-map text: the eight codes joined by "-" (an empty code as one blank), or the
// no-fleet-map text.
QString fleetmap_text(bool has_fleetmap, const std::array<QString, 8>& codes);
// "VHF" from 136 MHz, "UHF" from 200, "" below or for no number.
QString band_mark_for(const QString& base);

} // namespace qurel::rrimport
