#pragma once

#include "platform/OfficeLibreOffice.h"
#include "platform/WindowActivation.h"

#include <QObject>

namespace platform
{

struct UnoSettings {
    QString searchPath;     // where LibreOffice is looked for: folders separated by ":", as in PATH
    QString profilesFolder; // the instances' profile folders, kept between runs
    QString python = QStringLiteral("/usr/bin/python3"); // the system's, which has the UNO module
};

// LibreOffice driven through UNO. Each instance is a LibreOffice process of its own, with a
// profile folder of its own under profilesFolder (the first one no running instance holds), so
// that quitting it leaves the user's other documents alone; a small helper on the system's
// python3-uno, one per instance, started without a shell, reaches its members and answers on its
// standard output, read here in the event loop. Activate also brings the instance's window to
// the front through the window activator (twm and no window manager give it no keyboard).
// Where UNO cannot be had (no python3, no UNO module), files are opened as LibreOffice opens them
// ("-o"), and the reports' notice says so once.
class UnoOffice : public Office
{
public:
    UnoOffice(ProcessStarter &starter, WindowActivator &activator, UnoSettings settings);
    ~UnoOffice() override;

    std::unique_ptr<OfficeApplication> createApplication(const OfficeReports &reports) override;

    // Where UNO proved missing: the opening without it, told once.
    std::unique_ptr<OfficeApplication> fallback(const OfficeReports &reports, const QString &reason);

    WindowActivator &activator() { return m_activator; }
    const UnoSettings &settings() const { return m_settings; }
    // A pipe name no other instance uses, not even one left running by an earlier run whose
    // process id was the same (its pipe would take this instance's members).
    QString newPipeName();

    // Helpers still running for instances that were released; they end with this office.
    QObject &helpers() { return m_helpers; }

private:
    LibreOffice m_withoutUno;
    WindowActivator &m_activator;
    UnoSettings m_settings;
    bool m_unoMissing = false;
    QObject m_helpers;
};

} // namespace platform
