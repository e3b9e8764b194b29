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

// Entries of a row's key and bytes (a sort key), kept in blocks that never move: no entry has a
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
        // A short size (the kept bytes of a list's rows) takes one byte, a longer one five.
        const size_t sizeBytes = size < LongSize ? 1 : 1 + sizeof size;
        const size_t needed = sizeof key + sizeBytes + size;
        if (needed > m_left) {
            const size_t blockSize = std::max(BlockSize, needed);
            m_blocks.push_back(std::make_unique<char[]>(blockSize));
            m_end = m_blocks.back().get();
            m_left = blockSize;
        }
        char *kept = m_end;
        std::memcpy(kept, &key, sizeof key);
        const auto mark = static_cast<unsigned char>(cut ? CutMark : 0);
        kept[sizeof key] = static_cast<char>(mark | std::min<std::uint32_t>(size, LongSize));
        if (sizeBytes > 1)
            std::memcpy(kept + sizeof key + 1, &size, sizeof size);
        std::memcpy(kept + sizeof key + sizeBytes, bytes.data(), size);
        m_end += needed;
        m_left -= needed;
        return kept;
    }

    static qint64 keyOf(const char *entry)
    {
        qint64 key = 0;
        std::memcpy(&key, entry, sizeof key);
        return key;
    }

    static std::string_view bytesOf(const char *entry)
    {
        const std::uint32_t shortSize = headOf(entry) & ~CutMark;
        if (shortSize < LongSize)
            return {entry + sizeof(qint64) + 1, shortSize};
        std::uint32_t size = 0;
        std::memcpy(&size, entry + sizeof(qint64) + 1, sizeof size);
        return {entry + sizeof(qint64) + 1 + sizeof size, size};
    }

    // Whether bytes were left out of the entry.
    static bool isCut(const char *entry) { return (headOf(entry) & CutMark) != 0; }

private:
    static constexpr size_t BlockSize = 1 << 20;
    // The byte after the key: the mark of a cut entry, then the size or LongSize when four more
    // bytes hold it.
    static constexpr std::uint32_t CutMark = 0x80;
    static constexpr std::uint32_t LongSize = 0x7f;

    static std::uint32_t headOf(const char *entry)
    {
        return static_cast<unsigned char>(entry[sizeof(qint64)]);
    }

    std::vector<std::unique_ptr<char[]>> m_blocks;
    size_t m_left = 0;
    char *m_end = nullptr;
};

} // namespace storage
