// The PSR-300 family's upload image build: the PSR-300 image and the PRO-97/PRO-2055 image
// from the document, behind Scanner > Upload and saving a ".bin" file on model 300.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::image {

class Gre300Image;
class Gre97Image;

// Copies the bank panels into the bank tables: names cut to alpha_len, the "Bank Enabled"
// and "Closed Mode (-)" boxes of banks 0 to 9 as "0", "1" or "2".
void bank_tables_from_panels(Document& doc);

// Rebuilds both images from their factory templates: every channel row of banks 0 to 9 whose
// "Frequency" cell is not empty, every talkgroup row whose "Talkgroup" cell is not empty
// (trunk-capable models), the settings and the lockout lists. `status` is told "Create Upload
// Image b", "Create Upload T Image b" and at the end "Ok". Returns what could not be stored,
// each with its place (the same place once); everything else is built. With no PRO-97 image
// given only the PSR-300 image is built.
QStringList prepare_upload300(Document& doc, Gre300Image& image300, Gre97Image* image97,
                              const std::function<void(const QString&)>& status = {});

} // namespace qurel::image
