#pragma once

#include "core/Settings.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace sorvanta {

// The engines a file offers for import: a settings file of any copy of the
// program (its tabs), or an OpenSearch description (its one engine). Throws
// AppError naming the file when it cannot be read or is neither.
QList<TabEntry> readTabList(const QString& path);

// Which of the offered engines join the bar: those whose address is not on it
// yet, in their order, while the bar has room.
// An engine keeps its keyword unless another tab has it already.
struct ImportPlan {
    QList<TabEntry> added;
    int alreadyOnBar = 0;
    int noRoom = 0;
    int keywordsDropped = 0;
};
ImportPlan planImport(const QStringList& addressesOnBar, const QList<TabEntry>& offered,
                      const QStringList& keywordsOnBar = {});

// "2 tabs added, 1 skipped (already on the bar)."
QString importSummary(const ImportPlan& plan);

}  // namespace sorvanta
