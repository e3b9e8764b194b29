#pragma once

#include "platform/Office.h"
#include "platform/Processes.h"

#include <QStringList>

namespace platform
{

// The word processor of this platform: LibreOffice, started without a shell as "libreoffice" or,
// when there is none, "soffice", the first found on the search path. This one only opens files
// ("-o"), handing each to the running LibreOffice: it is the opening where UNO cannot be had.
class LibreOffice : public Office
{
public:
    // searchPath: folders separated by ":", as in PATH.
    LibreOffice(ProcessStarter &starter, const QString &searchPath);

    // Fails (429) when neither program is on the search path.
    std::unique_ptr<OfficeApplication> createApplication(const OfficeReports &reports) override;

    // The program to start: fails (429) when neither program is on the search path.
    QString program() const;

private:
    ProcessStarter &m_starter;
    QString m_searchPath;
};

// The first name, in the order given, that is an executable file in a folder of the search path
// (folders in their order; empty entries are passed over); "" when there is none.
QString findOnSearchPath(const QStringList &names, const QString &searchPath);

// The file to open, its path resolved ignoring case; fails (53) when there is none.
QString existingDocument(const QString &path);

} // namespace platform
