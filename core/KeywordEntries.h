#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace sorvanta {

// The texts of the statistics list, in the list's order. Copies share the
// bytes, and a text is made only when asked for, so handing a list thousands
// of keywords costs one table of positions.
class KeywordEntries {
public:
    struct Span {
        qsizetype start = 0;
        qsizetype size = 0;
    };

    KeywordEntries() = default;
    // Entry i is bytes[rows[i].start, rows[i].start + rows[i].size).
    KeywordEntries(QByteArray bytes, QList<Span> rows);

    qsizetype size() const { return rows_.size(); }
    QByteArrayView bytes(qsizetype row) const;
    QString text(qsizetype row) const;

private:
    QByteArray bytes_;
    QList<Span> rows_;
};

}  // namespace sorvanta
