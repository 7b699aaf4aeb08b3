#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace sorvanta {

// Moves this machine's logs between the data directory and its folder in a
// history folder when the history folder is set or unset, so the history is
// never split between two places. A journal in the data directory names the
// move and what each target log held before, until the move is done: a move
// cut off at any point (the program killed, a folder that takes no more) loses
// nothing and is finished, or else undone, at the next start.
class HistoryMove {
public:
    // Called before each step that changes a file; tests stop a move there.
    using Checkpoint = std::function<void()>;

    HistoryMove(QString dataDir, QString settingsPath, Checkpoint checkpoint = {});

    // Moves the logs of `from` into `to` (each copied, its bytes checked,
    // then the original removed; a log of the same month already there keeps
    // its lines first) and then writes `newFolder` as the history folder
    // setting in place of `oldFolder`. Throws AppError naming the file and the
    // system's reason, the move then undone where it can be.
    void move(const QString& from, const QString& to, const QString& newFolder, const QString& oldFolder);

    // Finishes, or else undoes, a move the journal names; false when there is
    // none. Throws AppError naming the file and the reason of the failure that
    // kept it from finishing.
    bool finishInterrupted();

private:
    struct Moved {
        QString name;
        qint64 targetSize = -1;  // the target log's size before; -1: there was none
        qint64 movedFrom = 0;    // where the moved bytes start in the target
    };
    struct Journal {
        QString from;
        QString to;
        QString newFolder;
        QString oldFolder;
        QList<Moved> moved;
    };

    QString journalPath() const;
    void writeJournal(const Journal& journal) const;
    void carryOut(Journal& journal);
    void moveLog(Journal& journal, const QString& name);
    void undo(const Journal& journal);
    void finish(const QString& folderSetting);
    void recover(const Journal& journal);
    void step() const;

    QString dataDir_;
    QString settingsPath_;
    Checkpoint checkpoint_;
};

// The names of the month logs in `dir`, "keywords_<Month>_<Year>.txt".
QStringList monthLogNames(const QString& dir);

}  // namespace sorvanta
