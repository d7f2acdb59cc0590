// Per-model column sets of the channel, talkgroup and search-limit grids, and the routines
// that put one in place (captions, alpha_caption, tone_caption, alpha_len).
#pragma once

#include "core/namespaces.h"
#include "model/model_state.h"

#include <QtGlobal>

namespace qurel::model {

// The highest entry of a caption list that is not empty (0 when none is): the number of
// data columns of a grid built from it.
int caption_count(const CaptionList& list);

// Blanks every caption list and the alpha and tone captions.
void clear_column_names();

// The seven column sets. Each clears the lists first, then fills them in display order.
void set_columns100();
void set_columns135();
void set_columns137();
void set_columns160();
void set_columns200();
void set_columns444();
void set_columns96_300();

// The model set-up's choice: puts the column set of a model code in place. A model code
// without a set changes nothing and gives false.
bool set_model_columns(qint16 model);

// Called at the end of the model set-up for every model code: leaves tab_flag False.
void set_tab_captions(qint16 model);

} // namespace qurel::model
