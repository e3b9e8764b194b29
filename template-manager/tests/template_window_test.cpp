#include "template-manager/tests/support/TemplateInstallation.h"

#include "platform/OfficeLibreOffice.h"
#include "ui/Program.h"
#include "ui/tests/QtPrinters.h"

#include <QFile>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

using modarin::FModarin;
using testing_support::TemplateInstallation;

// The eleven names listed under "Tous", upper case and in this order; whole lists are compared
// against it, so order counts too.
const QStringList kEveryTemplate{"ACRSDT1.DOT",  "AVOIRS.DOT",  "BLIVRAIS.DOT", "CMDFOU01.DOT",
                                 "D12.DOT",      "FACGEN2.DOT", "FACMAG01.DOT", "FACPROF3.DOT",
                                 "RELANCE1.DOT", "RELVEH9.DOT", "VIDE.DOT"};

class TemplateWindowTest : public TemplateInstallation
{
protected:
    TemplateWindowTest()
    {
        // Every test starts from this window; the expectation records a failed start without
        // ending the constructor.
        m_shown = start();
        EXPECT_NE(m_shown, nullptr);
    }

    QStringList listed() const
    {
        QStringList names;
        // Reads the entries in the order the list shows them.
        for (int index = 0; index < m_shown->templateList().listCount(); ++index)
            names.append(m_shown->templateList().list(index));
        return names;
    }
    void chooseModule(const QString &module) { m_shown->moduleChoice().setText(module); }
    void chooseTemplate(const QString &name) { m_shown->templateList().setText(name); }
    QString opening(int instance, const QString &name) const
    {
        // The line m_office logs when an instance opens a file: the instance number, "open", then
        // the template folder joined to the name.
        return QString::number(instance) + " open " + templateFolder() + name;
    }
    QStringList openedAndShown(int instance, const QString &name) const
    {
        const QString number = QString::number(instance);
        // One opening logs three lines: the open, then the instance made visible, then activated.
        return {opening(instance, name), number + " visible", number + " activate"};
    }

    FModarin *m_shown = nullptr;
};

TEST_F(TemplateWindowTest, AtStartEveryTemplateIsListedInUpperCaseUnderTous)
{
    EXPECT_EQ(m_shown->moduleChoice().text(), "Tous");
    EXPECT_EQ(listed(), kEveryTemplate);
    EXPECT_TRUE(m_shown->nameBox().text().isEmpty());
    EXPECT_TRUE(m_shown->infoLabel().text().isEmpty());
}

TEST_F(TemplateWindowTest, TheComboOffersItsFiveModulesAndFiltersTheList)
{
    ui::ComboBox &modules = m_shown->moduleChoice();
    ASSERT_EQ(modules.listCount(), 5);
    // The combo's five entries in their fixed order, "Tous" first.
    EXPECT_EQ(
        QStringList({modules.list(0), modules.list(1), modules.list(2), modules.list(3), modules.list(4)}),
        QStringList({"Tous", "TORBCOM", "TORBAPRO", "TORBVEH", "TORBPRIX"}));

    // Each module shows only its own templates; "Tous" brings the full list back.
    chooseModule("TORBAPRO");
    EXPECT_EQ(listed(), QStringList({"CMDFOU01.DOT", "RELANCE1.DOT"}));
    chooseModule("TORBPRIX");
    EXPECT_EQ(listed(), QStringList({"D12.DOT", "FACPROF3.DOT"}));
    chooseModule("TORBCOM");
    EXPECT_EQ(listed(),
              QStringList({"ACRSDT1.DOT", "AVOIRS.DOT", "BLIVRAIS.DOT", "FACGEN2.DOT", "FACMAG01.DOT"}));
    chooseModule("Tous");
    EXPECT_EQ(listed(), kEveryTemplate);
}

TEST_F(TemplateWindowTest, AChosenTemplateKeepsItsNameAndDescriptionAcrossFilters)
{
    chooseTemplate("FACGEN2.DOT");
    EXPECT_EQ(m_shown->nameBox().text(), "FACGEN2.DOT");
    EXPECT_EQ(m_shown->infoLabel().text(), "Factures Affaires Sur-mesure (TORBCOM)");

    // RELVEH9.DOT is the only TORBVEH template, so FACGEN2.DOT leaves the list, yet its name and
    // description stay.
    chooseModule("TORBVEH");
    EXPECT_EQ(listed(), QStringList({"RELVEH9.DOT"}));
    EXPECT_EQ(m_shown->nameBox().text(), "FACGEN2.DOT");
    EXPECT_EQ(m_shown->infoLabel().text(), "Factures Affaires Sur-mesure (TORBCOM)");

    // The path is the folder label followed by the listed (upper-case) name, stored "facgen2.dot".
    m_shown->openButton().click();
    EXPECT_EQ(m_office.log, openedAndShown(1, "FACGEN2.DOT"));
}

