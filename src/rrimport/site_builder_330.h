// The site frequencies of the 230/330/996 family's trunk imports: which ticked rows the site
// builders take (every frequency, or the control channels the options ask for), and the
// 230/330 site builder that keeps them in the site-frequency table.
#pragma once

#include "core/namespaces.h"
#include "rrimport/import_input.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::rrimport {

inline constexpr int kSiteFreqLimit = 100; // frequencies a site, in either mode

enum class SiteFreqMode {
    Plain,          // every ticked frequency
    ControlChannels // the rows marked "d" or "a" that the options ask for
};

// The mode of the options: control channels when primary or alternate ones are asked for,
// or all of them while a ticked row is marked; the plain mode otherwise, and always for a
// type caption (upper-cased) among `plain_types`.
SiteFreqMode site_freq_mode(const ImportInput& in, const QStringList& plain_types);

// The type caption upper-cased ("EDACS", "LTR", "NXDN" ...).
QString trunk_type_upper(const ImportInput& in);
// EDACS and LTR: their plain-mode frequencies carry the LCN.
bool lcn_type(const ImportInput& in);

// One frequency taken: its fixed-point text ("0851.0125") and its LCN text.
struct SiteFreq {
    QString freq;
    QString lcn;
};

// The frequency as "0851.0125" (four integer digits, four decimals); "0000.0000" for an
// empty or zero one.
QString fixed_frequency(const QString& text);
// The LCN with at least three digits ("007"), or empty when it is no number from 0 up.
QString lcn_text(const QString& text);

// True when a site-frequency row belongs to a site row: by the site's key (its frequencies'
// keys are the site key, "d" and their number), or by the site name for rows without keys.
bool site_owns(const ImportListRow& site, const ImportListRow& freq);

// The ticked rows of `freqs` (of `site` only when given) that the mode takes, in list
// order, without empty or zero frequencies, at most kSiteFreqLimit.
QList<SiteFreq> chosen_site_freqs(const ImportInput& in, SiteFreqMode mode,
                                  const ImportListRow* site = nullptr);

// The 230/330 site builder: the system's entries of the site-frequency table emptied, then
// the chosen frequencies of every ticked site written as entries 1, 2, ...: field 1 the
// frequency, and in the plain mode field 3 the LCN (EDACS and LTR) or empty. Returns the
// number of entries; nothing for a system number outside the table.
int create_site330s(Document& doc, const ImportInput& in, int system);

} // namespace qurel::rrimport
