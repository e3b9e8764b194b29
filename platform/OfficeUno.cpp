/*
 * Drives LibreOffice through a Python helper process, one per application. Each member of the
 * application becomes a JSON line written to the helper. It is queued until its answer line comes
 * back, and answers are matched to members in order. When UNO turns out to be missing, because the
 * helper cannot start or reports uno false, the link switches to the office's fallback and replays
 * every queued member through it. whenReached callbacks run whenever the queue empties. A released
 * application's link lives on until its helper ends, under the office's helpers object.
 */
#include "platform/OfficeUno.h"

#include "platform/OfficeUnoHelperScript.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QUuid>
#include <deque>
#include <vector>

namespace platform
{

namespace
{

// The number given to a refusal whose answer carries none, and to members left unanswered when the
// helper ends.
constexpr int kRefused = 440;

QString memberName(const QJsonObject &member)
{
    return member.value(QStringLiteral("member")).toString();
}

// One helper and the members it has yet to answer. It outlives its application's release until
// the helper has reached them and ended (an opening under way still shows its document).
class HelperLink : public QObject
{
public:
    // Parented to the office's helpers object, so a link still alive is deleted with the office.
    HelperLink(UnoOffice &office, const QString &program, const OfficeReports &reports)
        : QObject(&office.helpers()), m_office(office), m_program(program), m_reports(reports)
    {
        // The helper's own errors (a Python failure) go where the program's go.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        connect(&m_process, &QProcess::readyReadStandardOutput, this, [this] { readAnswers(); });
        connect(&m_process, &QProcess::finished, this, [this] { helperEnded(); });
        connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            // Only a failed start means no UNO, as when python is absent; a helper that crashes
            // reaches helperEnded through finished.
            if (error == QProcess::FailedToStart)
                withoutUno(m_process.errorString());
        });
    }

    // The program ends: its helpers end with it, their instances stay with the user.
    ~HelperLink() override
    {
        // Disconnecting first keeps the finished signal from the kill from running helperEnded,
        // and its refusals, during destruction.
        m_process.disconnect(this);
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    HelperLink(const HelperLink &) = delete;
    HelperLink &operator=(const HelperLink &) = delete;

    void call(const QJsonObject &member)
    {
        // Queued before anything else, so the answer that comes back can be paired with it in
        // order.
        m_pending.push_back(member);
        if (m_withoutUno) {
            replayPending();
            return;
        }
        // m_started limits the link to one helper for its whole life, even after that helper ends.
        if (m_process.state() == QProcess::NotRunning && !m_started)
            start();
        // One compact JSON object per line; answered pairs each answer line with the oldest queued
        // member.
        m_process.write(QJsonDocument(member).toJson(QJsonDocument::Compact) + '\n');
    }

    void whenReached(std::function<void()> done)
    {
        m_done.push_back(std::move(done));
        // With nothing queued, done runs at once.
        settle();
    }

    // The application is released: its reports go, the helper reaches what it was sent and ends.
    void release()
    {
        // From here on, refusals and notices go nowhere and no callback runs.
        m_reports = {};
        m_done.clear();
        m_released = true;
        // A helper that never started or has ended leaves nothing to wait for; otherwise closing
        // its input lets it answer what it was sent and end, and helperEnded then deletes the
        // link.
        if (m_process.state() == QProcess::NotRunning)
            deleteLater();
        else
            m_process.closeWriteChannel();
    }

private:
    void start()
    {
        m_started = true;
        const UnoSettings &settings = m_office.settings();
        // -I runs python isolated from the user's environment; the script gets the program, the
        // profiles folder and a fresh pipe name as arguments.
        m_process.start(settings.python, {QStringLiteral("-I"), QStringLiteral("-c"),
                                          QString::fromUtf8(kOfficeUnoHelperScript), m_program,
                                          settings.profilesFolder, m_office.newPipeName()});
    }

    // Answers are read as they come; a report may open a modal box whose event loop calls this
    // again: the outer call goes on reading.
    void readAnswers()
    {
        // Blocks the nested call described above, so lines are read in order by one loop.
        if (m_reading)
            return;
        m_reading = true;
        while (m_process.canReadLine()) {
            const QJsonObject answer = QJsonDocument::fromJson(m_process.readLine()).object();
            // A line with "uno" reports on the helper itself and answers no member; only false
            // leads to the fallback, with its description as the reason.
            if (answer.contains(QStringLiteral("uno"))) {
                if (!answer.value(QStringLiteral("uno")).toBool())
                    withoutUno(answer.value(QStringLiteral("description")).toString());
            } else if (!m_pending.empty()) {
                answered(answer);
            }
        }
        m_reading = false;
        // finished may have come while this loop ran and been put off by m_reading, so the end is
        // handled here.
        if (m_process.state() == QProcess::NotRunning)
            helperEnded();
    }

    void answered(const QJsonObject &answer)
    {
        const QJsonObject member = m_pending.front();
        m_pending.pop_front();
        // A "number" means the member was refused; a number that is not an integer falls back to
        // 440.
        if (answer.contains(QStringLiteral("number"))) {
            refuse(Failure(answer.value(QStringLiteral("description")).toString(),
                           answer.value(QStringLiteral("number")).toInt(kRefused)));
        } else if (memberName(member) == QLatin1String("activate")) {
            // The activate answer carries the instance's process id, which the window activator
            // brings to the front.
            m_office.activator().activate(answer.value(QStringLiteral("pid")).toInteger());
        }
        settle();
    }

    // Members the helper did not answer (it ended unexpectedly) are refused.
    void helperEnded()
    {
        if (m_reading || m_withoutUno)
            return;
        // Lines still buffered are read first so that answers sent before the exit count;
        // readAnswers then calls back here. Once UNO is known missing, nothing more is read.
        if (!m_unoKnownMissing && m_process.canReadLine()) {
            readAnswers();
            return;
        }
        // One refusal for each member left, all with the same description.
        while (!m_pending.empty()) {
            m_pending.pop_front();
            refuse(Failure(QStringLiteral("Le pilotage du traitement de texte s'est arrêté."), kRefused));
        }
        settle();
        if (m_released)
            deleteLater();
    }

    void withoutUno(const QString &reason)
    {
        if (m_withoutUno)
            return;
        // Set before fallback runs, so a throw from it still stops helperEnded from reading more.
        m_unoKnownMissing = true;
        try {
            // fallback throws 429 when LibreOffice itself is absent; then the whole queue is
            // dropped with a single refusal.
            m_withoutUno = m_office.fallback(m_reports, reason);
        } catch (const Failure &failure) {
            m_pending.clear();
            refuse(failure);
            settle();
            return;
        }
        replayPending();
    }

    void replayPending()
    {
        while (!m_pending.empty()) {
            const QJsonObject member = m_pending.front();
            m_pending.pop_front();
            try {
                // Members are reached one at a time, so a refusal of one, such as an open whose
                // file is gone (53), is reported and the rest still run.
                reachWithoutUno(member);
            } catch (const Failure &failure) {
                refuse(failure);
            }
        }
        settle();
    }

    void reachWithoutUno(const QJsonObject &member)
    {
        const QString name = memberName(member);
        // UnoApplication sends five names; the last branch takes the remaining one, quit.
        if (name == QLatin1String("open"))
            m_withoutUno->openDocument(member.value(QStringLiteral("path")).toString());
        else if (name == QLatin1String("visible"))
            m_withoutUno->setVisible(true);
        else if (name == QLatin1String("activate"))
            m_withoutUno->activate();
        else if (name == QLatin1String("close"))
            m_withoutUno->closeDocuments();
        else
            m_withoutUno->quit();
    }

    void refuse(const Failure &failure)
    {
        if (m_reports.refused)
            m_reports.refused(failure);
    }

    // Callbacks run only once nothing is queued.
    void settle()
    {
        if (!m_pending.empty())
            return;
        // The list is swapped out first, so a callback that calls whenReached adds to a fresh
        // list, not the one being run.
        std::vector<std::function<void()>> done;
        done.swap(m_done);
        for (const auto &callback : done)
            callback();
    }

    UnoOffice &m_office;
    QString m_program;
    OfficeReports m_reports;
    QProcess m_process;
    std::deque<QJsonObject> m_pending;
    std::vector<std::function<void()>> m_done;
    std::unique_ptr<OfficeApplication> m_withoutUno;
    bool m_started = false;
    bool m_reading = false;
    bool m_released = false;
    bool m_unoKnownMissing = false;
};

class UnoApplication : public OfficeApplication
{
public:
    explicit UnoApplication(HelperLink *link) : m_link(link) {}
    // The link is released, not deleted, so the helper can finish what it was sent.
    ~UnoApplication() override { m_link->release(); }
    UnoApplication(const UnoApplication &) = delete;
    UnoApplication &operator=(const UnoApplication &) = delete;

