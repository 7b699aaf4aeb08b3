/*
 * Moves this machine's month logs between folders as a restartable, journaled operation. Before
 * any log changes, a journal in the data directory records both folders and both folder settings.
 * Before each target changes, it also records the target's prior size and where the moved bytes
 * start. Each target is written as its prior content plus the source log, read back, and only then
 * is the source deleted. Success saves the new setting and removes the journal. A failure undoes
 * from the journal and rethrows; finishInterrupted resumes a journal left by a crash. step runs
 * the checkpoint between steps.
 */
#include "core/HistoryMove.h"

#include "core/AppError.h"
#include "core/HistoryFolder.h"
#include "core/MonthlyFiles.h"
#include "core/Settings.h"
#include "core/StatisticsMonth.h"
#include "core/WholeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace sorvanta {

namespace {

const QString kJournalName = QStringLiteral("history_move.txt");

[[noreturn]] void fail(FileStep what, const QString& path, const QString& reason)
{
    throw AppError(fileErrorMessage(what, path, reason));
}

void writeChecked(const QString& path, const QByteArray& bytes)
{
    if (const std::optional<ReplaceFailure> failure = replaceWholeFile(path, bytes))
        fail(FileStep::Write, path, failure->reason);
    // Read back: only bytes known to be there let the original go.
    if (readWholeFile(path) != bytes)
        fail(FileStep::Write, path, QCoreApplication::translate("sorvanta::FileErrors", "the copy reads back different"));
}

void removeFile(const QString& path)
{
    QFile file(path);
    if (file.exists() && !file.remove())
        fail(FileStep::Delete, path, file.errorString());
}

}  // namespace

QStringList monthLogNames(const QString& dir)
{
    QStringList names;
    for (const StatisticsMonth month : logMonths(dir))
        names.append(QFileInfo(keywordsFilePath(dir, month.stamp())).fileName());
    return names;
}

HistoryMove::HistoryMove(QString dataDir, QString settingsPath, Checkpoint checkpoint)
    : dataDir_(std::move(dataDir)), settingsPath_(std::move(settingsPath)), checkpoint_(std::move(checkpoint))
{
}

void HistoryMove::move(const QString& from, const QString& to, const QString& newFolder, const QString& oldFolder)
{
    Journal journal{from, to, newFolder, oldFolder, {}};
    step();
    // Written before any log is touched, so an interruption is found at the next start.
    writeJournal(journal);
    try {
        carryOut(journal);
    } catch (const AppError&) {
        // The original error is rethrown even when the undo also fails.
        recover(journal);
        throw;
    }
}

bool HistoryMove::finishInterrupted()
{
    const QString path = journalPath();
    if (!QFile::exists(path))
        return false;
    // SkipEmptyParts is why empty folder settings are written as "-".
    const QStringList lines = QString::fromUtf8(readWholeFile(path)).split(u'\n', Qt::SkipEmptyParts);
    if (lines.size() < 2) {
        removeFile(path);  // cut short before any log moved: replaced whole, it cannot be
        return true;
    }
    // value() gives an empty string when a folder line is missing.
    Journal journal{lines[0], lines[1], lines.value(2), lines.value(3), {}};
    // Empty folder settings are written as "-": a line of its own either way.
    for (QString* folder : {&journal.newFolder, &journal.oldFolder}) {
        if (*folder == u'-')
            folder->clear();
    }
    for (qsizetype i = 4; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(u' ');
        // Fields are target size, moved-from offset and name; lines of any other form are skipped.
        if (fields.size() == 3)
            journal.moved.append({fields[2], fields[0].toLongLong(), fields[1].toLongLong()});
    }
    try {
        // Resumes forward. Logs whose source is already gone are not listed again, and their
        // entries stay only for undo.
        carryOut(journal);
    } catch (const AppError&) {
        recover(journal);
        throw;
    }
    return true;
}

QString HistoryMove::journalPath() const
{
    return dataDir_ + u'/' + kJournalName;
}

