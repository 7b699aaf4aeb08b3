#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <bit>
#include <concepts>
#include <cstring>

namespace sorvanta {

// The one folding rule for keywords and INI names: texts are one when they
// are equal after A-Z become a-z; no other byte or character is folded.
template <typename Char>
    requires std::same_as<Char, char> || std::same_as<Char, char16_t>
constexpr Char foldAtoZ(Char c)
{
    return c >= Char('A') && c <= Char('Z') ? Char(c - 'A' + 'a') : c;
}

// foldAtoZ on each of eight bytes at once: the tally's speed depends on it.
constexpr quint64 foldWordAtoZ(quint64 word)
{
    constexpr quint64 kEveryByte = 0x0101010101010101ULL;
    const quint64 low7 = word & (kEveryByte * 0x7f);
    const quint64 atLeastA = low7 + kEveryByte * (0x80 - 'A');
    const quint64 aboveZ = low7 + kEveryByte * (0x80 - 'Z' - 1);
    const quint64 upper = atLeastA & ~aboveZ & ~word & (kEveryByte * 0x80);
    return word | (upper >> 2);
}

// The `size` bytes at `data` (eight at most), zero-padded. Reading a whole
// word is safe up to `readable`.
inline quint64 loadWord(const char* data, qsizetype size, const char* readable)
{
    quint64 word = 0;
    if (readable - data >= 8) {
        std::memcpy(&word, data, sizeof word);
        if (size < 8) {
            if constexpr (std::endian::native == std::endian::little)
                word &= (quint64(1) << (8 * size)) - 1;
            else
                word &= ~((~quint64(0)) >> (8 * size));
        }
    } else {
        std::memcpy(&word, data, size_t(size < 8 ? size : 8));
    }
    return word;
}

// Equal hashes for texts that fold alike. Whole words are read up to `readable`.
inline quint64 foldedHash(QByteArrayView text, const char* readable)
{
    quint64 h = quint64(text.size()) * 0x9e3779b97f4a7c15ULL;
    for (qsizetype at = 0; at < text.size(); at += 8) {
        h ^= foldWordAtoZ(loadWord(text.data() + at, text.size() - at, readable));
        h = (h ^ (h >> 29)) * 0xbf58476d1ce4e5b9ULL;
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

inline quint64 foldedHash(QByteArrayView text)
{
    return foldedHash(text, text.data() + text.size());
}

// Whether `a` and `b` fold alike. Whole words are read up to `readableA` and `readableB`.
inline bool sameFolded(QByteArrayView a, const char* readableA, QByteArrayView b, const char* readableB)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype at = 0; at < a.size(); at += 8) {
        if (foldWordAtoZ(loadWord(a.data() + at, a.size() - at, readableA))
            != foldWordAtoZ(loadWord(b.data() + at, b.size() - at, readableB)))
            return false;
    }
    return true;
}

inline bool sameFolded(QByteArrayView a, QByteArrayView b)
{
    return sameFolded(a, a.data() + a.size(), b, b.data() + b.size());
}

}  // namespace sorvanta