TEST_F(TemplateWindowTest, ADoubleClickOnAnEntryOpensIt)
{
    // The underlying widget is a QListWidget, which gives the entry's rectangle to aim the mouse
    // events at.
    auto *list = static_cast<QListWidget *>(m_shown->templateList().widget());
    // Under "Tous" the list matches kEveryTemplate, so a name's index in it is its row.
    const QRect entry = list->visualItemRect(list->item(kEveryTemplate.indexOf("RELVEH9.DOT")));
    // The events of a real double-click: a click, then a press that turns into the double-click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, entry.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, entry.center());
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, entry.center());
    EXPECT_EQ(m_shown->nameBox().text(), "RELVEH9.DOT");
    EXPECT_EQ(m_shown->infoLabel().text(), "Relances véhicule (TORBVEH)");
    // The double-click both chooses the entry and opens it in instance 1.
    EXPECT_EQ(m_office.log, openedAndShown(1, "RELVEH9.DOT"));
}

TEST_F(TemplateWindowTest, TheOpenButtonWithNothingChosenOnlyMovesTheFocusToTheList)
{
    // Focus starts elsewhere, so the check below shows that the click moved it.
    m_shown->quitButton().setFocus();
    m_shown->openButton().click();
    EXPECT_EQ(m_shown->window()->focusWidget(), m_shown->templateList().widget());
    // No office instance was created when nothing was chosen.
    EXPECT_EQ(m_office.created, 0);
}

TEST_F(TemplateWindowTest, QuitClosesAndQuitsOnlyTheLatestInstance)
{
    chooseTemplate("D12.DOT");
    m_shown->openButton().click();
    chooseTemplate("VIDE.DOT");
    m_shown->openButton().click();
    // Each opening created its own instance, numbered 1 and 2.
    EXPECT_EQ(m_office.created, 2);

    m_shown->quitButton().click();
    // Only instance 2, the latest, is closed and quit; instance 1 gets no close or quit line.
    QStringList expected = openedAndShown(1, "D12.DOT") + openedAndShown(2, "VIDE.DOT");
    expected << "2 close"
             << "2 quit";
    EXPECT_EQ(m_office.log, expected);
    EXPECT_FALSE(m_shown->isLoaded());
}

TEST_F(TemplateWindowTest, QuitWithoutAnOpeningEndsSilently)
{
    m_shown->quitButton().click();
    EXPECT_FALSE(m_shown->isLoaded());
    // Without any opening, quitting touches no office instance and shows nothing.
    EXPECT_TRUE(m_office.log.isEmpty());
    EXPECT_TRUE(m_dialogs.shown().empty());
}

// A starter that must not be reached.
class NoStarter : public platform::ProcessStarter
{
public:
    qint64 start(const QString &program, const QStringList &) override
    {
        // Any call fails the test and starts nothing.
        ADD_FAILURE() << "started " << program.toStdString();
        return 0;
    }
    bool isRunning(qint64) const override { return false; }
};

// Records the programs started instead of starting them.
class RecordingStarter : public platform::ProcessStarter
{
public:
    qint64 start(const QString &program, const QStringList &arguments) override
    {
        // Records the program and its arguments as one line and returns a nonzero id; isRunning
        // reports every id as stopped.
        started.append(program + ' ' + arguments.join(' '));
        return 4242;
    }
    bool isRunning(qint64) const override { return false; }

    QStringList started;
};

// "ß" has no one capital letter: the listed name keeps it and still names the file.
TEST_F(TemplateWindowTest, ATemplateNamedWithSharpSIsListedAndOpened)
{
    // An empty file whose real name is mixed case with "ß", written in the templates folder after
    // the fixture's list was filled.
    const QString document = templateFolder() + "Lettre Straße.dot";
    QFile(document).open(QIODevice::WriteOnly);
    // An owner-executable script at office/soffice, the program the recorded command is expected
    // to name.
    const QString soffice = m_installation.path("office/soffice");
    QDir().mkpath(m_installation.path("office"));
    QFile script(soffice);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    RecordingStarter starter;
    platform::LibreOffice office(starter, m_installation.path("office"));
    // A window of its own over this office, filled from the templates folder, so that opening goes
    // through the recording starter.
    FModarin window(m_installation.programs(), office);
    window.show();
    window.setCheminDot(templateFolder());
    window.Remplir_ListeDot(0);
    window.templateList().setText("LETTRE STRAßE.DOT");
    EXPECT_EQ(window.templateList().text(), "LETTRE STRAßE.DOT");

    window.openButton().click();
    // One start only: soffice with -o and the file's real mixed-case name, so the listed
    // upper-case name led back to the stored file.
    EXPECT_EQ(starter.started, QStringList({soffice + " -o " + document}));
    EXPECT_TRUE(m_dialogs.shown().empty());
    EXPECT_TRUE(window.isLoaded());
    // The window is discarded before its stack objects, the office and the starter, go away.
    window.discard();
}

