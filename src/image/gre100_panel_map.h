// Which settings-panel box of the document each bit of the PSR-100/WS1010 settings bytes
// belongs to.
#pragma once

#include "core/namespaces.h"
#include "document/document.h"

#include <QtGlobal>

namespace qurel::image {

struct FlagBox {
    quint8 bit;
    int box; // chk_prio element
};

// The general flags byte.
inline constexpr FlagBox kGeneralFlagBoxes[] = {
    {1, chk_backlight_on},  // "Backlight On (PSR-100)"
    {2, chk_dim_backlight}, // "Dim BackLight (PSR-200 / PRO-404)"
    {4, chk_key_beeps_off}, // "Disable Key Beeps"
    {8, chk_prio_on},       // "Enabled" of the priority channel
    {16, chk_scan_down},    // "Scan Down"
    {32, chk_stalker},      // "Fire/Police Stalker"
};

// Banks 1 to 10 are chk_prio 19 to 28; 1 is ticked.
inline constexpr int kBankBoxes = chk_bank_last - chk_bank_first + 1;
inline bool box_ticked(qint16 value) { return value == 1; }

} // namespace qurel::image
