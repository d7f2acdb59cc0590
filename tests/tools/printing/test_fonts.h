// Small TrueType fonts that the printing tests make for themselves (printable ASCII, each
// letter a box of its advance), loaded into the program for the test's run: the tests need
// no font of this machine.
#pragma once

#include <QByteArray>
#include <QFontDatabase>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <functional>
#include <utility>

namespace test_fonts {

struct Glyph {
    char16_t code;
    quint16 advance;
};

// Big-endian writing of a font table.
class Table {
public:
    explicit Table(const char* tag) : tag_(tag) {}
    Table& u8(int v) {
        bytes_.append(char(v));
        return *this;
    }
    Table& u16(int v) {
        const quint16 be = qToBigEndian(quint16(v));
        bytes_.append(reinterpret_cast<const char*>(&be), 2);
        return *this;
    }
    Table& u32(quint32 v) {
        const quint32 be = qToBigEndian(v);
        bytes_.append(reinterpret_cast<const char*>(&be), 4);
        return *this;
    }
    Table& zeros(int count) {
        bytes_.append(count, '\0');
        return *this;
    }
    Table& raw(const QByteArray& b) {
        bytes_.append(b);
        return *this;
    }
    int size() const { return int(bytes_.size()); }
    const char* tag() const { return tag_; }
    const QByteArray& bytes() const { return bytes_; }

private:
    const char* tag_;
    QByteArray bytes_;
};

inline quint32 checksum(QByteArray b) {
    b.append((4 - b.size() % 4) % 4, '\0');
    quint32 sum = 0;
    for (qsizetype i = 0; i < b.size(); i += 4)
        sum += qFromBigEndian<quint32>(b.constData() + i);
    return sum;
}

constexpr int kAscent = 800, kDescent = 200, kBoxHeight = 700, kMargin = 50;

// The glyph table and the offsets of its entries: glyph 0 is .notdef, then one a code; a
// space is empty, every other glyph one box inside its advance.
inline std::pair<Table, Table> outlines(const QList<Glyph>& glyphs) {
    Table glyf("glyf"), loca("loca");
    for (qsizetype g = 0; g <= glyphs.size(); ++g) {
        loca.u32(quint32(glyf.size()));
        const Glyph glyph = g == 0 ? Glyph{0, glyphs.front().advance} : glyphs[g - 1];
        if (glyph.code == u' ') continue;
        const int right = std::max(kMargin + 1, glyph.advance - kMargin);
        glyf.u16(1).u16(kMargin).u16(0).u16(right).u16(kBoxHeight); // one contour, its box
        glyf.u16(3).u16(0).u8(1).u8(1).u8(1).u8(1);           // last point 3, no code, 4 points on
        glyf.u16(kMargin).u16(0).u16(right - kMargin).u16(0); // x steps
        glyf.u16(0).u16(kBoxHeight).u16(0).u16(quint16(-kBoxHeight)); // y steps
    }
    loca.u32(quint32(glyf.size()));
    return {glyf, loca};
}

// The character map: one segment a code, then the closing one.
inline Table character_map(const QList<Glyph>& glyphs) {
    const int segments = int(glyphs.size()) + 1;
    int power = 1, log2 = 0;
    while (power * 2 <= segments) {
        power *= 2;
        ++log2;
    }
    Table cmap("cmap");
    cmap.u16(0).u16(1).u16(3).u16(1).u32(12);
    cmap.u16(4).u16(16 + 8 * segments).u16(0).u16(2 * segments);
    cmap.u16(2 * power).u16(log2).u16(2 * segments - 2 * power);
    for (const Glyph& g : glyphs)
        cmap.u16(g.code);
    cmap.u16(0xFFFF).u16(0);
    for (const Glyph& g : glyphs)
        cmap.u16(g.code);
    cmap.u16(0xFFFF);
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        cmap.u16(int(i + 1) - glyphs[i].code); // glyph = code + delta, modulo 65536
    cmap.u16(1);
    return cmap.zeros(2 * segments);
}

inline Table names(const QString& family) {
    QString postscript = family;
    postscript.remove(u' ');
    const QStringList texts{family, QStringLiteral("Regular"), family, family, postscript};
    const int ids[] = {1, 2, 3, 4, 6};
    Table name("name");
    name.u16(0).u16(int(texts.size())).u16(6 + 12 * int(texts.size()));
    QByteArray strings;
    for (int i = 0; i < texts.size(); ++i) {
        QByteArray utf16;
        for (QChar c : texts[i])
            utf16.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        name.u16(3).u16(1).u16(0x409).u16(ids[i]).u16(int(utf16.size())).u16(int(strings.size()));
        strings.append(utf16);
    }
    return name.raw(strings);
}

// A TrueType font of these glyphs (ordered by code), with the font's own fixed-pitch flag.
inline QByteArray truetype(const QString& family, const QList<Glyph>& glyphs, bool pitch_flag) {
    const int count = int(glyphs.size()) + 1;
    int widest = 0;
    for (const Glyph& g : glyphs)
        widest = std::max<int>(widest, g.advance);
    auto [glyf, loca] = outlines(glyphs);
    Table head("head"), hhea("hhea"), maxp("maxp"), hmtx("hmtx"), os2("OS/2"), post("post");
    head.u32(0x10000).u32(0x10000).u32(0).u32(0x5F0F3CF5).u16(0x000B).u16(1000).zeros(16);
    head.u16(0).u16(quint16(-kDescent)).u16(widest).u16(kAscent);
    head.u16(0).u16(8).u16(2).u16(1).u16(0); // style, smallest size, direction, long offsets
    hhea.u32(0x10000).u16(kAscent).u16(quint16(-kDescent)).u16(0).u16(widest);
    hhea.u16(0).u16(0).u16(widest).u16(1).u16(0).u16(0).zeros(8).u16(0).u16(count);
    maxp.u32(0x10000).u16(count).u16(4).u16(1).u16(0).u16(0).u16(2).zeros(16);
    hmtx.u16(glyphs.front().advance).u16(kMargin);
    for (const Glyph& g : glyphs)
        hmtx.u16(g.advance).u16(g.code == u' ' ? 0 : kMargin);
    os2.u16(3).u16(glyphs.front().advance).u16(400).u16(5).u16(0).zeros(20).u16(0).zeros(10);
    os2.u32(1).zeros(12).raw("QURL").u16(0x40).u16(glyphs.front().code);
    os2.u16(glyphs.back().code).u16(kAscent).u16(quint16(-kDescent)).u16(0);
    os2.u16(kAscent).u16(kDescent).u32(1).u32(0).u16(500).u16(kBoxHeight).u16(0).u16(' ');
    os2.u16(1);
    post.u32(0x30000).u32(0).u16(quint16(-100)).u16(50).u32(pitch_flag ? 1 : 0).zeros(16);

    const Table cmap = character_map(glyphs), name = names(family);

    // The table directory lists the tables in the order of their tags.
    const QList<const Table*> tables{&os2,  &cmap, &glyf, &head, &hhea,
                                     &hmtx, &loca, &maxp, &name, &post};
    const int n = int(tables.size());
    int power = 1, log2 = 0;
    while (power * 2 <= n) {
        power *= 2;
        ++log2;
    }
    Table directory("");
    directory.u32(0x10000).u16(n).u16(16 * power).u16(log2).u16(16 * (n - power));
    QByteArray body;
    qsizetype head_at = 0;
    for (const Table* t : tables) {
        const qsizetype at = 12 + 16 * n + body.size();
        if (t == &head) head_at = at;
        directory.raw(QByteArray(t->tag(), 4)).u32(checksum(t->bytes())).u32(quint32(at));
        directory.u32(quint32(t->size()));
        body.append(t->bytes()).append((4 - t->size() % 4) % 4, '\0');
    }
    QByteArray font = directory.bytes() + body;
    const quint32 adjustment = 0xB1B0AFBA - checksum(font);
    qToBigEndian(adjustment, font.data() + head_at + 8);
    return font;
}

// The fonts of a test, loaded into the program while it lives.
class Loaded {
public:
    Loaded() = default;
    ~Loaded() {
        for (int id : ids_)
            QFontDatabase::removeApplicationFont(id);
    }
    Loaded(const Loaded&) = delete;
    Loaded& operator=(const Loaded&) = delete;

    // Loads the font and answers the family it goes by (empty when it was not taken).
    QString add(const QByteArray& font) {
        const int id = QFontDatabase::addApplicationFontFromData(font);
        if (id < 0) return {};
        ids_.append(id);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.front();
    }

private:
    QList<int> ids_;
};

// Printable ASCII with the advance the function gives for each code.
inline QList<Glyph> ascii(const std::function<quint16(char16_t)>& advance) {
    QList<Glyph> glyphs;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        glyphs.append({c, advance(c)});
    return glyphs;
}

} // namespace test_fonts