    void openDocument(const QString &path) override
    {
        // existingDocument resolves the path and throws 53 on the caller's thread before anything
        // is sent.
        m_link->call({{QStringLiteral("member"), QStringLiteral("open")},
                      {QStringLiteral("path"), existingDocument(path)}});
    }
    void setVisible(bool) override { m_link->call({{QStringLiteral("member"), QStringLiteral("visible")}}); }
    void activate() override { m_link->call({{QStringLiteral("member"), QStringLiteral("activate")}}); }
    void closeDocuments() override { m_link->call({{QStringLiteral("member"), QStringLiteral("close")}}); }
    void quit() override { m_link->call({{QStringLiteral("member"), QStringLiteral("quit")}}); }
    void whenReached(std::function<void()> done) override { m_link->whenReached(std::move(done)); }

private:
    HelperLink *m_link;
};

} // namespace

UnoOffice::UnoOffice(ProcessStarter &starter, WindowActivator &activator, UnoSettings settings)
    : m_withoutUno(starter, settings.searchPath), m_activator(activator), m_settings(std::move(settings))
{
}

UnoOffice::~UnoOffice() = default;

std::unique_ptr<OfficeApplication> UnoOffice::createApplication(const OfficeReports &reports)
{
    // Looked up first, so a missing LibreOffice throws 429 at once, with or without UNO.
    const QString program = m_withoutUno.program();
    if (m_unoMissing)
        return m_withoutUno.createApplication(reports);
    // The office's helpers object owns the link; the application holds it by a raw pointer and
    // releases it on destruction.
    return std::make_unique<UnoApplication>(new HelperLink(*this, program, reports));
}

std::unique_ptr<OfficeApplication> UnoOffice::fallback(const OfficeReports &reports, const QString &reason)
{
    // Only the first switch, for any application of this office, sends the notice.
    const bool told = m_unoMissing;
    m_unoMissing = true;
    if (!told && reports.notice)
        reports.notice(
            QStringLiteral("Le pilotage du traitement de texte (UNO) n'est pas disponible sur ce "
                           "poste : les modèles s'ouvrent, mais « Quitter » ne les fermera pas (%1).")
                .arg(reason));
    return m_withoutUno.createApplication(reports);
}

QString UnoOffice::newPipeName()
{
    // A random 128-bit UUID, so a process id reused by a later run cannot lead to the same pipe
    // name.
    return QStringLiteral("torbprod-") + QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace platform
