#pragma once

#include <QByteArrayView>

#include <algorithm>

namespace sorvanta {

// The tally's one rule for telling keywords apart: log lines are one keyword
// when their bytes are equal after A-Z become a-z; no other byte is folded.
inline char foldAtoZ(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

inline bool sameKeyword(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return foldAtoZ(x) == foldAtoZ(y); });
}

}  // namespace sorvanta
