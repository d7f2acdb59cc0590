// Reading the RS data file (".rsf") into the document.
#pragma once

#include "core/namespaces.h"
#include "document/rsf_format.h"

#include <QByteArray>
#include <QStringList>
#include <functional>

namespace qurel::document {

class Document;

// Why a read stopped; shown after " Error: " in the format-error message.
enum class RsfFault {
    None = -1,
    CannotRead = 0, // missing or unreadable file
    EmptyFile = 1,
    NotRsFile = 2,         // no line of the data file at all, or a fault in a file whose
                           // first line is no line of a data file (see open_rsf_bytes)
    TooManyBanks = 3,      // more than 101 "[C-BANK]" lines
    ChannelBeforeBank = 4, // "[C-CHAN]" before the first "[C-BANK]"
    BankNumber = 5,        // "[C-BANK]" bank outside 0..100
    SearchLimitIndex = 6,  // "[SLIMIT]" index outside 0..40
    WebsiteIndex = 7,      // "[WEBSITE]" index outside 0..10
    NumberTooLarge = 8,    // a search word or count outside 16 bits
    NegativeRow = 9,       // a row line with a row below 0
    TalkgroupRow = 10,     // "[T-CHAN]" row beyond the talkgroup grid
    TrunkBeforeBank = 11,  // trunk line before the first "[T-BANK]"
    PlanRow = 12,          // plan row or segment outside 0..16
    TrunkSystem = 13,      // plan of a talkgroup bank above 20
    TooLarge = 14,         // larger than kMaxReadBytes: refused before reading, with its
                           // own message naming the file and its size
};

// What a read did.
struct RsfRead {
    enum class Outcome {
        Loaded,  // the whole file is in the document
        Partial, // loaded, but some of the file did not fit or was damaged (see losses)
        Failed,  // nothing was loaded; the document is as it was
    };
    Outcome outcome = Outcome::Failed;
    RsfFault fault = RsfFault::None;
    QString fault_line; // the line the read stopped at
    QStringList losses; // one text per kind of data not loaded
};

// Reads the file into the document. A damaged file (see RsfFault) shows "File format
// error. Are you using the latest version? Data: " with the printable text of the line and
// " Error: " with the fault number, and loads nothing; where the first line is neither the
// header nor a tagged line, the message says instead that the file is no data file. Data
// that does not fit the current model (rows beyond num_chan, banks beyond num_banks ...),
// damaged lines and a file cut short are loaded as far as they go and listed to the user.
// After a load: grids redraw, a short beep, the status "Load Ok." (or "Load incomplete.")
// and data_modified cleared. The caller shows the bank names and trunk panels again.
// before_commit runs once the whole file has been read and found sound, just before the
// document changes (File > Open clears it there).
RsfRead open_file(Document& doc, const QString& file_name, const StatusFn& status = {},
                  const std::function<void()>& before_commit = {});

// The same on the file's bytes.
RsfRead open_rsf_bytes(Document& doc, const QByteArray& bytes, const StatusFn& status = {},
                       const std::function<void()>& before_commit = {});

} // namespace qurel::document
