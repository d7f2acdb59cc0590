// A quick pass over XML text before it is parsed, finding what the stream reader would take
// minutes over: a tag with a huge number of attributes (it checks them pairwise) and a
// document type declaration (its declarations, which no answer of the service holds).
#pragma once

#include "core/namespaces.h"

#include <QStringView>

namespace qurel::webservice {

struct XmlPrescan {
    // The most attributes one tag holds, counted as "=" outside quoted values.
    qsizetype most_attributes = 0;
    // A document type declaration ("<!DOCTYPE") stands in the markup, wherever it stands
    // (the reader takes one even inside an element); the pass stops at it.
    bool document_type = false;
};

// Passes over the text as the reader lexes it: comments, CDATA sections and processing
// instructions end at their first closing mark and hold no markup; a tag ends at the first
// ">" outside its quoted values. The text is characters, so an encoded character never reads
// as a markup character.
XmlPrescan prescan_xml(QStringView text);

} // namespace qurel::webservice