void HistoryMove::writeJournal(const Journal& journal) const
{
    // "-" stands in for an empty setting, so every line is non-empty and keeps its place.
    const auto line = [](const QString& folder) { return (folder.isEmpty() ? QStringLiteral("-") : folder) + u'\n'; };
    QString text = journal.from + u'\n' + journal.to + u'\n' + line(journal.newFolder) + line(journal.oldFolder);
    for (const Moved& moved : journal.moved)
        text += QStringLiteral("%1 %2 %3\n").arg(moved.targetSize).arg(moved.movedFrom).arg(moved.name);
    if (const std::optional<ReplaceFailure> failure = replaceWholeFile(journalPath(), text.toUtf8()))
        fail(FileStep::Write, journalPath(), failure->reason);
}

void HistoryMove::carryOut(Journal& journal)
{
    makeFolder(journal.to);
    // Only logs still in the source folder are listed.
    for (const QString& name : monthLogNames(journal.from))
        moveLog(journal, name);
    finish(journal.newFolder);
}

void HistoryMove::moveLog(Journal& journal, const QString& name)
{
    const QString source = journal.from + u'/' + name;
    const QString target = journal.to + u'/' + name;
    auto moved = std::find_if(journal.moved.begin(), journal.moved.end(),
                              [&name](const Moved& entry) { return entry.name == name; });
    if (moved == journal.moved.end()) {
        // What the target held before goes into the journal first, so the
        // move can be finished or undone from any point on.
        const QByteArray there = readWholeFileIfThere(target);
        // A target of 10 bytes not ending in a line break gives targetSize 10 and movedFrom 12,
        // making room for a CR LF. A missing target gives targetSize -1 and movedFrom 0.
        const bool ended = there.isEmpty() || there.endsWith('\n') || there.endsWith('\r');
        journal.moved.append({name, QFile::exists(target) ? there.size() : -1, there.size() + (ended ? 0 : 2)});
        step();
        // The journal reaches disk before the target changes.
        writeJournal(journal);
        moved = journal.moved.end() - 1;
    }
    // Cutting the target back to its recorded size drops any half-written bytes from an earlier
    // attempt.
    const QByteArray before = moved->targetSize < 0 ? QByteArray() : readWholeFile(target).left(moved->targetSize);
    // The separator is added exactly when the journal reserved two bytes for it.
    const QByteArray wanted = before + (moved->movedFrom > before.size() ? QByteArray("\r\n") : QByteArray())
                              + readWholeFile(source);
    step();
    // Skips the write when a resumed move finds the target already complete.
    if (!QFile::exists(target) || readWholeFile(target) != wanted)
        writeChecked(target, wanted);
    step();
    // The source goes only after the target has been read back as correct.
    removeFile(source);
}

void HistoryMove::undo(const Journal& journal)
{
    for (const Moved& moved : journal.moved) {
        const QString source = journal.from + u'/' + moved.name;
        const QString target = journal.to + u'/' + moved.name;
        const QByteArray there = readWholeFileIfThere(target);
        step();
        // The source is rebuilt from the target's moved bytes only when it was already deleted;
        // otherwise it still holds everything.
        if (!QFile::exists(source))
            writeChecked(source, there.mid(moved.movedFrom));
        step();
        // A target that did not exist is removed; otherwise it is cut back to its prior size.
        if (moved.targetSize < 0)
            removeFile(target);
        else if (there.size() != moved.targetSize)
            writeChecked(target, there.left(moved.targetSize));
    }
    // Restores the folder setting from before the move.
    finish(journal.oldFolder);
}

void HistoryMove::finish(const QString& folderSetting)
{
    step();
    // Saved before the journal goes: a crash in between reruns the move, which finds nothing left
    // to move and calls finish again.
    saveHistoryFolder(settingsPath_, folderSetting);
    step();
    removeFile(journalPath());
}

void HistoryMove::recover(const Journal& journal)
{
    try {
        // A failing undo leaves the journal, so the next start can resume.
        undo(journal);
    } catch (const AppError&) {
        // The journal stays: the next start tries again.
    }
}

void HistoryMove::step() const
{
    // With no checkpoint set, steps do nothing.
    if (checkpoint_)
        checkpoint_();
}

}  // namespace sorvanta
