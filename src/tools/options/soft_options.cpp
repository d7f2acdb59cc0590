/*
 * Maps the software options between the program's text table and typed values, and decides by
 * model number which of them take part. soft_layout is the one source for that choice: the dialog
 * builds its controls from it, and store_soft_values uses it to skip options the model does not
 * show. Loading reads each value regardless of the model.
 */
#include "tools/options/soft_options.h"

#include "core/lenient_number.h"

#include <cmath>

namespace qurel::tools {

const std::array<QString, 3> kRegionNames{QStringLiteral("US version - BCDx - SDS"),
                                          QStringLiteral("Euro version - UBC3600 - SDS/E"),
                                          QStringLiteral("Aus version - USDS")};

namespace {

const QString kOn = QStringLiteral("1");

// Only the exact text "1" counts as on; an empty text, "0" or " 1" is off.
bool is_on(const QString& text) { return text == kOn; }

// "1" when ticked; unticked gives the empty text, except for option 1, which reads "0".
QString flag_text(bool on, const QString& off = QString()) { return on ? kOn : off; }

struct FileKind {
    qint16 model;
    qint16 kind;
};
constexpr std::array<FileKind, 11> kFileKinds{{{100, 2},
                                               {75, 0},
                                               {125, 0},
                                               {370, 0},
                                               {5001, 0},
                                               {245, 19},
                                               {396, 5},
                                               {1005, 9},
                                               {1006, 10},
                                               {1020, 12},
                                               {1030, 20}}};

bool one_of(qint16 model, std::initializer_list<qint16> models) {
    for (qint16 m : models)
        if (m == model) return true;
    return false;
}

} // namespace

// A model named in neither test keeps the default heights and shows only the folder options.
SoftLayout soft_layout(qint16 model) {
    SoftLayout l;
    if (model == 245) {
        l.file_row = l.service_gps = true;
        l.frame_height = 2535;
        l.window_height = 3720;
    }
    // Each model with the AR6000 or airband box is also in this list, so the frame is tall enough
    // for the row that holds them.
    if (one_of(model, {100, 75, 125, 370, 1005, 1006, 1020, 1030, 5001})) {
        l.file_row = true;
        l.frame_height = 2235;
        l.window_height = 3600;
    }
    l.ar6000 = model == 5001;
    l.airband = one_of(model, {125, 370, 1030});
    l.airband_caption = model == 125 ? QStringLiteral("Round Euro Airband steps (UBC125XLT only)")
                                     : QStringLiteral("Round Euro Airband steps");
    return l;
}

SoftValues load_soft_values(const OptionTable& options) {
    SoftValues v;
    v.use_folder = is_on(options[opt_use_folder]);
    v.folder = options[opt_folder];
    v.autoload = is_on(options[opt_autoload]);
    v.startup_file = options[opt_startup_file];
    v.service_type = options[opt_service_type];
    v.ar6000 = is_on(options[opt_ar6000]);
    v.airband = is_on(options[opt_airband]);
    v.gps = is_on(options[opt_gps]);
    // The range is tested on the double, before the cast, since converting a huge number to int
    // would be undefined. "2" gives 2, while "7" gives -1.
    const double region = std::nearbyint(leading_number(options[opt_region]));
    v.region = region >= -1 && region < double(kRegionNames.size()) ? int(region) : -1;
    return v;
}

// The region is not written back, so its option keeps the stored text.
void store_soft_values(const SoftValues& v, qint16 model, OptionTable& options) {
    const SoftLayout l = soft_layout(model);
    options[opt_use_folder] = flag_text(v.use_folder, QStringLiteral("0"));
    options[opt_folder] = v.folder;
    if (l.file_row) {
        options[opt_autoload] = flag_text(v.autoload);
        options[opt_startup_file] = v.startup_file;
    }
    if (l.service_gps) {
        options[opt_service_type] = v.service_type;
        options[opt_gps] = flag_text(v.gps);
    }
    if (l.ar6000) options[opt_ar6000] = flag_text(v.ar6000);
    if (l.airband) options[opt_airband] = flag_text(v.airband);
}

// Kind 0 is a real answer, as for model 75, so a model without a row needs nullopt and not 0.
std::optional<qint16> startup_file_kind(qint16 model) {
    for (const FileKind& k : kFileKinds)
        if (k.model == model) return k.kind;
    return std::nullopt;
}

} // namespace qurel::tools
