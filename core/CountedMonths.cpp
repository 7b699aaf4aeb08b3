/*
 * Remembers, per month stamp, a signature of the logs that month's statistics were counted from.
 * The constructor loads the map from "history_counted.txt" in the data directory. signatureOf
 * digests each log's path, size and modification time. unchanged compares that digest with the
 * stored one. note records a newly counted month, and save rewrites the whole file from the map.
 * forget deletes the file.
 */
#include "core/CountedMonths.h"

#include "core/AppError.h"
#include "core/ByteDigest.h"
#include "core/WholeFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace sorvanta {

CountedMonths::CountedMonths(const QString& dataDir) : path_(dataDir + QStringLiteral("/history_counted.txt"))
{
    if (!QFile::exists(path_))
        return;
    // A file that cannot be read only costs counting every month again.
    QByteArray contents;
    try {
        contents = readWholeFile(path_);
    } catch (const AppError&) {
        return;
    }
    // Each line must be a stamp and a hex signature separated by one space. trimmed drops the CR
    // that save writes. An empty line, a line with other fields, or a bad hex number is skipped. A
    // stamp given twice keeps its last value, as insert replaces.
    for (const QByteArray& line : contents.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        bool ok = false;
        const quint64 signature = fields.size() == 2 ? fields[1].toULongLong(&ok, 16) : 0;
        if (ok)
            counted_.insert(QString::fromLatin1(fields[0]), signature);
    }
}

quint64 CountedMonths::signatureOf(const QStringList& logs)
{
    ByteDigest digest;
    for (const QString& log : logs) {
        const QFileInfo info(log);
        // Both size and time go in, so a log rewritten to the same size still changes the
        // signature.
        digest.add(log.toUtf8() + '\n' + QByteArray::number(info.size()) + ' '
                   + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '\n');
    }
    return digest.value();
}

bool CountedMonths::unchanged(const QString& monthStamp, quint64 signature) const
{
    const auto found = counted_.constFind(monthStamp);
    // A month never noted is reported as changed, so it gets counted.
    return found != counted_.constEnd() && *found == signature;
}

void CountedMonths::note(const QString& monthStamp, quint64 signature)
{
    counted_.insert(monthStamp, signature);
}

void CountedMonths::save() const
{
    QByteArray contents;
    for (auto month = counted_.constBegin(); month != counted_.constEnd(); ++month)
        contents += month.key().toLatin1() + ' ' + QByteArray::number(month.value(), 16) + "\r\n";
    // Lost in a crash, it only costs counting again.
    if (const std::optional<ReplaceFailure> failure = replaceWholeFileUnsynced(path_, contents))
        throw AppError(fileErrorMessage(FileStep::Write, path_, failure->reason));
}

void CountedMonths::forget() const
{
    QFile file(path_);
    if (file.exists() && !file.remove())
        throw AppError(fileErrorMessage(FileStep::Delete, path_, file.errorString()));
}

}  // namespace sorvanta
