#include "image/gre100_defaults.h"

#include "image/gre100_layout.h"

#include <QList>
#include <span>

namespace qurel::image {

namespace {

// One write of a routine: records first to last each get the same 32 bytes.
struct RecordWrite {
    int first;
    int last;
    const char* bytes; // "XX" a byte, "n*XX" a run, "slot" an empty channel slot
};

constexpr RecordWrite kBase[] = {
#include "image/gre100_defaults_base.inc"
};
constexpr RecordWrite kWs1010Uk[] = {
#include "image/gre100_defaults_1010uk.inc"
};
constexpr RecordWrite kWs1025Uk[] = {
#include "image/gre100_defaults_1025uk.inc"
};

QByteArray token_bytes(QByteArrayView token) {
    static const QByteArray kSlot = QByteArray::fromHex("0000000C");
    if (token == "slot") return kSlot;
    bool ok = false;
    const int value = token.toInt(&ok, 16);
    return ok ? QByteArray(1, char(value)) : QByteArray();
}

QByteArray expand(const char* pattern) {
    QByteArray out;
    for (const QByteArray& token : QByteArray(pattern).split(' ')) {
        const qsizetype star = token.indexOf('*');
        const int times = star < 0 ? 1 : token.left(star).toInt();
        const QByteArray unit = token_bytes(star < 0 ? token : token.mid(star + 1));
        for (int i = 0; i < times; ++i)
            out.append(unit);
    }
    return out;
}

void apply(Gre100Image& image, std::span<const RecordWrite> writes) {
    image.set_record(0, QByteArray());
    for (const RecordWrite& w : writes) {
        const QByteArray record = expand(w.bytes);
        if (record.size() != kGre100RecordSize)
            continue; // a table slip must never give a record of another length
        for (int r = w.first; r <= w.last; ++r)
            image.set_record(r, record);
    }
}

} // namespace

void default_image100(Gre100Image& image, bool ws1025) {
    apply(image, kBase);
    // Written last here, but no later write of the base image touches record 103.
    if (ws1025) image.set_record(kWs1025FixedRecord, ws1025_record103());
}

void default_image1010uk(Gre100Image& image) { apply(image, kWs1010Uk); }

void default_image1025uk(Gre100Image& image) { apply(image, kWs1025Uk); }

void default_image_for(Gre100Image& image, qint16 sub_model) {
    const Gre100Variant v = gre100_variant(sub_model);
    default_image100(image, v.ws1025);
    if (v.ws1010uk)
        default_image1010uk(image);
    else if (v.uk)
        default_image1025uk(image);
}

} // namespace qurel::image
