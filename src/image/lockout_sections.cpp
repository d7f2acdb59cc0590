/*
 * Converts one search lockout list between the model's tables and its section in a memory image.
 * Both directions share one layout: a spare byte, the count, then entries of three code bytes and
 * a zero. Writing packs the valid entries together and counts only those, so the stored count can
 * be lower than the table's.
 */
#include "image/lockout_sections.h"

#include "core/freq_format.h"
#include "core/raw_codecs.h"
#include "model/model_state.h"

namespace qurel::image {

namespace {

QString list_place(int k) { return QStringLiteral("Lockout list %1").arg(k); }

} // namespace

void put_lockout_list(RecordImage& image, int address, int k, const SearchTables& tables,
                      QStringList& problems) {
    if (address == 0) {
        problems << QStringLiteral("Address ID problem");
        return;
    }
    if (k < 0 || k >= kLockoutLists) return;
    const int count = tables.lockout_counts[size_t(k)];
    if (count > kLockoutRoom)
        problems << list_place(k) +
                        QStringLiteral(": %1 entries, the radio holds 50; the rest are left out")
                            .arg(count);
    // Entries are gathered before anything is written, because the count in front of them is known
    // only once the invalid ones are dropped. Three entries with a bad second one are stored as a
    // count of 2 and two adjoining codes.
    QByteArray entries;
    for (int i = 0; i < qMin(count, kLockoutRoom); ++i) {
        const QString text = tables.lockout_lists.at(k, i);
        const auto code = mhz_to_raw3(text);
        // An empty text is refused separately, whatever the conversion makes of it.
        if (!code || text.isEmpty()) {
            problems
                << list_place(k) +
                       QStringLiteral(", entry %1: \"%2\" is no frequency").arg(i + 1).arg(text);
            continue;
        }
        entries += *code + '\0';
    }
    const int stored = int(entries.size()) / kLockoutEntrySize;
    image.set_byte(address + 1, quint8(stored));
    if (stored == 0) return;
    // With 49 entries the end mark fills bytes 197 to 200; with 50 there is no room, and the count
    // alone ends the list.
    if (stored < kLockoutRoom) entries += QByteArray(kLockoutEntrySize, '\0');
    image.set_bytes(address + 2, entries);
}

void decode_lockout_list(const ImageText& image, int address, int k, SearchTables& tables) {
    if (k < 0 || k >= kLockoutLists) return;
    const auto count = image.at(address + 1);
    // Returns without touching the tables, so the caller must start with an empty list.
    if (!count || *count < 1 || *count > kLockoutRoom) return;
    for (int i = 0; i < *count; ++i) {
        const QByteArray b = image.text({address + 2 + kLockoutEntrySize * i, 3});
        if (b.size() < 3) return;
        QString text = raw3_to_mhz(quint8(b[0]), quint8(b[1]), quint8(b[2]));
        tables.lockout_lists.set(k, i, format_freq(text, 8, 5));
        // The count grows with each entry, so an image that ends early leaves just the entries
        // read in full.
        tables.lockout_counts[size_t(k)] = qint16(i + 1);
    }
}

} // namespace qurel::image
