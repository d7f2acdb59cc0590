// The channel raster tables of each model family, one accessor per table.
#pragma once

#include "core/raster_rules.h"

namespace qurel::core {

// Models 75, 125 and 370; sub_model 0 has the US band plan, the others the general one.
RasterTable raster_table_75(bool sub_model_zero);
// Models 245 and 396: one 5 kHz raster that leaves 6.25 and 7.5 kHz channels alone.
RasterTable raster_table_245();
// Model 96, with or without the split low VHF band.
RasterTable raster_table_96(bool band_split);
RasterTable raster_table_135();
// Models 137 and 160.
RasterTable raster_table_137();
RasterTable raster_table_300();
// Every model that no other table names.
RasterTable raster_table_general();
RasterTable raster_table_200();
// Models 1005 and 1006.
RasterTable raster_table_1005();
// Models 1020 and 1500.
RasterTable raster_table_1020();

} // namespace qurel::core
