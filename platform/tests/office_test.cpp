/*
 * Tests the word-processor launchers without starting any program. RecordingStarter only records
 * each start, and the OfficeTest fixture gives every test a TemporaryFolder and a recorder.
 * program writes a script with or without the owner's execute bit, so search-path lookup can be
 * checked. The tests cover findOnSearchPath, LibreOffice and UnoOffice failing with 429 when no
 * program is found, opening with "-o" and the on-disk path, and UnoOffice falling back when python
 * is missing.
 */
#include "platform/Failure.h"
#include "platform/OfficeLibreOffice.h"
#include "platform/OfficeUno.h"
#include "platform/tests/support/TemporaryFolder.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

using testing_support::TemporaryFolder;

struct Start {
    QString program;
    QStringList arguments;
};

class RecordingStarter : public platform::ProcessStarter
{
public:
    qint64 start(const QString &program, const QStringList &arguments) override
    {
        starts.push_back({program, arguments});
        // Any fixed process number will do, since nothing is started.
        return 4242;
    }
    // Every recorded process counts as already ended.
    bool isRunning(qint64) const override { return false; }

    std::vector<Start> starts;
};

class OfficeTest : public ::testing::Test
{
protected:
    QString program(const QString &relative, bool executable = true)
    {
        const QString path = m_folder.write(relative, "#!/bin/sh\n");
        QFile::setPermissions(path, executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                               : QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    TemporaryFolder m_folder;
    RecordingStarter m_starter;
};

TEST_F(OfficeTest, LibreofficeIsPreferredToSofficeAndOnlyExecutableFilesCount)
{
    // The two leading empty entries are followed by premier, second and troisieme, in that order.
    // With nothing in them yet, the lookup must find nothing.
    const QString path = QStringLiteral("::%1:%2:%3")
                             .arg(m_folder.makeFolder("premier"), m_folder.makeFolder("second"),
                                  m_folder.makeFolder("troisieme"));
    const QStringList names{"libreoffice", "soffice"};
    EXPECT_EQ(platform::findOnSearchPath(names, path), QString());

    // soffice in premier is found. A folder named libreoffice in premier and a non-executable
    // libreoffice in second are both skipped, so soffice is still found. An executable libreoffice
    // in troisieme wins even though it lies later on the path, so the order of names comes before
    // the order of folders.
    const QString soffice = program("premier/soffice");
    EXPECT_EQ(platform::findOnSearchPath(names, path), soffice);
    m_folder.makeFolder("premier/libreoffice");
    program("second/libreoffice", false);
    EXPECT_EQ(platform::findOnSearchPath(names, path), soffice);
    const QString libreoffice = program("troisieme/libreoffice");
    EXPECT_EQ(platform::findOnSearchPath(names, path), libreoffice);
}

TEST_F(OfficeTest, WithoutLibreOfficeNoInstanceCanBeCreated)
{
    // The search folder holds no program.
    platform::LibreOffice office(m_starter, m_folder.path());
    try {
        office.createApplication({});
        FAIL() << "an instance was created";
    } catch (const platform::Failure &failure) {
        EXPECT_EQ(failure.number(), 429);
        EXPECT_EQ(failure.description(),
                  "Le traitement de texte n'est pas installé sur ce poste : le modèle ne "
                  "peut pas être ouvert. Demandez à votre administrateur de l'installer.");
    }
    // A failed creation starts nothing.
    EXPECT_TRUE(m_starter.starts.empty());
}

TEST_F(OfficeTest, OpeningStartsLibreOfficeOnTheFileItselfFoundIgnoringCase)
{
    const QString soffice = program("bin/soffice");
    const QString document = m_folder.write("modeles/facgen2.dot");
    platform::LibreOffice office(m_starter, m_folder.path("bin"));
    const std::unique_ptr<platform::OfficeApplication> application = office.createApplication({});

    // The document is asked for in capitals but started under its on-disk name. setVisible and
    // activate start nothing more, so exactly one start is recorded.
    application->openDocument(m_folder.path("modeles/FACGEN2.DOT"));
    application->setVisible(true);
    application->activate();
    ASSERT_EQ(m_starter.starts.size(), 1u);
    EXPECT_EQ(m_starter.starts[0].program, soffice);
    EXPECT_EQ(m_starter.starts[0].arguments, QStringList({"-o", document}));

    try {
        application->openDocument(m_folder.path("modeles/ABSENT.DOT"));
        FAIL() << "a missing file was opened";
    } catch (const platform::Failure &failure) {
        EXPECT_EQ(failure.number(), 53);
        EXPECT_TRUE(failure.description().contains("ABSENT.DOT"));
    }
    // The missing file fails with 53 before any start.
    EXPECT_EQ(m_starter.starts.size(), 1u);
}

class NoActivation : public platform::WindowActivator
{
public:
    // Activation always fails.
    bool activate(qint64) override { return false; }
};

TEST_F(OfficeTest, ThroughUnoAMissingWordProcessorOrFileFailsAtOnceAndStartsNothing)
{
    NoActivation activator;
    platform::UnoOffice withoutProgram(m_starter, activator,
                                       {.searchPath = m_folder.path(), .profilesFolder = {}});
    try {
        withoutProgram.createApplication({});
        FAIL() << "an instance was created";
    } catch (const platform::Failure &failure) {
        EXPECT_EQ(failure.number(), 429);
    }

    program("bin/soffice");
    platform::UnoOffice office(
        m_starter, activator,
        {.searchPath = m_folder.path("bin"), .profilesFolder = {}, .python = m_folder.path("absent")});
    const std::unique_ptr<platform::OfficeApplication> application = office.createApplication({});
    try {
        application->openDocument(m_folder.path("modeles/ABSENT.DOT"));
        FAIL() << "a missing file was opened";
    } catch (const platform::Failure &failure) {
        EXPECT_EQ(failure.number(), 53);
    }
    bool reached = false;
    // The callback has already run when whenReached returns, without waiting for the event loop.
    application->whenReached([&] { reached = true; });
    EXPECT_TRUE(reached);
    // Both failures come before any program is started.
    EXPECT_TRUE(m_starter.starts.empty());
}

// Without python3 (or its UNO module) the file opens as LibreOffice opens it, and the user is told
// once; Quitter's members are then skipped.
TEST_F(OfficeTest, WhereUnoCannotBeHadTheFileOpensWithoutItAndTheUserIsToldOnce)
{
    const QString soffice = program("bin/soffice");
    const QString document = m_folder.write("modeles/D12.DOT");
    NoActivation activator;
    platform::UnoOffice office(
        m_starter, activator,
        {.searchPath = m_folder.path("bin"), .profilesFolder = {}, .python = m_folder.path("absent")});
    QStringList notices;
    QStringList refusals;
    const platform::OfficeReports reports{
        .refused = [&](const platform::Failure &failure) { refusals.append(failure.description()); },
        .notice = [&](const QString &text) { notices.append(text); }};

    // Two openings from the same office object: each one adds exactly one start.
    for (int opening = 1; opening <= 2; ++opening) {
        const std::unique_ptr<platform::OfficeApplication> application = office.createApplication(reports);
        application->openDocument(document);
        application->setVisible(true);
        application->activate();
        application->closeDocuments();
        application->quit();
        bool reached = false;
        application->whenReached([&] { reached = true; });
        // qWaitFor runs the event loop, since here the callback may only come later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return reached; }));
        EXPECT_EQ(m_starter.starts.size(), size_t(opening));
    }
    EXPECT_EQ(m_starter.starts[1].program, soffice);
    EXPECT_EQ(m_starter.starts[1].arguments, QStringList({"-o", document}));
    // The notice is given only once across both openings, and nothing is refused.
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith("Le pilotage du traitement de texte (UNO) n'est pas disponible"));
    EXPECT_TRUE(refusals.isEmpty());
}

} // namespace
