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
    const char *keep(qint64 key, const std::vector<char> &bytes, size_t maxBytes = CutMark - 1)
    {
        const bool cut = bytes.size() > maxBytes;
        const auto size = static_cast<std::uint32_t>(cut ? maxBytes : bytes.size());
        const size_t needed = sizeof key + sizeof size + size;
        if (needed > m_left) {
            const size_t blockSize = std::max(BlockSize, needed);
            m_blocks.push_back(std::make_unique<char[]>(blockSize));
            m_end = m_blocks.back().get();
            m_left = blockSize;
        }
        char *kept = m_end;
        const std::uint32_t sizeAndMark = cut ? size | CutMark : size;
        std::memcpy(kept, &key, sizeof key);
        std::memcpy(kept + sizeof key, &sizeAndMark, sizeof sizeAndMark);
        std::memcpy(kept + sizeof key + sizeof size, bytes.data(), size);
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
        return {entry + sizeof(qint64) + sizeof(std::uint32_t), sizeAndMarkOf(entry) & ~CutMark};
    }

    // Whether bytes were left out of the entry.
    static bool isCut(const char *entry) { return (sizeAndMarkOf(entry) & CutMark) != 0; }

private:
    static constexpr size_t BlockSize = 1 << 20;
    static constexpr std::uint32_t CutMark = 1u << 31;

    static std::uint32_t sizeAndMarkOf(const char *entry)
    {
        std::uint32_t size = 0;
        std::memcpy(&size, entry + sizeof(qint64), sizeof size);
        return size;
    }

    std::vector<std::unique_ptr<char[]>> m_blocks;
    size_t m_left = 0;
    char *m_end = nullptr;
};

} // namespace storage
