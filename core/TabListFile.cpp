#include "core/TabListFile.h"

#include "core/AppError.h"
#include "core/EngineKeywords.h"
#include "core/OpenSearchDescription.h"
#include "core/SearchState.h"
#include "core/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace sorvanta {

namespace {

bool looksLikeXml(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    const QByteArrayView text = bytes.trimmed();
    return text.startsWith('<');
}

QString counted(int n, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1StringView(n == 1 ? one : many));
}

}  // namespace

QList<TabEntry> readTabList(const QString& path)
{
    const QByteArray bytes = readWholeFile(path);
    const QString shownPath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (looksLikeXml(bytes)) {
        try {
            return {parseOpenSearchDescription(bytes, QUrl::fromLocalFile(path))};
        } catch (const AppError& error) {
            throw AppError(shownPath + QStringLiteral(": ") + error.message());
        }
    }
    const auto settings = parseSettings(bytes);
    if (!settings) {
        throw AppError(shownPath
                       + QStringLiteral(": this file is neither a list of tabs nor an OpenSearch description."));
    }
    return settings->tabs;
}

ImportPlan planImport(const QStringList& addressesOnBar, const QList<TabEntry>& offered,
                      const QStringList& keywordsOnBar)
{
    ImportPlan plan;
    QStringList known = addressesOnBar;
    QStringList keywords = keywordsOnBar;
    for (TabEntry tab : offered) {
        if (known.contains(tab.address)) {
            ++plan.alreadyOnBar;
        } else if (known.size() >= kMaxTabs) {
            ++plan.noRoom;
        } else {
            if (!isValidEngineKeyword(tab.keyword) || tabWithKeyword(keywords, tab.keyword) >= 0) {
                tab.keyword.clear();
                ++plan.keywordsDropped;
            }
            plan.added.append(tab);
            known.append(tab.address);
            keywords.append(tab.keyword);
        }
    }
    return plan;
}

QString importSummary(const ImportPlan& plan)
{
    QString text = counted(static_cast<int>(plan.added.size()), "tab added", "tabs added");
    if (plan.alreadyOnBar > 0)
        text += QStringLiteral(", %1 skipped (already on the bar)").arg(plan.alreadyOnBar);
    if (plan.noRoom > 0)
        text += QStringLiteral(", %1 skipped (the bar holds %2 tabs at most)").arg(plan.noRoom).arg(kMaxTabs);
    if (plan.keywordsDropped > 0)
        text += QStringLiteral("; %1 kept without %2 (used by another tab, or not one word)")
                    .arg(counted(plan.keywordsDropped, "engine", "engines"),
                         plan.keywordsDropped == 1 ? QStringLiteral("its keyword") : QStringLiteral("their keywords"));
    return text + u'.';
}

}  // namespace sorvanta
