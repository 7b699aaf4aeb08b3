#include "platform/ContextSearch.h"

#include <QCoreApplication>

namespace sorvanta {

namespace {

constexpr int ShownCharacters = 30;

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(sorvanta::ContextSearch)
};

}  // namespace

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
    //: An entry of the page's menu: %1 is the selected text, %2 the caption of the engine's tab.
    QString caption = Texts::tr("Search \"%1\" with %2").arg(shown, engine);
    return caption.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString addSearchEngineCaption(const PageSearchEngine& engine)
{
    const QString title = engine.title.isEmpty() ? engine.descriptionAddress.host() : engine.title;
    //: An entry of a menu: %1 is the name the page gives its search engine.
    QString caption = Texts::tr("Add \"%1\" as a Search Engine…").arg(title);
    return caption.replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace sorvanta
