#pragma once

#include "core/HistoryFolder.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace sorvanta {

// A keyword forgotten on some machine: the month, the keyword with A-Z folded
// (as the log's bytes) and an id no other forget shares.
struct ForgetRecord {
    QByteArray id;
    QString monthStamp;
    QByteArray keyword;
    bool operator==(const ForgetRecord&) const = default;
};

// An id for a forget made on `machine` that no other forget shares.
QByteArray newForgetId(const QString& machine);

// "id|month|keyword" and CR LF: the keyword last, as it may hold a "|".
QByteArray forgetRecordLine(const ForgetRecord& record);
// The records of a file's whole lines; a line still on its way or of another
// form is passed over.
QList<ForgetRecord> parseForgetRecords(QByteArrayView contents);

// Forgetting across machines. Each machine appends its forgets to
// "forgotten.txt" in its own folder and notes in "forgotten_applied.txt" the
// ids it has applied to its own logs, so every file keeps one writer and a
// record is applied once: a search made after it arrives stays.
class ForgetRecords {
public:
    explicit ForgetRecords(HistoryFolder history);

    // This machine has just forgotten `keyword` in its own log of the month:
    // notes the record as applied here and hands it to the other machines.
    // Throws AppError naming the file and the reason.
    void recordOwnForget(const QString& monthStamp, const QString& keyword, const QByteArray& id);

    // Applies every machine's records that this machine has not applied yet
    // to its own logs; returns the stamps of the months whose logs changed.
    // Throws AppError naming the file and the reason.
    QStringList applyPending();

private:
    HistoryFolder history_;
};

}  // namespace sorvanta
