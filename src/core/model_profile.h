// The parts of a model's profile that the per-model set-up writes beside the program state:
// texts of the edition, numbering and capability flags the windows read.
#pragma once

#include <QString>

namespace qurel::core {

struct ModelProfile {
    QString model_list_text;
    QString version_text;
    qint16 modelnumber2 = 0;
    qint16 tg_subbanks = 0;
    qint16 tg_per_subbank = 0;
    qint16 tg_per_bank = 0;
    qint16 has_search_ranges = 0; // flags: True -1, False 0
    qint16 cnvg_nodes = 0;
    qint16 tg_subbank_panel = 0;
    qint16 bnames_enable_col = 0;
    qint16 tag_tools = -1;
    qint16 tone_ctcss = 0;
    qint16 tone_dcs = 0;
    qint16 tree_on = 0;
    qint16 search_count = 0;
    qint16 search_label_base = 0;
    qint32 image_len = 0;
    qint32 image_len_old = 0;
    qint16 image_records = 0; // records of the model's memory image (0: none allocated)
};

ModelProfile& model_profile();
void reset_model_profile();

} // namespace qurel::core