TEST_F(TemplateWindowTest, WithoutLibreOfficeTheOpeningIsToldAndTheWindowStays)
{
    NoStarter starter;
    // The office folder given here is the programs folder, and NoStarter fails the test if
    // anything is started.
    platform::LibreOffice office(starter, m_installation.programs());
    FModarin window(m_installation.programs(), office);
    window.show();
    window.setCheminDot(templateFolder());
    window.Remplir_ListeDot(0);
    window.templateList().setText("D12.DOT");
    m_dialogs.expectMessage();

    window.openButton().click();
    ASSERT_EQ(m_dialogs.shown().size(), 1u);
    // Only the start of the text is checked: runtime error 429 with "Le traitement de texte".
    EXPECT_TRUE(m_dialogs.shown()[0].text.startsWith(ui::runtimeErrorText(429, "Le traitement de texte")))
        << m_dialogs.shown()[0].text.toStdString();
    // The window stays loaded, and both the list and the name box keep the choice.
    EXPECT_TRUE(window.isLoaded());
    EXPECT_EQ(window.templateList().text(), "D12.DOT");
    EXPECT_EQ(window.nameBox().text(), "D12.DOT");
    window.discard();
}

// A template deleted after the list was filled, and a file the word processor refuses later.
TEST_F(TemplateWindowTest, AFailedOpeningIsToldAndTheWindowStaysAsItWas)
{
    // The file goes after the list was filled, so VIDE.DOT is still listed and can be chosen.
    QFile::remove(templateFolder() + "VIDE.DOT");
    chooseModule("Tous");
    chooseTemplate("VIDE.DOT");
    m_dialogs.expectMessage();
    m_shown->openButton().click();
    ASSERT_EQ(m_dialogs.shown().size(), 1u);
    // Error 53 with the full path of the missing file.
    EXPECT_EQ(m_dialogs.shown()[0].text,
              ui::runtimeErrorText(53, "Fichier introuvable : " + templateFolder() + "VIDE.DOT"));

    m_office.refusals.emplace("open", platform::Failure("refusé", 440));
    chooseTemplate("D12.DOT");
    m_dialogs.expectMessage();
    m_shown->openButton().click();
    ASSERT_EQ(m_dialogs.shown().size(), 2u);
    EXPECT_EQ(m_dialogs.shown()[1].text, ui::runtimeErrorText(440, "refusé"));
    // After both failures the window is still loaded, and the list and chosen name are unchanged.
    EXPECT_TRUE(m_shown->isLoaded());
    EXPECT_EQ(listed(), kEveryTemplate);
    EXPECT_EQ(m_shown->nameBox().text(), "D12.DOT");
}

// Quitting waits for Word to close its documents (the user answers its question), skips what Word
// refuses (an instance the user closed), and only then ends.
TEST_F(TemplateWindowTest, QuitEndsOnceWordHasClosedAndQuitWhateverItRefuses)
{
    chooseTemplate("D12.DOT");
    m_shown->openButton().click();
    // The close will be refused with 440, and holding makes the office keep the quit's
    // continuation until the test runs it.
    m_office.refusals.emplace("close", platform::Failure("disparu", 440));
    m_office.holding = true;

    m_shown->quitButton().click();
    // The first Quit leaves the window loaded while the office holds.
    EXPECT_TRUE(m_shown->isLoaded());
    m_shown->quitButton().click();
    m_shown->openButton().click();
    // The second Quit and the Open click added nothing to the log: one close and one quit, despite
    // the refused close.
    EXPECT_EQ(m_office.log, openedAndShown(1, "D12.DOT") + QStringList({"1 close", "1 quit"}));

    ASSERT_EQ(m_office.held.size(), 1u);
    // Running the held continuation ends the window, and the refused close showed no message.
    m_office.held[0]();
    EXPECT_FALSE(m_shown->isLoaded());
    EXPECT_TRUE(m_dialogs.shown().empty());
}

} // namespace
