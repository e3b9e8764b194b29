/*
 * Prepares the sample installation and the start folders, runs the start procedure, and keeps its
 * window so the destructor can discard it.
 */
#include "template-manager/tests/support/TemplateInstallation.h"

#include <QDir>

namespace testing_support
{

TemplateInstallation::TemplateInstallation(tools::SampleOptions options)
    : m_installation([&options] {
          // Built programs are left out whatever the caller asked.
          options.withPrograms = false;
          return options;
      }())
{
    // This empty folder serves as the third start folder, the installation folder.
    QDir(m_installation.root()).mkdir(QStringLiteral("torbprod"));
    m_folders = {m_installation.data(), m_installation.programs(), m_installation.path("torbprod/")};
}

TemplateInstallation::~TemplateInstallation()
{
    if (m_window)
        m_window->discard();
}

modarin::FModarin *TemplateInstallation::start()
{
    m_window = modarin::Main(m_folders, m_office);
    return m_window.get();
}

} // namespace testing_support
