/*
 * Checks launchModule against a sample installation whose process starter, window activator and
 * window list are the recording doubles of MenuDoubles. The fixture points Rep_Donnees and
 * Rep_Appli at the installation's data and programs folders and makes the data folder current.
 * CurrentDirectoryGuard, built first and destroyed last, puts the test process back in its former
 * directory. Each test queues process ids on the starter or names the ids that have a window on
 * the activator, clicks a module button by name through the module table, then checks the recorded
 * starts, the Tab_Taches slot and the current directory.
 */
#include "launcher/menu/Menuprod.h"
#include "launcher/menu/ModuleLauncher.h"
#include "launcher/menu/tests/support/MenuDoubles.h"
#include "platform/Files.h"
#include "tests/support/fixtures/TempInstallation.h"
#include "ui/tests/support/ScriptedDialogs.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace menu;
using testing_support::CurrentDirectoryGuard;
using testing_support::MenuDoubles;
using testing_support::TempInstallation;

namespace
{

// Options for a sample installation with withPrograms turned off, passed to TempInstallation by
// the fixture.
tools::SampleOptions withoutPrograms()
{
    tools::SampleOptions options;
    options.withPrograms = false;
    return options;
}

// The module launchers with the folders of a sample installation, processes and windows replaced.
class ModuleLaunch : public ::testing::Test
{
protected:
    // Members are built in declaration order, so installation exists before doubles reads its
    // programs folder.
    ModuleLaunch() : installation(withoutPrograms()), doubles(installation.programs())
    {
        // Both folders end with '/' because paths are built by plain concatenation:
        // ButtonsCallTheirLaunchers expects Rep_Appli + module.program as the started file.
        state().Rep_Donnees = installation.data() + QLatin1Char('/');
        state().Rep_Appli = installation.programs() + QLatin1Char('/');
        platform::setCurrentDirectory(installation.data());
    }

    services::SharedState &state() { return doubles.state; }
    // moduleRow throws std::invalid_argument for a button name that is not in the module table.
    const ModuleRow &row(const char *button) { return testing_support::moduleRow(button); }
    void click(const char *button) { launchModule(doubles.context, row(button)); }

    CurrentDirectoryGuard directory;
    TempInstallation installation;
    testing_support::ScriptedDialogs dialogs;
    MenuDoubles doubles;
};

TEST_F(ModuleLaunch, FirstClickStartsTheProgramInItsFolderAndRecordsIt)
{
    doubles.starter.answer(4321);
    click("Cmd_Apro");
    ASSERT_EQ(doubles.starter.starts().size(), 1u);
    const auto &start = doubles.starter.starts().front();
    EXPECT_EQ(start.program, installation.programs() + QStringLiteral("/torbapro/torbapro.exe"));
    EXPECT_TRUE(start.arguments.isEmpty());
    EXPECT_EQ(start.directory, installation.data() + QStringLiteral("/torbapro"));
    EXPECT_EQ(platform::currentDirectory(), installation.data() + QStringLiteral("/torbapro"));
    EXPECT_EQ(state().Tab_Taches[5], 4321);
    // The slot's old id 0 was asked first, then the new program.
    EXPECT_EQ(doubles.activator.asked, (std::vector<qint64>{0, 4321}));
}

// Slot 1 already holds 777 and the activator reports a window for 777, so the module is brought
// forward instead of being started again.
TEST_F(ModuleLaunch, RunningModuleComesForwardAndNothingStarts)
{
    state().Tab_Taches[1] = 777;
    doubles.activator.withWindow = {777};
    click("Cmd_Stoc");
    EXPECT_TRUE(doubles.starter.starts().empty());
    EXPECT_EQ(state().Tab_Taches[1], 777);
    EXPECT_EQ(platform::currentDirectory(), installation.data()) << "the directory stays";
}

TEST_F(ModuleLaunch, EndedModuleIsStartedAgain)
{
    // Because 777 is not in withWindow, activation fails and a fresh start replaces the id with
    // 888.
    state().Tab_Taches[10] = 777; // ended: no window answers
    doubles.starter.answer(888);
    click("CMD_Veh");
    EXPECT_EQ(doubles.starter.starts().size(), 1u);
    EXPECT_EQ(state().Tab_Taches[10], 888);
}

TEST_F(ModuleLaunch, OneTaskIdIsNeverInTwoSlots)
{
    // Both starts get the same id. Once Cmd_Tmps records 500 in slot 6, the earlier copy in slot 3
    // must read 0.
    doubles.starter.answer(500);
    doubles.starter.answer(500);
    click("Cmd_Plan");
    click("Cmd_Tmps");
    EXPECT_EQ(state().Tab_Taches[3], 0);
    EXPECT_EQ(state().Tab_Taches[6], 500);
}

TEST_F(ModuleLaunch, MissingModuleFolderLeavesTheDirectory)
{
    // Removing the module's data folder. The directory is moved to torbcom first, so the test can
    // show it is not changed.
    ASSERT_TRUE(QDir(installation.data() + QStringLiteral("/Lupardo")).removeRecursively());
    platform::setCurrentDirectory(installation.data() + QStringLiteral("/torbcom"));
    dialogs.expectMessage(ui::Answer::Ok, QStringLiteral("Programme ") + installation.programs() +
                                              QStringLiteral("/Lupardo/Lupardo.exe introuvable"));
    click("Cmd_Nomenc");
    EXPECT_TRUE(doubles.starter.starts().empty());
    EXPECT_EQ(state().Tab_Taches[12], 0);
    EXPECT_EQ(platform::currentDirectory(), installation.data() + QStringLiteral("/torbcom"));
}

TEST_F(ModuleLaunch, MissingProgramLeavesTheDirectoryInTheModuleFolder)
{
    // refuse makes the double throw platform::Failure, as a missing file would. The module folder
    // still exists, so the move into it has already happened.
    doubles.starter.refuse(installation.programs() + QStringLiteral("/sarvelt/sarvelt.exe"));
    dialogs.expectMessage(ui::Answer::Ok, QStringLiteral("Programme ") + installation.programs() +
                                              QStringLiteral("/sarvelt/sarvelt.exe introuvable"));
    click("Cmd_Sarvelt");
    EXPECT_EQ(state().Tab_Taches[11], 0);
    EXPECT_EQ(platform::currentDirectory(), installation.data() + QStringLiteral("/sarvelt"));
}

TEST_F(ModuleLaunch, ButtonsCallTheirLaunchers)
{
    Menuprod menuprod(doubles.context);
    // Each start is answered with 1000 + slot, so the value found in a slot shows which button
    // filled it. For example, Cmd_Apro fills slot 5 with 1005.
    for (const ModuleRow &module : moduleTable()) {
        doubles.starter.answer(1000 + module.slot);
        menuprod.form().button(module.button).click();
        EXPECT_EQ(state().Tab_Taches[module.slot], 1000 + module.slot) << module.button.toStdString();
        EXPECT_EQ(doubles.starter.starts().back().program, state().Rep_Appli + module.program);
    }
    // These are the slots that no module row uses, out of the 21 in Tab_Taches; every one of them
    // must stay 0.
    for (int unused : {0, 7, 8, 9, 13, 14, 15, 16, 17, 18, 19, 20})
        EXPECT_EQ(state().Tab_Taches[unused], 0) << unused;
}

} // namespace
