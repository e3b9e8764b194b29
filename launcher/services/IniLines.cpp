/*
 * Reads a text file whole, splits its bytes into lines and decodes each line, and also trims
 * blanks and finds a file by name in a folder. readTextLines passes the file's bytes to textLines,
 * which splits them with splitLines and decodes each line. Callers then give the decoded lines to
 * iniContent, which trims each one and stops at the first empty line. existingFile is separate: it
 * asks platform::fileMatches for the name and returns the folder's own spelling of it.
 */
#include "launcher/services/IniLines.h"

#include "platform/FileFailure.h"
#include "platform/Files.h"
#include "platform/LineEncoding.h"
#include "storage/WholeFile.h"

#include <cerrno>

namespace services
{

namespace
{

// readTextLines passes ENOENT for every empty result of readWholeFile, whatever kept the file from
// being read.
platform::Failure readFailure(const QString &path, int error)
{
    return platform::fileFailure(QStringLiteral("Impossible de lire"), path, error);
}

} // namespace

// Only U+0020 counts as a blank. For example, "  a b  " gives begin 2 and end 5, so the result is
// "a b". A text made only of blanks ends with begin equal to end, which gives an empty string.
QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.mid(begin, end - begin);
}

QStringList iniContent(const QStringList &lines)
{
    QStringList content;
    for (const QString &line : lines) {
        const QString trimmed = trimBlanks(line);
        // A line holding only blanks also trims to empty, and it ends the loop: no line after it
        // is returned, even one that is not empty.
        if (trimmed.isEmpty())
            break;
        content.append(trimmed);
    }
    return content;
}

QString existingFile(const QString &folder, const QString &name)
{
    const QString found = platform::fileMatches(folder + u'/' + name);
    return found.isEmpty() ? QString() : folder + u'/' + found;
}

QList<QByteArray> splitLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype begin = 0;
    // Take "a\r\nb\rc\n" (7 bytes). At 1, "a" is taken and the '\n' at 2 is skipped. At 4, "b" is
    // taken. At 6, "c" is taken. begin then becomes 7, so no trailing line is added. "\n\n" gives
    // two empty lines.
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const char byte = bytes.at(at);
        if (byte != '\r' && byte != '\n')
            continue;
        lines.append(bytes.mid(begin, at - begin));
        if (byte == '\r' && at + 1 < bytes.size() && bytes.at(at + 1) == '\n')
            ++at;
        begin = at + 1;
    }
    // Bytes remain here only when the text does not end with a break. Empty input gives an empty
    // list.
    if (begin < bytes.size())
        lines.append(bytes.mid(begin));
    return lines;
}

QStringList textLines(const QByteArray &bytes)
{
    QStringList lines;
    for (const QByteArray &line : splitLines(bytes))
        lines.append(platform::decodeLine(line));
    return lines;
}

QStringList readTextLines(const QString &path)
{
    const storage::FileContents bytes = storage::readWholeFile(path);
    if (!bytes)
        throw readFailure(path, ENOENT);
    return textLines(*bytes);
}

} // namespace services
