// The texts of a list row's cells in one block: a row of the import lists holds a dozen texts,
// which as separate strings are a dozen blocks to make, follow and free.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace qurel::rrimport {

// A fixed number of texts, each kept with whether it was a null string. The block starts with
// the count and each text's end, so that a text is found without reading those before it.
class RowTexts {
public:
    // At most kMaxCount texts are kept.
    static constexpr qsizetype kMaxCount = 0x7fff;

    RowTexts() = default;
    explicit RowTexts(const QStringList& texts);

    // Holds these texts in place of the ones held, in the same block where it has room for
    // them and no one else shares it.
    void assign(const QStringList& texts);

    qsizetype size() const;
    // Text i (0 <= i < size()), in place; a null view for a null string.
    QStringView view(qsizetype i) const;
    // Text i as a string of its own: a null string where a null one was kept.
    QString at(qsizetype i) const;
    // Replaces text i (0 <= i < size()).
    void set(qsizetype i, const QString& text);

private:
    // Where the texts start, and the end and null mark of text i.
    qsizetype texts_start() const;
    qsizetype end_of(qsizetype i) const;
    bool null_at(qsizetype i) const;
    bool wide() const;

    QString block_;
};

} // namespace qurel::rrimport
