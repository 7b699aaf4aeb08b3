#pragma once

#include "core/KeywordEntries.h"

#include <QStringList>

namespace sorvanta::test {

// Every entry's text, in the list's order.
inline QStringList textsOf(const KeywordEntries& entries)
{
    QStringList texts;
    for (qsizetype row = 0; row < entries.size(); ++row)
        texts.append(entries.text(row));
    return texts;
}

}  // namespace sorvanta::test
