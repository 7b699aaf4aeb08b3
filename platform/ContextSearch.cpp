#include "platform/ContextSearch.h"

namespace sorvanta {

namespace {
constexpr int ShownCharacters = 30;
}

QString contextSearchKeywords(const QString& selectedText)
{
    return selectedText.simplified();
}

QString contextSearchCaption(const QString& selectedText, const QString& engine)
{
    QString shown = contextSearchKeywords(selectedText).left(ShownCharacters);
    // Never half of a surrogate pair.
    if (!shown.isEmpty() && shown.back().isHighSurrogate())
        shown.chop(1);
    QString caption = QStringLiteral("Search \"%1\" with %2").arg(shown, engine);
    return caption.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString addSearchEngineCaption(const PageSearchEngine& engine)
{
    const QString title = engine.title.isEmpty() ? engine.descriptionAddress.host() : engine.title;
    QString caption = QStringLiteral("Add \"%1\" as a Search Engine\u2026").arg(title);
    return caption.replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace sorvanta
