// Global definitions that the symbol check must list (each is code of ours outside the qurel
// namespaces, most with a name that starts like Qt's), beside what Qt's templates and macros
// rightly place at global scope, which it must pass. A library of its own, never linked.
#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QtNumeric>
#include <QString>
#include <utility>

namespace qurel::planted {
struct Key {
    int v = 0;
};
enum class Kind {
    One,
    Two
};
} // namespace qurel::planted

// Planted: a plain routine, a class, a template, a Qt-style class name Qt does not have, a
// variable, an overload of Qt's qHash, an operator, a swap() and a literal for our type.
inline int qux_helper(int v) { return v + 1; }
struct qurel_helper {
    static int twice(int v) { return 2 * v; }
};
template <class T> T qux_identity(T v) { return v; }
struct QPlantedHelper {
    static int thrice(int v) { return 3 * v; }
};
inline int qux_counter = 0;
inline size_t qHash(const qurel::planted::Key& k, size_t seed = 0) { return size_t(k.v) ^ seed; }
inline bool operator==(const qurel::planted::Key& a, int b) { return a.v == b; }
inline void swap(qurel::planted::Key& a, qurel::planted::Key& b) { std::swap(a.v, b.v); }
inline qurel::planted::Key operator""_key(unsigned long long v) { return {int(v)}; }
// Planted too, in Qt's shapes: a routine whose name Qt's headers spell (as QDebug's member
// quote()), and an operator template of ours instantiated for our type.
inline int quote(int v) { return v + 4; }
// ... and an overload of a routine Qt declares with one parameter of other types (qRound), and
// a variable whose name Qt's headers spell (as a parameter's), where Qt declares no variable.
inline int qRound(int v) { return v; }
inline int quality = 5;
template <class T> qurel::planted::Key operator+(const T& a, const qurel::planted::Key& b) {
    return {int(a) + b.v};
}

// Fine: Qt's macro at global scope, with the full name.
Q_DECLARE_METATYPE(qurel::planted::Key)

namespace qurel::planted {

// Takes every routine's address, so that each is emitted in this object.
int (*used_helper)(int) = &qux_helper;
int (*used_twice)(int) = &qurel_helper::twice;
int (*used_identity)(int) = &qux_identity<int>;
int (*used_thrice)(int) = &QPlantedHelper::thrice;
int* used_counter = &qux_counter;
size_t (*used_hash)(const Key&, size_t) = &::qHash;
bool (*used_equal)(const Key&, int) = &::operator==;
void (*used_swap)(Key&, Key&) = &::swap;
Key (*used_literal)(unsigned long long) = &::operator""_key;
int (*used_quote)(int) = &::quote;
int (*used_round)(int) = &::qRound;
int* used_quality = &::quality;
Key (*used_plus)(const int&, const Key&) = &::operator+<int>;

// Fine: Qt's templates and inline members instantiated for our type, an inline routine of Qt's
// at global scope (emitted in every object by an unoptimised build), its stream operator
// template for an enum of ours, and Qt's own literal.
size_t (*used_qt_inline)(const char*) = &::qstrlen;
QDataStream& (*used_stream)(QDataStream&, const Kind&) = &::operator<< <Kind>;
int meta_type_id() { return qMetaTypeId<Key>(); }
QString (*used_qt_literal)(const char16_t*, size_t) = &::operator""_qs;
qsizetype keys(const QList<Key>& list) {
    QList<Key> copy = list;
    copy.append(Key{});
    return copy.size();
}

} // namespace qurel::planted
