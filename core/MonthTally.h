#pragma once

#include "core/KeywordEntries.h"
#include "core/KeywordTally.h"
#include "core/ListOrder.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>
#include <vector>

namespace sorvanta {

// The month's tally kept in memory: each keyword's count and spelling, in the
// order of the statistics file and in ListOrder, brought up to date one log
// line at a time. It gives the same entries as counting the whole log again.
class MonthTally {
public:
    explicit MonthTally(const ListOrder& order);

    // Forgets everything and counts the whole log with the fast tally.
    void recount(QByteArrayView log);

    // One more line of the log.
    void add(QByteArrayView line);

    qsizetype size() const { return qsizetype(keywords_.size()); }

    // By count, then ListOrder, as the statistics file holds them. The
    // keywords point into the tally and hold until its next change.
    QList<TallyEntry> entries() const;

    // The statistics file's bytes, kept in step with every change.
    const QByteArray& statisticsFileContents() const { return file_; }

    // The keywords of the entries from `first` on, most searched first.
    KeywordEntries mostSearchedFrom(qsizetype first) const;
    // The same keywords in ListOrder.
    KeywordEntries alphabeticalFrom(qsizetype first) const;

private:
    struct Keyword {
        qint64 count = 0;
        qsizetype start = 0;  // of its spelling, in spellings_
        qsizetype size = 0;
        quint64 hash = 0;     // of the spelling with A-Z folded
    };

    QByteArrayView spelling(quint32 id) const;
    KeywordEntries::Span spanOf(quint32 id) const;
    std::optional<quint32> find(QByteArrayView line, quint64 hash) const;
    void addToSlots(quint32 id);
    std::vector<quint32> groupedByCount(const std::vector<quint32>& ids) const;
    void writeFile();
    char* writeLine(char* out, quint32 id) const;  // room for the spelling and kStatisticsLineRoom
    void moveLine(size_t from, size_t to);         // the line of byCount_[to], formerly at `from`
    void insertLine(size_t at);                    // the line of byCount_[at], new
    void respell(quint32 id, QByteArrayView line);
    std::vector<quint32>::iterator countPlace(qint64 count, QByteArrayView keyword);
    std::vector<quint32>::iterator alphabeticalPlace(QByteArrayView keyword);

    const ListOrder& order_;
    QByteArray spellings_;
    std::vector<Keyword> keywords_;
    std::vector<quint32> slots_;  // open addressing by folded hash: keyword id + 1, 0 when free
    std::vector<quint32> byCount_;
    std::vector<quint32> alphabetical_;
    QByteArray file_;                     // the statistics file's bytes
    std::vector<qsizetype> lineStarts_{0};  // where the line of byCount_[i] starts in file_; then file_'s size
};

}  // namespace sorvanta
