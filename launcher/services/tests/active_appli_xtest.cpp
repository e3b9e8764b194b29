/*
 * Tests Active_Appli against a real module process with a window on an Xvfb server, started from a
 * temporary installation. SetUp starts the module program and TearDown kills it. Each test first
 * waits until the activator can bring the module's window up, then puts the module's pid in a task
 * slot. The three tests check that a running module is activated and keeps its slot, that an ended
 * module returns false and clears its slot, and that an empty slot returns false without touching
 * another slot.
 */
#include "launcher/services/ActiveAppli.h"
#include "platform/WindowActivationX11.h"
#include "tests/support/fixtures/Eventually.h"
#include "tests/support/fixtures/TempInstallation.h"
#include "tests/support/fixtures/XvfbServer.h"

#include <QProcess>
#include <gtest/gtest.h>

using services::Active_Appli;

namespace
{

// Any slot index would do. EmptySlotIsNoModule needs only that it differs from slot 1, which that
// test fills.
constexpr int PurchasingSlot = 5;

// The module stand-ins are all the test needs of an installation.
tools::SampleOptions withoutPrograms()
{
    tools::SampleOptions options;
    options.withPrograms = false;
    return options;
}

} // namespace

class ActiveAppli : public testing::Test
{
protected:
    void SetUp() override
    {
        // The module runs in the environment the Xvfb server gives to programs, with the
        // installation's data folder as its working directory.
        module.setProcessEnvironment(server.programEnvironment());
        module.setWorkingDirectory(installation.data());
        module.start(installation.programs() + QStringLiteral("/torbapro/torbapro"), {});
        ASSERT_TRUE(module.waitForStarted());
    }
    void TearDown() override
    {
        // kill also runs when a test has already ended the module. waitForFinished then waits
        // until the process is gone.
        module.kill();
        module.waitForFinished();
    }

    // The module's window is up once the platform can activate it.
    bool moduleWindowShown()
    {
        // eventually retries activate until it succeeds or gives up. The ASSERT in each test stops
        // it when the window never appears.
        return testing_support::eventually([this] { return activator.activate(module.processId()); });
    }

    testing_support::XvfbServer server;
    testing_support::TempInstallation installation{withoutPrograms()};
    QProcess module;
    platform::X11WindowActivator activator;
    services::SharedState etat;
};

TEST_F(ActiveAppli, RunningModuleIsActivatedAndKeepsItsSlot)
{
    ASSERT_TRUE(moduleWindowShown());
    etat.Tab_Taches[PurchasingSlot] = module.processId();
    EXPECT_TRUE(Active_Appli(etat, activator, PurchasingSlot));
    EXPECT_EQ(etat.Tab_Taches[PurchasingSlot], module.processId());
}

TEST_F(ActiveAppli, EndedModuleClearsItsSlot)
{
    ASSERT_TRUE(moduleWindowShown());
    etat.Tab_Taches[PurchasingSlot] = module.processId();
    module.kill();
    module.waitForFinished();

    EXPECT_FALSE(Active_Appli(etat, activator, PurchasingSlot));
    EXPECT_EQ(etat.Tab_Taches[PurchasingSlot], 0);
    // The slot now holds 0, so a second call finds no module either.
    EXPECT_FALSE(Active_Appli(etat, activator, PurchasingSlot));
}

TEST_F(ActiveAppli, EmptySlotIsNoModule)
{
    ASSERT_TRUE(moduleWindowShown());
    etat.Tab_Taches[1] = module.processId();
    // Only slot 1 holds the pid. Slot 5 stays at its initial value, which the test expects to be
    // 0.
    EXPECT_FALSE(Active_Appli(etat, activator, PurchasingSlot));
    EXPECT_EQ(etat.Tab_Taches[PurchasingSlot], 0);
    EXPECT_EQ(etat.Tab_Taches[1], module.processId());
}
