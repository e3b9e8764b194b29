/*
 * Runs the main menu's start-up and its docking on screen. Form_Load docks the window, stores the
 * program and data folders in the shared state, opens the folder database, and hides tool entries
 * whose program is absent. It then reads the translation folder and language and translates the
 * form, so each step reads what an earlier one stored. After that it shows the version, places the
 * link label, saves the form's own colours as defaults, reads the menu parameters and paints the
 * form with the resulting colours. dockWithFrame repeats only the docking and the label placement.
 */
#include "launcher/menu/MenuStartUp.h"

#include "launcher/menu/Docking.h"
#include "launcher/menu/LanguageLine.h"
#include "launcher/menu/ProgramPresence.h"
#include "launcher/menu/StartFolders.h"
#include "launcher/menu/VersionText.h"
#include "launcher/services/IniLines.h"
#include "launcher/services/ParamsMenu.h"
#include "launcher/services/UrlVoskerand.h"
#include "platform/Files.h"
#include "platform/RunTimeErrors.h"
#include "storage/Database.h"
#include "storage/FieldNames.h"
#include "storage/FolderTable.h"

#include <variant>

namespace menu
{

namespace
{

const auto host = platform::PathSyntax::host();

void dock(ui::Form &form)
{
    const ui::TwipsRect place = dockedAtStart(ui::screenWidth(), ui::screenHeight(),
                                              {form.left(), form.top(), form.width(), form.height()});
    // Only top, left and height are taken from the docked place; the width stays as it was.
    form.setTop(place.top);
    form.setLeft(place.left);
    form.setHeight(place.height);
}

// The link label stands 200 twips above the status bar.
void placeLinkLabel(MenuForm &form)
{
    ui::Label &web = form.label(QStringLiteral("CTL_WEB"));
    // Example: a status bar at top 9000 and a label 300 high put the label's top at 8500.
    web.setTop(form.statusBar().top() - web.height() - 200);
}

// The optional tools whose entry stays only when their program is installed.
void hideMissingTools(MenuForm &form, const QString &programFolder)
{
    const struct {
        const char *entry;
        const char *program;
    } tools[] = {{"M_DOT", "MODVISK.EXE"}, {"M_Excel", "ZELBROX.EXE"}, {"M_VERSDLL", "KIVRAND.EXE"}};
    for (const auto &tool : tools) {
        // The program name is appended directly to programFolder, so the folder must already end
        // with a separator.
        if (!programPresent(programFolder + QString::fromUtf8(tool.program)))
            form.menuEntry(QString::fromUtf8(tool.entry)).setVisible(false);
    }
}

QString translationFolder(storage::Database &folderTable)
{
    const std::optional<storage::FolderRow> first = storage::firstFolderRow(folderTable);
    // The original's numbers and texts, then what names the file and the table to mend.
    const QString where =
        QStringLiteral("table %1 de la base %2").arg(storage::kFolderTable, folderTable.path());
    // An empty folder table raises a no-current-record error, and a null path in the first row an
    // invalid-use-of-null error, each naming the table and the database file.
    if (!first)
        throw storage::noCurrentRecordFailure(QStringLiteral("%1, vide").arg(where));
    if (!first->path)
        throw platform::invalidUseOfNull(QStringLiteral("TPATH_PATH de la première ligne, %1").arg(where));
    return *first->path;
}

void styleButtons(MenuForm &form)
{
    for (ui::ThreeDButton *button : form.threeDButtons()) {
        button->setForeColour(0);
        button->setThreeDTextHighlightColor(ui::ThreeDButton::DefaultHighlight);
        button->setThreeDTextOffset(2);
    }
}

// A colour goes to the window as it is held: a number, or the text read from menuconfig.ini, which
// the window refuses when it is no number.
template <class Setter> void applyColour(const services::Couleur &colour, Setter set)
{
    // A text goes through unchanged, leaving the window to reject it when it is no number, and any
    // other variant alternative raises a type mismatch.
    if (const auto *text = std::get_if<QString>(&colour))
        set(*text);
    else if (const auto *number = std::get_if<qint32>(&colour))
        set(ui::ColourNumber(*number));
    else
        throw platform::typeMismatch();
}

void paint(MenuForm &form, const services::SharedState &state)
{
    applyColour(state.Coul_FondMenu, [&form](const auto &colour) { form.setBackColour(colour); });
    for (ui::ThreeDButton *button : form.threeDButtons()) {
        applyColour(state.Coul_FondBtn, [button](const auto &colour) { button->setBackColour(colour); });
        applyColour(state.Coul_TexteBtn, [button](const auto &colour) { button->setForeColour(colour); });
        button->setThreeDTextHighlightColor(ui::ThreeDButton::DefaultHighlight);
        button->setThreeDTextOffset(2);
    }
}

} // namespace

void dockWithFrame(MenuForm &form)
{
    dock(form);
    placeLinkLabel(form);
}

qint16 languageOfDataFolder(const QString &dataFolder)
{
    const QString ini = dataFolder + QStringLiteral("torbprod.ini");
    if (platform::fileMatches(ini).isEmpty())
        return 0;
    return languageFromIniLines(services::readTextLines(ini));
}

void Form_Load(MenuForm &form, const MenuContext &context)
{
    services::SharedState &state = context.state;
    dock(form);
    state.Rep_Appli = launcherFolder(context.programFolder, host);
    state.Rep_Donnees = platform::currentDirectory();
    // The caption is picked from the current directory before it is rewritten into launcher-folder
    // form below.
    if (const auto caption = captionForFolder(state.Rep_Donnees, host))
        form.setCaption(*caption);
    state.Rep_Donnees = launcherFolder(state.Rep_Donnees, host);
    state.DB_Path = storage::Database::open(state.Rep_Donnees + QStringLiteral("DBPATH.MDB"));
    hideMissingTools(form, state.Rep_Appli);
    state.Chemin_BaseTrad = translationFolder(*state.DB_Path);
    state.Nom_BaseTrad = QStringLiteral("BDTRAD.MDB");
    // Language 0 is set first, so it remains if reading the ini throws.
    state.Num_Langue = 0;
    state.Num_Langue = languageOfDataFolder(state.Rep_Donnees);

    // Translation needs the base path, base name and language set just above.
    context.traduction.Init_Traduction();
    context.traduction.TRAD_Form(form);

    ui::Label &version = form.label(QStringLiteral("CTL_Version"));
    version.setText(programVersionText());
    form.statusBar().setPanelText(1, version.text());
    placeLinkLabel(form);

    styleButtons(form);
    const ui::ThreeDButton &prices = form.button(QStringLiteral("CMD_Prix"));
    // The defaults are read from the form and the CMD_Prix button before Init_Params_Menu, and
    // paint then applies the Coul_ values in the state.
    state.Coul_FondMenu_Def = qint32(form.backColour());
    state.Coul_FondBtn_Def = qint32(prices.backColour());
    state.Coul_TexteBtn_Def = qint32(prices.foreColour());
    services::Init_Params_Menu(state);
    services::Init_URL_VOSKERAND(state);
    paint(form, state);
}

} // namespace menu
