#pragma once

#include <QtGlobal>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace storage
{

// Entries of a row's key and bytes (a sort key), kept small, in blocks that never move: no entry has a
// heap block of its own, and no copy of them all is ever made while they are added.
class KeyArena
{
public:
    // The entry, valid as long as the arena; bytes past maxBytes are left out, and the entry
    // says so.
    const char *keep(qint64 key, const std::vector<char> &bytes, size_t maxBytes = UINT32_MAX)
    {
        const bool cut = bytes.size() > maxBytes;
        const auto size = static_cast<std::uint32_t>(cut ? maxBytes : bytes.size());
        // The entry: a head byte (the cut mark, then the size or LongSize when four more bytes
        // hold it), the bytes, then the key in as few bytes as its size needs (a rowid, mostly).
        const size_t sizeBytes = size < LongSize ? 1 : 1 + sizeof size;
        char keyBytesOf[MaxKeyBytes];
        const size_t keyBytes = putKey(key, keyBytesOf);
        const size_t needed = sizeBytes + size + keyBytes;
        if (needed > m_left) {
            const size_t blockSize = std::max(BlockSize, needed);
            m_blocks.push_back(std::make_unique<char[]>(blockSize));
            m_end = m_blocks.back().get();
            m_left = blockSize;
        }
        char *kept = m_end;
        const auto mark = static_cast<unsigned char>(cut ? CutMark : 0);
        kept[0] = static_cast<char>(mark | std::min<std::uint32_t>(size, LongSize));
        if (sizeBytes > 1)
            std::memcpy(kept + 1, &size, sizeof size);
        if (size != 0) // an empty view may have no data at all
            std::memcpy(kept + sizeBytes, bytes.data(), size);
        std::memcpy(kept + sizeBytes + size, keyBytesOf, keyBytes);
        m_end += needed;
        m_left -= needed;
        return kept;
    }

    static qint64 keyOf(const char *entry)
    {
        const std::string_view bytes = bytesOf(entry);
        const auto *next = reinterpret_cast<const unsigned char *>(bytes.data() + bytes.size());
        quint64 folded = 0;
        for (int shift = 0;; shift += 7, ++next) {
            folded |= static_cast<quint64>(*next & 0x7f) << shift;
            if ((*next & 0x80) == 0)
                break;
        }
        return static_cast<qint64>(folded >> 1) ^ -static_cast<qint64>(folded & 1);
    }

    static std::string_view bytesOf(const char *entry)
    {
        const std::uint32_t shortSize = headOf(entry) & ~CutMark;
        if (shortSize < LongSize)
            return {entry + 1, shortSize};
        std::uint32_t size = 0;
        std::memcpy(&size, entry + 1, sizeof size);
        return {entry + 1 + sizeof size, size};
    }

    // Whether bytes were left out of the entry.
    static bool isCut(const char *entry) { return (headOf(entry) & CutMark) != 0; }

private:
    static constexpr size_t BlockSize = 1 << 20;
    static constexpr std::uint32_t CutMark = 0x80;
    static constexpr std::uint32_t LongSize = 0x7f;
    static constexpr size_t MaxKeyBytes = 10;

    static std::uint32_t headOf(const char *entry) { return static_cast<unsigned char>(entry[0]); }

    // The key folded so that small negative keys are small too, then seven bits a byte, the
    // high bit saying another byte follows. Gives the number of bytes.
    static size_t putKey(qint64 key, char *to)
    {
        quint64 folded = (static_cast<quint64>(key) << 1) ^ static_cast<quint64>(key >> 63);
        size_t count = 0;
        while (folded >= 0x80) {
            to[count++] = static_cast<char>((folded & 0x7f) | 0x80);
            folded >>= 7;
        }
        to[count++] = static_cast<char>(folded);
        return count;
    }

    std::vector<std::unique_ptr<char[]>> m_blocks;
    size_t m_left = 0;
    char *m_end = nullptr;
};

} // namespace storage
