/*
 * A 64-bit digest that keeps four lanes: each 32-byte block feeds one 8-byte word into each lane.
 * add holds any tail shorter than a block in pending_, so the blocks, and the digest, come out the
 * same however the bytes are split. value mixes the total length, the four lanes and the
 * zero-padded tail without changing the state, so more bytes can be added after reading it.
 */
#include "core/ByteDigest.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace sorvanta {

namespace {

constexpr quint64 kPrime1 = 0x9e3779b185ebca87ULL;
constexpr quint64 kPrime2 = 0xc2b2ae3d27d4eb4fULL;

quint64 round(quint64 lane, quint64 word)
{
    // Adds the word times kPrime2 to the lane, rotates the sum left by 31, then multiplies by
    // kPrime1.
    return std::rotl(lane + word * kPrime2, 31) * kPrime1;
}

}  // namespace

void ByteDigest::addBlock(const char* block)
{
    for (size_t lane = 0; lane < lanes_.size(); ++lane) {
        quint64 word;
        // memcpy reads each word without any alignment need, in the machine's byte order.
        std::memcpy(&word, block + lane * 8, sizeof word);
        lanes_[lane] = round(lanes_[lane], word);
    }
}

void ByteDigest::add(QByteArrayView bytes)
{
    length_ += quint64(bytes.size());
    const char* from = bytes.data();
    const char* const end = from + bytes.size();
    // A waiting tail is topped up first. With 20 bytes pending and 50 added, 12 complete the
    // block, 32 go straight through, and 6 stay pending.
    if (pendingSize_ > 0) {
        const qsizetype taken = std::min(kBlock - pendingSize_, qsizetype(end - from));
        std::memcpy(pending_.data() + pendingSize_, from, size_t(taken));
        pendingSize_ += taken;
        from += taken;
        if (pendingSize_ < kBlock)
            return;
        addBlock(pending_.data());
        pendingSize_ = 0;
    }
    for (; end - from >= kBlock; from += kBlock)
        addBlock(from);
    std::memcpy(pending_.data(), from, size_t(end - from));
    pendingSize_ = end - from;
}

quint64 ByteDigest::value() const
{
    // The length is mixed in, so bytes that end in zeros do not match a shorter input whose tail
    // is zero-padded.
    quint64 h = length_ * kPrime1;
    for (const quint64 lane : lanes_)
        h = round(h, lane);
    std::array<char, kBlock> rest{};
    std::memcpy(rest.data(), pending_.data(), size_t(pendingSize_));
    for (qsizetype at = 0; at < kBlock; at += 8) {
        quint64 word;
        std::memcpy(&word, rest.data() + at, sizeof word);
        h = round(h, word);
    }
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    return h;
}

}  // namespace sorvanta
