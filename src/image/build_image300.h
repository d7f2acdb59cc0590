// The PSR-300 image built from the document: factory defaults, every channel and talkgroup
// row, the settings and the lockout lists.
#pragma once

#include <QStringList>

class Document;
class Gre300Image;

// Copies the bank panels into the bank tables: names cut to alpha_len, the "Bank Enabled"
// and "Closed Mode (-)" boxes of banks 0 to 9 as "0", "1" or "2".
void bank_tables_from_panels(Document& doc);

// Rebuilds the whole image from the defaults: channels of rows whose "Frequency" cell is not
// empty, talkgroups of rows whose "Talkgroup" cell is not empty (trunk-capable models),
// settings and lockout lists. Values that cannot be stored are added to problems with their
// place; everything else is still built.
void build_image300(Document& doc, Gre300Image& image, QStringList& problems);
