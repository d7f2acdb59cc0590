/*
 * Turns an edition code into a model number through a fixed table, the first match winning.
 */
#include "mainwin/edition.h"

namespace qurel::mainwin {

namespace {

struct EditionRow {
    const char* code;
    qint16 model;
};

constexpr qint16 kNoEditionModel = 300;

// The number need not follow the digits of the code: "JIX404" gives 100 and "JIX2000" gives 200.
// Two codes may share a model, as "JIX2300" and "JIX5001" do.
constexpr EditionRow kEditions[] = {
    {"JIX135", 135},   {"JIX137", 137},   {"JIX160", 160},  {"JIX1500", 1500},
    {"JIX90", 1090},   {"JIX404", 100},   {"JIX96", 96},    {"JIX125", 125},
    {"JIX75", 75},     {"JIX370", 370},   {"JIX2000", 200}, {"JIX ICOM SERIES", 1006},
    {"JIX20", 1020},   {"JIX30", 1030},   {"JIX705", 705},  {"JIX-Eazy", 1001},
    {"JIX2300", 5001}, {"JIX5001", 5001}, {"JIX DV1", 101}, {"JIX8200", 8200},
};

} // namespace

qint16 model_for_edition(const QString& edition_code) {
    for (const EditionRow& row : kEditions)
        if (edition_code == QLatin1String(row.code)) return row.model;
    return kNoEditionModel;
}

} // namespace qurel::mainwin
