#pragma once

#include <QString>
#include <QStringList>

namespace sorvanta {

// What the keyword field's text asks for, given the tabs' keywords in bar
// order: "w lisbon" and "lisbon !w" search "lisbon" with the tab whose keyword
// is "w"; a keyword alone asks for nothing; anything else is searched as typed.
struct EngineChoice {
    enum class Kind { AsTyped, WithTab, Nothing };
    Kind kind = Kind::AsTyped;
    int tab = -1;   // WithTab: the tab the keyword names
    QString terms;  // WithTab: the text without the keyword
    bool operator==(const EngineChoice&) const = default;
};
EngineChoice chooseEngine(const QString& text, const QStringList& keywords);

// The tab whose keyword is the text's first word, -1 for none: which engine
// the field will search with while the user types.
int leadingKeywordTab(const QString& text, const QStringList& keywords);

// A keyword is one word: no blanks and no '!'. Empty means the tab has none.
bool isValidEngineKeyword(const QString& keyword);

// The tab other than `except` whose keyword equals `keyword`, case aside; -1 for none.
int tabWithKeyword(const QStringList& keywords, const QString& keyword, int except = -1);

}  // namespace sorvanta
