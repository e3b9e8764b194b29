/*
 * Drives the settings window that lists the product folders. The constructor wires the form's
 * events to handlers, most of them wrapped in reported, so a failure shows as a message and the
 * window goes on. Form_Load rebuilds the data sources, opens dbpath.mdb for the grid and RS_PATH
 * from the shared DB_Path, checks the products, and opens BDLOC.mdb for the server history.
 * Form_Unload drops all of these. Moving to a row fills the folder, file and drive boxes. The
 * status and network boxes are checked when left and before a save, and CMD_MajPath writes the
 * products' folders and the history together.
 */
#include "launcher/settings/FPARSYS.h"

#include "launcher/settings/DataPathChecks.h"
#include "launcher/settings/DataPathProgram.h"
#include "launcher/settings/MemoPathHistory.h"
#include "launcher/settings/ServerFolder.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/RunTimeErrors.h"
#include "platform/TextCase.h"
#include "storage/ErrorNumbers.h"
#include "storage/FieldNames.h"
#include "storage/FolderTable.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace settings
{

namespace
{

// Key codes compared with those the form passes: Enter moves on, F10 saves.
constexpr int enterKey = 13;
constexpr int f10Key = 121;

const QString pathField = QStringLiteral("TPATH_PATH");
const QString statusField = QStringLiteral("TPATH_STATUS");
const QString networkField = QStringLiteral("TPATH_RESEAU");
// BDLOC.MDB as the apply reaches it beside DBPATH.MDB.
const QString historySchema = QStringLiteral("historique");
const QString databaseNameField = QStringLiteral("TPATH_NOMMDB");
// Grid rows follow TPATH_NUM order; CMD_MajPath relies on this when it reads grid rows as record
// positions.
const QString pathsRecordSource = QStringLiteral("SELECT * FROM TPATH ORDER BY TPATH_NUM");

storage::Database &opened(std::optional<storage::Database> &database)
{
    // An unopened database fails with objectNotSet, like an unset object reference.
    if (!database)
        throw platform::objectNotSet();
    return *database;
}

// A field read as text: Null is refused, as a text property refuses it.
QString textOf(const QVariant &value)
{
    // An invalid QVariant stands for Null.
    if (!value.isValid())
        throw platform::invalidUseOfNull();
    return value.toString();
}

// Runs a step without a trap of its own: its failure is shown (as the message makes it from its
// description), the launcher goes on.
void reported(
    const std::function<void()> &step, const std::function<QString(const QString &)> &message =
                                           [](const QString &description) { return description; })
{
    // Only platform::Failure is caught and shown; any other exception passes on to the caller.
    try {
        step();
    } catch (const platform::Failure &failure) {
        ui::dialogs().message(message(failure.description()));
    }
}

void ignoringFailure(const std::function<void()> &step)
{
    try {
        step();
    } catch (const platform::Failure &) {
        // The row change follows what it can: a missing folder, a Null field.
    }
}

} // namespace

FPARSYS::FPARSYS(const SettingsContext &context) : m_context(context)
{
    DataPathForm &f = m_form;
    // Form events are not wrapped. CmdUpdate_Click wraps each of its own steps, so a failed step
    // does not stop the next.
    f.onLoad = [this] { Form_Load(); };
    f.onActivate = [this] { Form_Activate(); };
    f.onUnload = [this](bool &) { Form_Unload(); };
    f.onKeyDown = [this](int &keyCode, int) { Form_KeyDown(keyCode); };
    f.DEV_APPLI().onChange = [this] { reported([this] { DEV_APPLI_Change(); }); };
    f.Dir_APPLI().onChange = [this] { reported([this] { Dir_APPLI_Change(); }); };
    f.LSF_APPLI().onClick = [this] { reported([this] { LSF_APPLI_Click(); }); };
    f.Cmd_efface().onClick = [this] { reported([this] { Cmd_efface_Click(); }); };
    f.CTX_Status().onChange = [this] { reported([this] { CTX_Status_Change(); }); };
    f.CTX_Status().onKeyDown = [this](int &keyCode, int) { reported([&] { CTX_Status_KeyDown(keyCode); }); };
    f.CTX_Status().onLostFocus = [this] { reported([this] { CTX_Status_LostFocus(); }); };
    f.CTX_RESEAU().onLostFocus = [this] { reported([this] { CTX_RESEAU_LostFocus(); }); };
    f.CmdUpdate().onClick = [this] { CmdUpdate_Click(); };
    f.CmdClose().onClick = [this] { reported([this] { CmdClose_Click(); }); };
    f.CMD_MajPath().onClick = [this] { reported([this] { CMD_MajPath_Click(); }); };
    f.DBC_PathServeur().onClick = [this] { reported([this] { DBC_PathServeur_Click(); }); };
}

FPARSYS::~FPARSYS()
{
    // Discards the form when the controller is destroyed.
    m_form.discard();
}

void FPARSYS::Form_Load()
{
    // Load failures are prefixed "Load: " and end with the history database's path, which is empty
    // until BDLOC has opened.
    const auto trapped = [this](const std::function<void()> &step) {
        reported(step, [this](const QString &description) {
            return QStringLiteral("Load: ") + description + QLatin1Char(' ') +
                   (DB_MemoPath ? DB_MemoPath->path() : QString());
        });
    };
    const QString &folder = m_context.state.Rep_Donnees;
    // Called first so a second load starts from nothing.
    Form_Unload(); // an opening builds everything anew
    m_form.CTX_PathServeur().setText({});
    m_form.DBC_PathServeur().setText({});
    // The data sources and their bindings exist before any database is given to them.
    openDataSources();

    trapped([&] {
        // The grid's source gets its own handle on dbpath.mdb, apart from the state's DB_Path that
        // RS_PATH is read from below.
        m_pathDatabase = storage::Database::open(folder + QStringLiteral("dbpath.mdb"));
        DBD_PATH->setDatabase(m_pathDatabase->sqlDatabase());
        DBD_PATH->setRecordSource(pathsRecordSource);
    });
    trapped([&] { RS_PATH = opened(m_context.state.DB_Path).openTable(storage::kFolderTable); });
    bool noProduct = false;
    trapped([&] {
        // When the count is zero, the message is shown and the product steps are skipped. When the
        // count itself fails, the failure is only reported and those steps still run.
        if (rsPath().recordCount() == 0) {
            ui::dialogs().message(m_context.traduction.TRAD(
                QStringLiteral("Aucun environnement trouvé : vous devez d'abord installer vos produits")));
            noProduct = true;
        }
    });
    bool historySetUp = false;
    if (!noProduct) {
        trapped([&] {
            rsPath().setIndex(QStringLiteral("PrimaryKey"));
            opened(m_context.state.DB_Path).freeLocksWhenIdle();
        });
        trapped([&] {
            rsPath().moveFirst();
            m_form.CTX_PathServeur().setText(rsPath().value(pathField).toString());
        });
        // Each product's failure is shown on its own inside checkProducts, so one bad product does
        // not hide the others.
        trapped([&] { checkProducts(); });
        trapped([&] { m_context.traduction.TRAD_Form(m_form); });
        const auto openHistory = [&] {
            if (!DB_MemoPath)
                DB_MemoPath = storage::Database::open(folder + QStringLiteral("BDLOC.mdb"));
        };
        trapped(openHistory);
        trapped([&] {
            // If the first open failed, its message has already been shown; the retry's failure is
            // reported again and historySetUp stays false.
            openHistory(); // an open that failed above is tried again, as the history needs it
            DBD_MEMOPATH->setDatabase(DB_MemoPath->sqlDatabase());
            DBD_MEMOPATH->setRecordSource(kMemoPathRecordSource);
            historySetUp = true;
        });
    }

    // The data sources open their rows once the load is over.
    if (m_pathDatabase)
        reported([this] { DBD_PATH->refresh(); });
    if (historySetUp)
        reported([this] { DBD_MEMOPATH->refresh(); });
}

void FPARSYS::checkProducts()
{
    storage::TableCursor &products = rsPath();
    // Walks every row of RS_PATH. Rows whose folder is empty or Null are skipped.
    for (products.moveFirst(); !products.atEnd(); products.moveNext()) {
        const storage::FolderRow row = storage::folderRowAt(products);
        if (row.path.value_or(QString()).isEmpty())
            continue;
        reported(
            [&] {
                // Checks the product from the current directory. A failure is shown with the
                // product's name in front, and the loop goes on.
                Existe_Appli(platform::currentDirectory(), row.product, row.programName.value_or(QString()));
            },
            [&](const QString &description) { return row.product + QStringLiteral(": ") + description; });
    }
}

void FPARSYS::openDataSources()
{
    // New sources on each load. The form's grid, combo and boxes are bound to them before any rows
    // exist.
    DBD_PATH = std::make_unique<ui::DataSource>();
    DBD_MEMOPATH = std::make_unique<ui::DataSource>();
    m_form.DBG_APPLI().setDataSource(DBD_PATH.get());
    m_form.DBC_PathServeur().setRowSource(DBD_MEMOPATH.get(), QStringLiteral("TMP_PATHBASES"));
    DBD_PATH->bind(m_form.CTX_PROD(), QStringLiteral("TPATH_PROD"));
    DBD_PATH->bind(m_form.CTX_NOMMDB(), databaseNameField);
    DBD_PATH->bind(m_form.FPATH_PATH(), pathField);
    DBD_PATH->bind(m_form.CTX_Status(), statusField);
    DBD_PATH->bind(m_form.CTX_RESEAU(), networkField);
    QObject::connect(DBD_PATH.get(), &ui::DataSource::repositioned, DBD_PATH.get(),
                     [this](int row) { DBD_PATH_Reposition(row); });
    QObject::connect(DBD_PATH.get(), &ui::DataSource::writeFailed, DBD_PATH.get(),
                     [](const QString &description) { ui::dialogs().message(description); });
    // Leaving a row is allowed only when no edited status or network value is refused.
    DBD_PATH->setLeaveCheck([this] { return !refusesTypedValue(); });
}

void FPARSYS::Form_Activate()
{
    reported([this] {
        // Without its recordset (the load reported why) the window has nothing to show either.
        if (!RS_PATH || RS_PATH->recordCount() == 0) {
            // CmdClose_Click unloads the form.
            CmdClose_Click();
            return;
        }
        opened(m_context.state.DB_Path).freeLocksWhenIdle();
        ui::DataCombo &history = m_form.DBC_PathServeur();
        // The history combo is filled from the server box only when it shows nothing.
        if (history.text().isEmpty())
            history.setText(m_form.CTX_PathServeur().text());
    });
}

void FPARSYS::Form_Unload()
{
    // Changes not saved with "&Enreg." are given up with the data sources.
    m_form.DBG_APPLI().setDataSource(nullptr);
    // The form lets go of the sources before they are destroyed, so it never points at a deleted
    // source.
    m_form.DBC_PathServeur().setRowSource(nullptr, {});
    DBD_PATH.reset();
    DBD_MEMOPATH.reset();
    m_pathDatabase.reset();
    RS_PATH.reset();
    DB_MemoPath.reset();
}

void FPARSYS::Form_KeyDown(int keyCode)
{
    // F10 saves the same way as the button.
    if (keyCode == f10Key)
        CmdUpdate_Click();
}

void FPARSYS::DBD_PATH_Reposition(int row)
{
    // A negative row means there is no current row, so the boxes are left as they are.
    if (row < 0)
        return;
    const QVariant path = currentField(pathField);
    const QVariant databaseName = currentField(databaseNameField);
    // Each box is set apart, so a Null or missing value in one field does not stop the others.
    ignoringFailure([&] { m_form.Dir_APPLI().setPath(textOf(path)); });
    ignoringFailure([&] {
        m_form.LSF_APPLI().setFileName(textOf(databaseName));
        m_form.LSF_APPLI().setPattern(textOf(databaseName));
    });
    ignoringFailure([&] {
        if (!path.toString().isEmpty())
            m_form.DEV_APPLI().setDrive(path.toString().left(2));
    });
    // The environment rule holds for every row shown, whether its text changed or not.
    reported([this] { CTX_Status_Change(); });
}

void FPARSYS::DEV_APPLI_Change()
{
    // The host's one drive: its current folder is the current directory.
    const QString current = platform::currentDirectory();
    const QString drive = m_form.DEV_APPLI().drive();
    // On the current directory's own drive, the folder box shows the current directory; on any
    // other drive it shows the drive itself.
    m_form.Dir_APPLI().setPath(ui::driveNamed(current, platform::PathSyntax::host()) == drive ? current
                                                                                              : drive);
}

void FPARSYS::Dir_APPLI_Change()
{
    m_form.LSF_APPLI().setPath(m_form.Dir_APPLI().path());
}

void FPARSYS::LSF_APPLI_Click()
{
    const QString wanted = currentField(databaseNameField).toString();
    // The chosen file must be the row's database, compared without case; its folder is then stored
    // with a final '/'.
    if (platform::upperCase(m_form.LSF_APPLI().fileName()) == platform::upperCase(wanted))
        setFolderOfRow(m_form.Dir_APPLI().path() + QLatin1Char('/'));
    else
        ui::dialogs().message(QStringLiteral("Vous n'avez pas sélectionné une base ") + wanted +
                              QStringLiteral("!"));
}

void FPARSYS::Cmd_efface_Click()
{
    // The null text is stored as an empty text, not Null, by setFolderOfRow.
    setFolderOfRow(QString());
}

void FPARSYS::CTX_Status_Change()
{
    ui::TextBox &network = m_form.CTX_RESEAU();
    // Only status "R" enables the network box. Any other status sets it to a single blank and
    // disables it.
    if (m_form.CTX_Status().text() == QLatin1String("R")) {
        network.setEnabled(true);
        return;
    }
    network.setText(QStringLiteral(" "));
    network.setEnabled(false);
}

void FPARSYS::CTX_Status_KeyDown(int keyCode)
{
    // Enter moves on to the next control, as Tab would.
    if (keyCode == enterKey)
        m_context.keys.send(QStringLiteral("{TAB}"));
}

void FPARSYS::CTX_Status_LostFocus()
{
    checkLeftBox(m_form.CTX_Status(), isEnvironment, environmentMessageLines());
}

void FPARSYS::CTX_RESEAU_LostFocus()
{
    checkLeftBox(m_form.CTX_RESEAU(), isNetworkType, networkMessageLines());
}

void FPARSYS::checkLeftBox(ui::TextBox &box, bool (*accepted)(const QString &), const QStringList &lines)
{
    // A box is refused only while focus stays in this window, so switching to another application
    // does not raise the message.
    if (!focusStaysInWindow() || accepted(box.text()))
        return;
    refuse(box, lines);
    // Remembers the box and text already refused, so the leave check does not repeat the message.
    m_refusalShown = {&box, box.text()};
}

void FPARSYS::refuse(ui::TextBox &box, const QStringList &lines)
{
    ui::dialogs().message(
        messageOfLines(lines, [this](const QString &line) { return m_context.traduction.TRAD(line); }));
    box.setFocus();
}

bool FPARSYS::refusesTypedValue()
{
    // The memory is cleared on every call, so it spares at most the one check that follows.
    const RefusalShown shown = std::exchange(m_refusalShown, {});
    if (!DBD_PATH || DBD_PATH->currentRow() < 0)
        return false;
    ui::TextBox &status = m_form.CTX_Status();
    ui::TextBox &network = m_form.CTX_RESEAU();
    const struct {
        ui::TextBox &box;
        QString field;
        bool accepted;
        const QStringList &lines;
    } checks[] = {
        {status, statusField, isEnvironment(status.text()), environmentMessageLines()},
        // A disabled network box holds the blank of a row that is not networked.
        {network, networkField, !network.enabled() || isNetworkType(network.text()), networkMessageLines()},
    };
    for (const auto &check : checks) {
        // A value is refused only if it is invalid and the user changed that field in the current
        // row; a stored value that was not edited passes.
        if (check.accepted || !DBD_PATH->isChanged(DBD_PATH->currentRow(), DBD_PATH->fieldIndex(check.field)))
            continue;
        // Leaving the box for the grid or a button has just said why, and put the focus back.
        if (shown.box != &check.box || shown.text != check.box.text() || !check.box.hasFocus())
            refuse(check.box, check.lines);
        // The first refused check stops the save or the move, and the second box is not checked.
        return true;
    }
    return false;
}

void FPARSYS::CmdUpdate_Click()
{
    // A refused value stops the save before anything is written.
    if (refusesTypedValue())
        return;
    // Each step shows its own failure and the next one runs. A folder the user did not change is
    // not written again.
    reported([this] {
        // Only a changed folder is stored, in upper case.
        if (DBD_PATH && DBD_PATH->isChanged(DBD_PATH->currentRow(), DBD_PATH->fieldIndex(pathField)))
            setFolderOfRow(platform::upperCase(m_form.FPATH_PATH().text()));
    });
    reported([this] {
        if (!DBD_PATH)
            throw platform::objectNotSet();
        DBD_PATH->writeCurrentRow();
    });
    reported([this] { m_form.DBG_APPLI().setFocus(); });
}

void FPARSYS::CmdClose_Click()
{
    RS_PATH.reset();
    m_form.unload();
}

void FPARSYS::CMD_MajPath_Click()
{
    ui::TextBox &serverBox = m_form.CTX_PathServeur();
    const QString typed = serverBox.text();
    // The typed folder may be rewritten for the host's path syntax; the box changes only when the
    // text differs.
    const QString toApply = serverFolderToApply(typed, platform::PathSyntax::host());
    if (toApply != typed)
        serverBox.setText(toApply);
    const QString folder = serverBox.text();
    // An empty name checks the folder itself. An unknown folder gets a message, the focus goes
    // back to the box, and nothing is written.
    if (!serverFileFound(folder, QString())) {
        ui::dialogs().message(QStringLiteral("Chemin serveur inconnu !!!"));
        serverBox.setFocus();
        return;
    }

    if (!DBD_PATH || !m_pathDatabase)
        throw platform::objectNotSet();
    ui::Grid &grid = m_form.DBG_APPLI();
    QList<ProductRow> rows;
    // Grid rows count from 1, and the writes below use row - 1 as the record index.
    for (int row = 1; row <= grid.maxRows(); ++row)
        rows.append({grid.cellText(kNumberColumn, row), grid.cellText(kDatabaseNameColumn, row)});
    const int field = DBD_PATH->fieldIndex(pathField);
    const auto found = [&folder](const QString &name) { return serverFileFound(folder, name); };
    std::vector<ui::DataSource::FieldWrite> moves;
    for (int row : rowsMovedToServerFolder(rows, found))
        moves.push_back({row - 1, field, folder});

    // The products and the history move together or not at all, even across the two files.
    storage::Database &paths = *m_pathDatabase;
    // The history file is attached so one write covers both files; every way out below detaches
    // it.
    paths.attach(opened(DB_MemoPath).path(), historySchema);
    try {
        DBD_PATH->writeTogether(moves, [&] { rememberServerFolder(paths, historySchema, folder); });
    } catch (const platform::Failure &failure) {
        paths.detach(historySchema);
        // Only a write conflict or a deleted record counts as the table having changed elsewhere;
        // any other failure is passed on after the detach.
        if (failure.number() != storage::WriteConflict && failure.number() != storage::RecordDeleted)
            throw;
        showFolderTableChangedElsewhere();
        return;
    } catch (...) {
        paths.detach(historySchema);
        throw;
    }
    paths.detach(historySchema);
}

void FPARSYS::showFolderTableChangedElsewhere()
{
    ui::dialogs().message(QStringLiteral("Un autre poste a modifié la table des chemins d'accès depuis son "
                                         "affichage : rien n'a été appliqué. La voici telle qu'elle est "
                                         "maintenant."));
    // Changes of the user stay pending over the rows read again; without any, the rows are read
    // anew, those another workstation added or deleted included.
    if (DBD_PATH->hasPendingRows())
        return;
    const int row = DBD_PATH->currentRow();
    DBD_PATH->refresh();
    // Keeps the position within the rows read again; for example, row 5 with 3 records becomes 2.
    DBD_PATH->setCurrentRow(std::min(row, DBD_PATH->recordCount() - 1));
}

void FPARSYS::DBC_PathServeur_Click()
{
    const QString chosen = m_form.DBC_PathServeur().text();
    // An empty choice leaves the server box as it is.
    if (!chosen.isEmpty())
        m_form.CTX_PathServeur().setText(chosen);
}

QVariant FPARSYS::currentField(const QString &field) const
{
    // Without a source or a current row, the read fails as when there is no current record.
    if (!DBD_PATH || DBD_PATH->currentRow() < 0)
        throw storage::noCurrentRecordFailure();
    return DBD_PATH->value(DBD_PATH->currentRow(), DBD_PATH->fieldIndex(field));
}

void FPARSYS::setFolderOfRow(const QString &folder)
{
    m_form.FPATH_PATH().setText(folder);
    // A cleared folder is an empty text: a null QString would be bound as Null.
    const QString stored = folder.isNull() ? QStringLiteral("") : folder;
    // The box is set even without a current row; the field is written only when there is one.
    if (DBD_PATH && DBD_PATH->currentRow() >= 0)
        DBD_PATH->setValue(DBD_PATH->currentRow(), DBD_PATH->fieldIndex(pathField), stored);
}

bool FPARSYS::focusStaysInWindow() const
{
    const QWidget *focus = QApplication::focusWidget();
    // Compares top-level windows, so focus on any widget of this form counts as staying.
    return focus && focus->window() == m_form.window();
}

storage::TableCursor &FPARSYS::rsPath()
{
    // RS_PATH is unset until the load opens it and after the window closes.
    if (!RS_PATH)
        throw platform::objectNotSet();
    return *RS_PATH;
}

} // namespace settings
