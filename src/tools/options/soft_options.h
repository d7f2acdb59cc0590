// The software options: the values the dialog edits, which of them a model shows, and their
// loading from and storing into the program options.
#pragma once

#include "core/namespaces.h"
#include "core/program_state.h"

#include <QString>
#include <array>
#include <optional>

namespace qurel::tools {

using OptionTable = std::array<QString, kOptionCount + 1>;

// Indices into the program options.
enum SoftOption {
    opt_use_folder = 1,
    opt_folder = 2,
    opt_autoload = 4,
    opt_startup_file = 5,
    opt_service_type = 7,
    opt_ar6000 = 8,
    opt_airband = 10,
    opt_gps = 21,
    opt_region = 22,
};

// The regional variants, in the order of their option values 0 to 2.
extern const std::array<QString, 3> kRegionNames;

// What the dialog shows for a model, and its heights in twips.
struct SoftLayout {
    bool file_row = false;    // "Autoload this file:" and its path box
    bool ar6000 = false;      // "AOR AR6000 model"
    bool airband = false;     // the airband rounding box
    bool service_gps = false; // service type list, "Default GPS on"
    QString airband_caption;  // caption of the airband box
    int frame_height = 1095;
    int window_height = 2400;
};
SoftLayout soft_layout(qint16 model);

// The values of the dialog's controls.
struct SoftValues {
    bool use_folder = false;
    QString folder;
    bool autoload = false;
    QString startup_file;
    QString service_type;
    bool ar6000 = false;
    bool airband = false;
    bool gps = false;
    int region = -1; // -1: none
};

// The controls' values from the options; a stored region outside -1 to 2 selects none.
SoftValues load_soft_values(const OptionTable& options);

// Writes back the options the model's dialog shows; every other option keeps its value.
void store_soft_values(const SoftValues& values, qint16 model, OptionTable& options);

// The file kind the start-up file chooser offers on a model, none when it has no chooser.
std::optional<qint16> startup_file_kind(qint16 model);

} // namespace qurel::tools
