// The search lockout lists in a memory image: a count byte after a spare byte, then up to 50
// frequency codes of 4 bytes with an end mark. Shared by the trunking families.
#pragma once

#include "core/namespaces.h"
#include "image/record_image.h"

#include <QStringList>

namespace qurel::model {
struct SearchTables;
} // namespace qurel::model

namespace qurel::image {

inline constexpr int kLockoutRoom = 50;
inline constexpr int kLockoutEntrySize = 4;

// Writes list k of the tables at the section that starts at `address`: the count at
// address + 1, the entries from address + 2, and four 0 bytes after them while there is
// room. An empty list writes only its count. An entry that is no frequency, entries past the
// 50th, and an address of 0 ("Address ID problem") are added to problems; the valid entries
// are still written. Nothing is written past address + 201.
void put_lockout_list(RecordImage& image, int address, int k, const SearchTables& tables,
                      QStringList& problems);

// Reads the section at `address` into list k: a count of 1 to 50 and its entries as
// frequency texts (four integer digits, four decimals); any other count leaves the list empty.
void decode_lockout_list(const ImageText& image, int address, int k, SearchTables& tables);

} // namespace qurel::image
