/*
 * A compaction window that finds the Access databases of a folder and compacts them one after the
 * other. On each activation it fills the folder box from the folder table of the program folder. A
 * click on the run button normalises the folder, lists the databases, warns, asks to go on, and
 * then hands the sources to runCompaction with a WindowCaller and disk steps. WindowCaller adds to
 * StatusBoxCaller a progress text in the message label and message boxes for a failure and for the
 * outcome. m_running keeps a second click from starting a run while the first one yields to
 * events.
 */
#include "compaction/FPressolite.h"

#include "compaction/CompactionWindow.h"
#include "compaction/DatabaseFolderFromTable.h"
#include "compaction/StatusBoxCaller.h"
#include "compaction/cycle/CompactionPaths.h"
#include "compaction/cycle/CompactionRun.h"
#include "compaction/cycle/CompactionTexts.h"
#include "compaction/cycle/DiskCompactionSteps.h"
#include "compaction/cycle/FindDatabases.h"
#include "platform/Failure.h"
#include "ui/Dialogs.h"

namespace compaction
{

namespace
{

const QString kWarning =
    QStringLiteral("Cette opération ne peut être effectuée pendant l'utilisation des modules "
                   "de TORBPROD.") +
    kLineEnd +
    QStringLiteral("Il convient de faire quitter tous les utilisateurs de TORBPROD pour ce "
                   "traitement ...");
const QString kQuestion = QStringLiteral("Effectuer l'opération de compactage ?");
const QString kFoundHeading = QStringLiteral("Bases trouvées: ");

// The window's hooks: progress in the label, a box for a failure and for the outcome.
class WindowCaller : public StatusBoxCaller
{
public:
    WindowCaller(ui::TextBox &statusBox, ui::Label &message) : StatusBoxCaller(statusBox), m_message(message)
    {
    }

    void beforeDatabase(const QString &source) override
    {
        // The label shows "Traitement:" on one line and the source with " en cours..." on the
        // next.
        m_message.setText(QStringLiteral("Traitement: ") + kLineEnd + source +
                          QStringLiteral(" en cours..."));
    }
    void compactionFailed(const QString &source, const QString &description) override
    {
        // Each failure gets its own box, naming the base and then the description on a new line.
        // The run stops right after this hook.
        ui::dialogs().message(QStringLiteral("Base <") + source + QStringLiteral("> : ") + kLineEnd +
                              description);
    }
    void finished(const QString &outcome) override
    {
        // The outcome stays in the label after its box is shown.
        m_message.setText(outcome);
        ui::dialogs().message(outcome);
    }

private:
    ui::Label &m_message;
};

// For the names TORBCOM.MDB and TORBSTOC.MDB this gives the heading, then each name on its own
// line, and every line ends with kLineEnd.
QString foundList(const QStringList &names)
{
    QString list = kFoundHeading + kLineEnd;
    for (const QString &name : names)
        list += name + kLineEnd;
    return list;
}

} // namespace

FPressolite::FPressolite(const QString &programFolder)
    : ui::Form(QStringLiteral("FPressolite")), m_programFolder(programFolder)
{
    // 3795 twips is the inner height. The bottom row of button, check box and quit button ends at
    // 3675, inside it.
    designCompactionWindow(*this, 3795);
    addControls();
    // Every activation rereads the folder table, so when the table yields a folder, any folder the
    // user typed is replaced.
    onActivate = [this] { activate(); };
    runButton().onClick = [this] { execute(); };
}

void FPressolite::addControls()
{
    addFolderLabel(*this);
    addFolderBox(*this, {60, 300, 6495, 315});
    addStatusBox(*this, {120, 780, 6435, 1515}, 5);
    auto &message = add<ui::Label>({QStringLiteral("CTL_Message"), {120, 2520, 6435, 555}, {}, 4});
    message.setFontBold(true);
    message.setForeColour(ui::rgb(0, 0, 128));
    add<ui::CommandButton>({QStringLiteral("CMD_Executer"),
                            {120, 3180, 3435, 495},
                            QStringLiteral("Réparer/Compacter les bases de données"),
                            2});
    // A value of 1 selects every *.mdb file of the folder. Any other value selects the module
    // databases only.
    auto &all = add<ui::CheckBox>({QStringLiteral("CHK_TousMDB"),
                                   {3660, 3240, 1875, 435},
                                   QStringLiteral("Toutes les bases Access trouvées"),
                                   6});
    all.setBackColour(kCompactionBackColour);
    addQuitButton(*this, {5640, 3300, 915, 375}, 3);
}

void FPressolite::activate()
{
    try {
        // An empty optional leaves the box's current text as it is.
        if (const std::optional<QString> folder = databaseFolderFromTable(m_programFolder))
            folderBox().setText(*folder);
    } catch (const platform::Failure &failure) {
        // Without a readable folder table the folder box keeps its text and the user can type one.
        ui::dialogs().message(failure.description());
    }
}

void FPressolite::execute()
{
    // The run yields between databases: a second click then would start a run inside the run.
    if (m_running)
        return;
    m_running = true;
    try {
        run();
    } catch (const platform::Failure &failure) {
        // A folder that cannot be listed, or one with more files than the counters hold.
        ui::dialogs().message(failure.description());
    }
    m_running = false;
}

void FPressolite::run()
{
    folderBox().setFocus();
    // The log and the label are cleared first, so that a new run never shows lines from the
    // previous one.
    statusBox().setText(QString());
    messageLabel().setText(QString());
    // The normalised folder is written back into the box. findDatabases then reads it from there,
    // so the user sees the path that is searched.
    folderBox().setText(normaliseFolder(folderBox().text(), platform::PathSyntax::host()));
    const Selection selection =
        allDatabasesBox().value() == 1 ? Selection::AllDatabases : Selection::ModuleDatabases;
    const FoundDatabases found = findDatabases(folderBox().text(), selection);
    // matchingFiles counts every *.mdb file, including those the selection skips. If some exist
    // but none is selected, the warning and the empty list still appear, the question is skipped,
    // and an empty run reports completion.
    if (found.matchingFiles == 0) {
        messageLabel().setText(kNoDatabaseFound);
        return;
    }
    ui::dialogs().message(kWarning);
    statusBox().setText(foundList(found.names));
    // Cancel ends here and leaves the list of found bases in the status box.
    if (!found.sources.isEmpty() &&
        ui::dialogs().message(kQuestion, ui::MessageButtons::OkCancel) == ui::Answer::Cancel)
        return;
    // The found list is cleared, so the log holds only the result lines of the run.
    statusBox().setText(QString());
    WindowCaller caller(statusBox(), messageLabel());
    DiskCompactionSteps steps;
    // runCompaction returns only when the run is over, so the caller and the steps on the stack
    // outlive every hook.
    runCompaction(found.sources, caller, steps);
}

} // namespace compaction
