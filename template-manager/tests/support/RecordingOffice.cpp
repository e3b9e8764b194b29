/*
 * Implements the office double. Each application takes the next number from the office's counter,
 * and every call it receives is appended to the office's shared log, for example "2 open
 * /m/A.DOT". A member named in refusals is then refused through the reports given at creation.
 */
#include "template-manager/tests/support/RecordingOffice.h"

#include "platform/OfficeLibreOffice.h"

namespace testing_support
{

namespace
{

class RecordingApplication : public platform::OfficeApplication
{
public:
    RecordingApplication(RecordingOffice &office, const platform::OfficeReports &reports)
        : m_office(office), m_reports(reports), m_number(++office.created)
    {
    }

    // A missing file fails at once, as it does for the word processor.
    void openDocument(const QString &path) override
    {
        // The file is checked before the call is logged.
        platform::existingDocument(path);
        write(QStringLiteral("open"), QLatin1Char(' ') + path);
    }
    void setVisible(bool visible) override
    {
        write(visible ? QStringLiteral("visible") : QStringLiteral("hidden"));
    }
    void activate() override { write(QStringLiteral("activate")); }
    void closeDocuments() override { write(QStringLiteral("close")); }
    void quit() override { write(QStringLiteral("quit")); }
    void whenReached(std::function<void()> done) override
    {
        // With holding set, the test later runs the kept callbacks itself, standing in for the
        // user's answer.
        if (m_office.holding)
            m_office.held.push_back(std::move(done));
        else
            done();
    }

private:
    void write(const QString &member, const QString &argument = {})
    {
        m_office.log.append(QString::number(m_number) + QLatin1Char(' ') + member + argument);
        const auto refusal = m_office.refusals.find(member);
        // The refusal follows the log entry, so a refused call still appears in the log.
        if (refusal != m_office.refusals.end())
            m_reports.refused(refusal->second);
    }

    RecordingOffice &m_office;
    platform::OfficeReports m_reports;
    int m_number;
};

} // namespace

std::unique_ptr<platform::OfficeApplication>
RecordingOffice::createApplication(const platform::OfficeReports &reports)
{
    return std::make_unique<RecordingApplication>(*this, reports);
}

} // namespace testing_support
