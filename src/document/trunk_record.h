// A bank's trunk-system record (trunk_type, trunk_settings, trunk_plan) and the values of
// its settings panel: the copy into the panel (apply_trunks) and back (the validation).
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <array>
#include <functional>

namespace qurel::model {
struct TrunkTables;
} // namespace qurel::model

namespace qurel::document {

class Document;
struct TrunkPanel;

// Positions of trunk_settings(b, p).
enum TrunkSetting : int {
    ts_control_only = 0,
    ts_status_bit = 1,
    ts_end_of_tone = 2,
    ts_id_scan_delay = 3,
    ts_closed = 4,
    ts_mot800_type = 5,
    ts_edacs_format = 6,
    ts_id_delay = 7,
    ts_enabled = 8,
    ts_fleet_map = 9,
    ts_sub_banks = 10,
    ts_mot3600_plan = 11,
    ts_mot9600_plan = 12,
};

// Fields of trunk_plan(b, r, f) that the panel shows.
enum TrunkPlanField : int {
    tp_base = 1,
    tp_offset = 2,
    tp_step = 3
};

// Entries of the fleet-map lists: "Type 2", "S1" .. "S14", "dummy", "dummy".
inline constexpr int kFleetMapItems = 17;

// The fleet map as written: two upper-case hexadecimal digits per block, blocks 0 to 7,
// a block without a selection written as "00" ("Type 2").
QString fleet_map_text(const std::array<qint16, 8>& blocks);

// The blocks of a fleet-map text: 16 characters (two digits per block) or the older
// 8 characters (one digit per block). A text of another length, a character that is no
// hexadecimal digit or a value past the list gives false and leaves `blocks` alone.
bool read_fleet_map(const QString& text, std::array<qint16, 8>& blocks);

// The step-list key of the current model ("step160" on model 160, else "step300").
QString trunk_step_key();

// Copies bank b's record into its panel values as apply_trunks does. Values the record
// does not hold in the panel's lists (a type, format or step the list has no item for, a
// damaged fleet map) leave the control's value as it was.
void trunk_record_to_panel(const TrunkTables& tables, int bank, TrunkPanel& panel);

// Writes bank b's panel back into its record as the validation does, first bringing the
// panel's boxes into range (ID delay 0..10000, offsets 380..756, base frequencies checked,
// a step list without selection set to its default).
void trunk_panel_to_record(TrunkPanel& panel, int bank, TrunkTables& tables);

// apply_trunks: every bank's record into its panel (trunk families only); `progress` gets
// "Apply Trunk: " and the bank number for each bank.
void apply_trunks(Document& doc, const std::function<void(const QString&)>& progress = {});

} // namespace qurel::document
