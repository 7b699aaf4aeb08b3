#pragma once

#include "core/StatisticsMonth.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace sorvanta {

// A history folder that sync tools keep in step between machines: each
// machine writes only in its own folder, <history folder>/<machine>/, and
// every machine reads all of them.
class HistoryFolder {
public:
    HistoryFolder(QString root, QString machine);

    const QString& root() const { return root_; }
    const QString& machine() const { return machine_; }

    // <root>/<machine>: the one folder this machine writes in.
    QString ownFolder() const;
    // The month's log in this machine's folder.
    QString ownLog(const QString& monthStamp) const;

    // The month's log of every machine folder that holds one, this machine's
    // included, sorted by path. Anything else a sync tool leaves is passed
    // over: transfers in progress, conflict copies, hidden folders.
    QStringList monthLogs(const QString& monthStamp) const;

    // Every month some machine folder has a log of, newest first.
    QList<StatisticsMonth> months() const;

    // The machine folders, this machine's included, as full paths.
    QStringList machineFolders() const;

private:
    QString root_;
    QString machine_;
};

// The months of the logs in `dir`, in no particular order.
QList<StatisticsMonth> logMonths(const QString& dir);

// The log's bytes up to its last line whose end has arrived: a sync tool may
// hand over a file whose last line is still on its way. A final CR counts as
// not arrived yet, as its LF may follow.
QByteArrayView wholeLines(QByteArrayView log);

}  // namespace sorvanta
