/*
 * Lists the *.mdb files of a folder and picks the sources to compact. A folder that does not exist
 * gives an empty result with matchingFiles 0 instead of a failure.
 */
#include "compaction/cycle/FindDatabases.h"

#include "compaction/cycle/CompactionPaths.h"
#include "compaction/cycle/ModuleDatabases.h"
#include "platform/Files.h"
#include "platform/RunTimeErrors.h"
#include "platform/TextCase.h"

namespace compaction
{

FoundDatabases findDatabases(const QString &normalisedFolder, Selection selection)
{
    FoundDatabases found;
    if (!platform::isFolder(normalisedFolder))
        return found;
    const QStringList files = platform::listFiles(normalisedFolder, QStringLiteral("*.mdb"));
    // Too many files raise an overflow failure before anything is counted.
    if (files.size() > kMaxMatchingFiles)
        throw platform::overflow(
            QStringLiteral("plus de %1 fichiers *.mdb dans %2").arg(kMaxMatchingFiles).arg(normalisedFolder));
    found.matchingFiles = int(files.size());
    for (const QString &file : files) {
        // Names spelt alike but for case, next to each other in the listing, name one source.
        if ((selection == Selection::ModuleDatabases && !isModuleDatabase(file)) ||
            (!found.names.isEmpty() && found.names.last() == platform::upperCase(file)))
            continue;
        // Names are upper-cased for the list, while each source keeps its on-disk spelling.
        found.names.append(platform::upperCase(file));
        found.sources.append(sourcePath(normalisedFolder, file));
    }
    return found;
}

} // namespace compaction
