/*
 * Reads a keyword choice out of the search field's text. The text is split into blank-separated
 * words kept as index ranges into the original string, so a keyword can be cut out with its
 * surrounding blanks. A leading keyword takes precedence. Otherwise the first "!word" naming a
 * known tab is used, and an unknown one stays part of the search.
 */
#include "core/EngineKeywords.h"

#include <algorithm>

namespace sorvanta {

namespace {

struct Word {
    qsizetype start = 0;
    qsizetype end = 0;
};

// Runs of any Unicode space separate words. Ranges are half-open [start, end).
QList<Word> wordsOf(const QString& text)
{
    QList<Word> words;
    qsizetype at = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at].isSpace())
            ++at;
        const qsizetype start = at;
        while (at < text.size() && !text[at].isSpace())
            ++at;
        if (at > start)
            words.append({start, at});
    }
    return words;
}

QStringView wordIn(const QString& text, Word word)
{
    return QStringView(text).sliced(word.start, word.end - word.start);
}

EngineChoice withTab(int tab, QString terms)
{
    terms = terms.trimmed();
    // A keyword with nothing after it gives Nothing with tab -1.
    if (terms.isEmpty())
        return {EngineChoice::Kind::Nothing, -1, {}};
    return {EngineChoice::Kind::WithTab, tab, terms};
}

}  // namespace

int tabWithKeyword(const QStringList& keywords, const QString& keyword, int except)
{
    // Tabs without a keyword hold an empty string, which never matches.
    if (keyword.isEmpty())
        return -1;
    for (int tab = 0; tab < keywords.size(); ++tab) {
        if (tab != except && keywords[tab].compare(keyword, Qt::CaseInsensitive) == 0)
            return tab;
    }
    return -1;
}

bool isValidEngineKeyword(const QString& keyword)
{
    // The empty string passes, as none_of over no characters is true.
    return std::none_of(keyword.begin(), keyword.end(), [](QChar c) { return c.isSpace() || c == u'!'; });
}

int leadingKeywordTab(const QString& text, const QStringList& keywords)
{
    const QList<Word> words = wordsOf(text);
    return words.isEmpty() ? -1 : tabWithKeyword(keywords, wordIn(text, words.first()).toString());
}

EngineChoice chooseEngine(const QString& text, const QStringList& keywords)
{
    const QList<Word> words = wordsOf(text);
    if (words.isEmpty())
        return {};
    // "w lisbon": the terms are " lisbon" from the first word's end, which withTab trims.
    if (const int tab = tabWithKeyword(keywords, wordIn(text, words.first()).toString()); tab >= 0)
        return withTab(tab, text.sliced(words.first().end));
    // Only the first "!word" naming a tab is taken; any later ones stay in the terms.
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QStringView word = wordIn(text, words[i]);
        if (!word.startsWith(u'!'))
            continue;
        const int tab = tabWithKeyword(keywords, word.sliced(1).toString());
        if (tab < 0)
            continue;  // an unknown !word is part of the search
        // The word goes with the blanks before it, or after it when it leads.
        const qsizetype from = i > 0 ? words[i - 1].end : words[i].start;
        // "lisbon !w rome": the words are [0,6), [7,9) and [10,14), so i=1 removes [6,9) and gives
        // "lisbon rome". When the "!word" leads, it is removed up to the next word's start.
        const qsizetype to = i > 0 ? words[i].end : (i + 1 < words.size() ? words[i + 1].start : words[i].end);
        return withTab(tab, QString(text).remove(from, to - from));
    }
    // No keyword found: AsTyped, with the caller searching the text unchanged.
    return {};
}

}  // namespace sorvanta
