#include "core/TabListFile.h"

#include "core/AppError.h"
#include "core/EngineKeywords.h"
#include "core/OpenSearchDescription.h"
#include "core/SearchState.h"
#include "core/WholeFile.h"

#include <QCoreApplication>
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

// The texts the user reads about a tab list, in the user's language.
struct TabListTexts {
    Q_DECLARE_TR_FUNCTIONS(sorvanta::TabListFile)
};

}  // namespace

QList<TabEntry> readTabList(const QString& path)
{
    const QByteArray bytes = readWholeFile(path);
    const QString shownPath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (looksLikeXml(bytes)) {
        try {
            return {parseOpenSearchDescription(bytes, QUrl::fromLocalFile(path))};
        } catch (const AppError& error) {
            //: %1 is the file's path, %2 why its search engine cannot be added.
            throw AppError(TabListTexts::tr("%1: %2").arg(shownPath, error.message()));
        }
    }
    const auto settings = parseSettings(bytes);
    if (!settings) {
        //: %1 is the file's path.
        throw AppError(
            TabListTexts::tr("%1: this file is neither a list of tabs nor an OpenSearch description.").arg(shownPath));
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
    // English picks the singular itself; each text has every plural form a language needs.
    const int added = static_cast<int>(plan.added.size());
    QString text;
    if (added == 1) {
        //: The import's summary begins; n is 1.
        text = TabListTexts::tr("%n tab added", nullptr, added);
    } else {
        //: The import's summary begins.
        text = TabListTexts::tr("%n tabs added", nullptr, added);
    }
    if (plan.alreadyOnBar > 0) {
        //: The import's summary goes on.
        text += TabListTexts::tr(", %n skipped (already on the bar)", nullptr, plan.alreadyOnBar);
    }
    if (plan.noRoom > 0) {
        //: The import's summary goes on; %1 is the most tabs the bar holds.
        text += TabListTexts::tr(", %n skipped (the bar holds %1 tabs at most)", nullptr, plan.noRoom).arg(kMaxTabs);
    }
    if (plan.keywordsDropped == 1) {
        //: The import's summary goes on; n is 1.
        text += TabListTexts::tr("; %n engine kept without its keyword (used by another tab, or not one word)",
                                 nullptr, plan.keywordsDropped);
    } else if (plan.keywordsDropped > 1) {
        //: The import's summary goes on.
        text += TabListTexts::tr("; %n engines kept without their keywords (used by another tab, or not one word)",
                                 nullptr, plan.keywordsDropped);
    }
    //: The import's summary ends: %1 is all of it but the stop that ends the sentence.
    return TabListTexts::tr("%1.").arg(text);
}

}  // namespace sorvanta
