/*
 * Shares keyword forgets between machines through the history folder. recordOwnForget marks a new
 * id as applied locally, then appends the record to this machine's "forgotten.txt". applyPending
 * reads every machine's records, applies to this machine's own logs those whose ids are not yet in
 * "forgotten_applied.txt", and appends each id there. Records are parsed only from whole lines, so
 * a file still arriving from a sync tool is read up to its last finished line.
 */
#include "core/ForgetRecords.h"

#include "core/AppError.h"
#include "core/AsciiFold.h"
#include "core/KeywordForget.h"
#include "core/StatisticsMonth.h"
#include "core/WholeFile.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>

#include <utility>

namespace sorvanta {

namespace {

const QString kRecordsName = QStringLiteral("forgotten.txt");
const QString kAppliedName = QStringLiteral("forgotten_applied.txt");

// Each byte goes through foldAtoZ, giving the folded form ForgetRecord holds.
QByteArray folded(QByteArrayView keyword)
{
    QByteArray bytes = keyword.toByteArray();
    for (char& c : bytes)
        c = foldAtoZ(c);
    return bytes;
}

// One line in one unbuffered write, like a search in the log.
void appendLine(const QString& path, const QByteArray& line)
{
    QFile file(path);
    // Unbuffered makes the line go out in one write call instead of through Qt's buffer.
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered))
        throw AppError(fileErrorMessage(FileStep::Open, path, file.errorString()));
    // A short write is treated as failure, as a partial line would be left.
    if (writeWhole(file, line) != line.size())
        throw AppError(fileErrorMessage(FileStep::WriteTo, path, file.errorString()));
}

}  // namespace

QByteArray newForgetId(const QString& machine)
{
    // Machine name in Latin-1, a colon, and a 64-bit number from the system generator in hex.
    return machine.toLatin1() + ':' + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
}

QByteArray forgetRecordLine(const ForgetRecord& record)
{
    return record.id + '|' + record.monthStamp.toLatin1() + '|' + record.keyword + "\r\n";
}

QList<ForgetRecord> parseForgetRecords(QByteArrayView contents)
{
    QList<ForgetRecord> records;
    const QByteArrayView whole = wholeLines(contents);
    // Lines are split on LF; a trailing CR is stripped just below.
    for (const QByteArrayView line : whole.toByteArray().split('\n')) {
        const QByteArrayView text = line.endsWith('\r') ? line.chopped(1) : line;
        const qsizetype first = text.indexOf('|');
        const qsizetype second = first < 0 ? -1 : text.indexOf('|', first + 1);
        // first <= 0 rejects an empty id. A line with one bar or none is skipped. "ab|s|x|y" gives
        // id "ab" and keyword "x|y", as only the first two bars split.
        if (first <= 0 || second < 0)
            continue;
        const QString stamp = QString::fromLatin1(text.sliced(first + 1, second - first - 1));
        // A line whose month field is no valid stamp is skipped.
        if (!parseMonthStamp(stamp))
            continue;
        records.append({text.first(first).toByteArray(), stamp, text.sliced(second + 1).toByteArray()});
    }
    return records;
}

ForgetRecords::ForgetRecords(HistoryFolder history) : history_(std::move(history)) {}

void ForgetRecords::recordOwnForget(const QString& monthStamp, const QString& keyword, const QByteArray& id)
{
    const QString own = history_.ownFolder();
    // Opening for append creates the file but not its folder.
    makeFolder(own);
    // Applied here first: a record that reaches no one is better than a
    // record applied again here, over searches made since.
    appendLine(own + u'/' + kAppliedName, id + "\r\n");
    // The keyword is taken in the local 8-bit encoding, then A-Z folded.
    appendLine(own + u'/' + kRecordsName, forgetRecordLine({id, monthStamp, folded(keyword.toLocal8Bit())}));
}

QStringList ForgetRecords::applyPending()
{
    const QString appliedPath = history_.ownFolder() + u'/' + kAppliedName;
    QSet<QByteArray> applied;
    // trimmed drops the CR and blanks; blank lines add no id.
    for (const QByteArray& id : wholeLines(readWholeFileIfThere(appliedPath)).toByteArray().split('\n')) {
        if (!id.trimmed().isEmpty())
            applied.insert(id.trimmed());
    }
    QStringList changed;
    // This machine's own folder is included, but its own records were marked applied before being
    // written and are skipped.
    for (const QString& folder : history_.machineFolders()) {
        for (const ForgetRecord& record : parseForgetRecords(readWholeFileIfThere(folder + u'/' + kRecordsName))) {
            if (applied.contains(record.id))
                continue;
            const QString log = history_.ownLog(record.monthStamp);
            // A month is listed once, and only when the log exists and bytes were actually
            // removed.
            if (QFile::exists(log) && forgetKeywordBytes(log, record.keyword) > 0 && !changed.contains(record.monthStamp))
                changed.append(record.monthStamp);
            makeFolder(history_.ownFolder());
            // The id is noted as applied even when the log was missing or nothing matched, so the
            // record is never applied later over new searches.
            appendLine(appliedPath, record.id + "\r\n");
            // Keeps a record copied into two machines' files from being applied twice in one pass.
            applied.insert(record.id);
        }
    }
    return changed;
}

}  // namespace sorvanta
