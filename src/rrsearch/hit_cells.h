// The cells of one hit: frequency, mode and service-tag names, and the subtone filter with
// the entries of its list.
#pragma once

#include "core/namespaces.h"
#include "webservice/rr_search.h"

#include <QString>
#include <QStringList>

namespace qurel::rrsearch {

// "None", the model's tones with " PL", then its codes with " DPL"; no blank entries.
QStringList subtone_entries(qint16 model);

// Whether the hit passes the subtone list's choice: every hit with "None" or nothing chosen
// (index below 1), otherwise only a hit whose tone text is the entry's text exactly.
bool tone_passes(int choice_index, const QString& choice_text, const QString& hit_tone);

// The output frequency with a point, shortest form: 154.45625, 460.5.
QString freq_cell(double mhz);
// The mode name of the mode id the hit's text holds; "" for a text that is no number or an
// id without a name.
QString mode_cell(const QString& mode);
// The service-tag name of the hit's first tag; "" without tags or for an unknown id.
QString tag_cell(const RrSearchHit& hit);

} // namespace qurel::rrsearch
