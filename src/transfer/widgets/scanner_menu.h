// The Scanner menu's commands, for the main window to call from its menu items.
#pragma once

#include "core/namespaces.h"

#include <QString>

class QWidget;

namespace qurel::transfer {

class ScannerHost;

// "Download from Scanner": asks about unsaved changes, opens the transfer window to read the
// radio; only a good image replaces the document (then marked modified) and the main window
// is refreshed. Families whose download is not built yet say so and change nothing.
void scanner_download(ScannerHost& host, QWidget* parent);

// "Upload to Scanner": bank names, validation, the image build of the model, then the
// transfer window in upload mode (which refuses to send when the validation refused cells).
void scanner_upload(ScannerHost& host, QWidget* parent);

// "Upload Backup": does nothing.
void scanner_upload_backup();

// The Scanner item array, by the clicked item's caption: "Priority Settings" opens the
// receiver priority dialog; every other caption does nothing.
void scanner_misc(const QString& caption, QWidget* parent);

} // namespace qurel::transfer
