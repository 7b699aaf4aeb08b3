#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <array>

namespace sorvanta {

// A 64-bit digest of bytes fed in pieces: the same bytes give the same value
// however they are split. Four independent lanes keep it near memory speed.
class ByteDigest {
public:
    void add(QByteArrayView bytes);
    quint64 value() const;

private:
    static constexpr qsizetype kBlock = 32;

    void addBlock(const char* block);

    std::array<quint64, 4> lanes_{0x9e3779b97f4a7c15ULL, 0xc2b2ae3d27d4eb4fULL, 0x165667b19e3779f9ULL,
                                  0x85ebca77c2b2ae63ULL};
    std::array<char, kBlock> pending_{};
    qsizetype pendingSize_ = 0;
    quint64 length_ = 0;
};

}  // namespace sorvanta
