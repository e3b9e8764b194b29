/*
 * Builds the template manager's window in code and wires its events: the constructor lays out the
 * controls, then hooks load, activation, the module combo, the template list and both buttons to
 * their handlers. Loading opens the bookmarks database in the program folder and two queries over
 * it. Activation fills the family table and lists every template. A click in the list copies the
 * name to the locked name box and shows its description, and opening creates an office instance
 * through m_office on the path label's folder plus that name. Quitting sets m_quitting, which
 * silences refusals and turns later clicks into no-ops, and ends the program once the instance is
 * reached, or at once when none was created.
 */
#include "template-manager/FModarin.h"

#include "platform/PathRules.h"
#include "platform/TextCase.h"
#include "template-manager/TemplateList.h"
#include "ui/Dialogs.h"
#include "ui/Program.h"

namespace modarin
{

namespace
{

const QString kSignetsDatabase = QStringLiteral("SIGNETS.MDB");
const QString kSignetsQuery = QStringLiteral("select * from T_SIGNETS order by SIGNETS_appli,SIGNETS_Nomdot");
const QString kSignetsAppliQuery =
    QStringLiteral("select SIGNETS_APPLI, SIGNETS_Nomdot ") + QStringLiteral("from T_SIGNETS ") +
    QStringLiteral("group by SIGNETS_appli, SIGNETS_Nomdot order by SIGNETS_appli");
// Index 0, "Tous", is the only entry that lists every template; for any other index
// Remplir_ListeDot filters by the combo's text, upper-cased.
const QStringList kModules{QStringLiteral("Tous"), QStringLiteral("TORBCOM"), QStringLiteral("TORBAPRO"),
                           QStringLiteral("TORBVEH"), QStringLiteral("TORBPRIX")};
constexpr ui::ColourNumber kNavy = ui::rgb(0, 0, 128);
constexpr double kLargeFont = 9.75;

// Used with kLargeFont for the headings, list, combo and path, and with 8.25, the form's own size,
// for the small labels and the open button.
void emphasise(ui::Control &control, double size)
{
    control.setFontSize(size);
    control.setFontBold(true);
}

ui::Label &addHeading(ui::Form &form, const ui::ControlDesign &design)
{
    auto &heading = form.add<ui::Label>(design);
    heading.setForeColour(kNavy);
    heading.setBackColour(ui::WindowBackground);
    emphasise(heading, kLargeFont);
    return heading;
}

} // namespace

FModarin::FModarin(const QString &programFolder, platform::Office &office)
    : ui::Form(QStringLiteral("FModarin")), m_programFolder(programFolder), m_office(office)
{
    // design() runs first because the accessors used below look controls up by the names it gives
    // them.
    design();
    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    // The click passes the combo's list index, so choosing "Tous" (index 0) lifts the filter.
    moduleChoice().onClick = [this] { Remplir_ListeDot(static_cast<qint16>(moduleChoice().listIndex())); };
    templateList().onClick = [this] { DBL_ListeDot_Click(); };
    templateList().onDblClick = [this] { CMD_OuvreDot_Click(); };
    openButton().onClick = [this] { CMD_OuvreDot_Click(); };
    quitButton().onClick = [this] { CMD_Quitter_Click(); };
}

void FModarin::design()
{
    setCaption(QStringLiteral("TORBPROD: Gestion des modèles Word"));
    setBackColour(ui::rgb(255, 255, 128));
    setFont({.name = QStringLiteral("Arial"), .size = 8.25});
    setClientSize(6330, 6660);
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setStartUpPosition(ui::StartUpPosition::CentreScreen);

    addLabels();
    // The last number of each design acts as the tab order: the keys test expects Tab from
    // CTX_Nomdot (0) to reach DBL_ListeDot (3), CMD_OuvreDot (4), DBC_Appli (7) and CMD_Quitter
    // (9), skipping the labels.
    auto &modules = add<ui::ComboBox>({QStringLiteral("DBC_Appli"), {3960, 600, 2055, 360}, {}, 7});
    for (const QString &module : kModules)
        modules.addItem(module);
    emphasise(modules, kLargeFont);
    emphasise(add<ui::ListBox>({QStringLiteral("DBL_ListeDot"), {420, 1080, 5715, 3900}, {}, 3}), kLargeFont);
    auto &name = add<ui::TextBox>({QStringLiteral("CTX_Nomdot"), {900, 5100, 5235, 375}, {}, 0});
    // Locked, so its text only comes from a click in the list, and opening checks that text.
    name.setLocked(true);
    name.setBackColour(ui::rgb(238, 238, 238));
    emphasise(name, kLargeFont);
    auto &infos = add<ui::Label>({QStringLiteral("CTL_InfosDot"), {900, 5520, 5235, 315}, {}, 6});
    infos.setForeColour(ui::rgb(255, 0, 0));
    emphasise(infos, 8.25);
    emphasise(add<ui::CommandButton>({QStringLiteral("CMD_OuvreDot"),
                                      {900, 6120, 3315, 435},
                                      QStringLiteral("Ouvrir le modèle Word"),
                                      4}),
              8.25);
    add<ui::CommandButton>(
        {QStringLiteral("CMD_Quitter"), {4620, 6120, 1455, 435}, QStringLiteral("Quitter"), 9});
}

void FModarin::addLabels()
{
    addHeading(
        *this,
        {QStringLiteral("Label1"), {60, 180, 2985, 375}, QStringLiteral("Dossier des modèles Word >>"), 1});
    // Opening puts this caption directly before the template name, so the folder given to
    // setCheminDot needs its trailing separator: "/modeles/" and "D12.DOT" give
    // "/modeles/D12.DOT".
    auto &path = add<ui::Label>({QStringLiteral("CTL_PathDot"), {3120, 120, 2895, 375}, {}, 2});
    path.setBackColour(ui::rgb(229, 229, 229));
    emphasise(path, kLargeFont);
    addHeading(
        *this,
        {QStringLiteral("Label2"), {240, 600, 3405, 375}, QStringLiteral("Choix du module TORBPROD >>"), 8});
    emphasise(add<ui::Label>({QStringLiteral("Label3"), {180, 5160, 795, 315}, QStringLiteral("Modèle:"), 5}),
              8.25);
    emphasise(add<ui::Label>({QStringLiteral("Label4"), {180, 5580, 795, 315}, QStringLiteral("Infos:"), 10}),
              8.25);
}

void FModarin::setCheminDot(const QString &folder)
{
    // Kept in step: the list searches CheminDot, while opening reads the label.
    CheminDot = folder;
    pathLabel().setText(folder);
}

void FModarin::Form_Load()
{
    try {
        DB_Signets = storage::Database::open(
            platform::joinPath(m_programFolder, kSignetsDatabase, platform::PathSyntax::posix()));
        RS_Signets = DB_Signets->openQuery(kSignetsQuery);
        // Opened last, so hasSignets, which tests this cursor, is true only when all three steps
        // succeeded.
        RS_SignetsAppli = DB_Signets->openQuery(kSignetsAppliQuery);
    } catch (const platform::Failure &failure) {
        // The window works without its bookmarks: nothing reads them.
        ui::dialogs().message(QStringLiteral("Form load : ") + failure.description());
    }
}

void FModarin::Form_Activate()
{
    // Each activation rebuilds the table and resets the filter to "Tous", so the list shows every
    // template again.
    Init_Tab_Modeles(TabModeles);
    moduleChoice().setListIndex(0);
    Remplir_ListeDot(0);
}

void FModarin::Remplir_ListeDot(qint16 index)
{
    const QString module = platform::upperCase(moduleChoice().text());
    ui::ListBox &list = templateList();
    list.clear();
    // The module text is read even for index 0 but dropped there; with index 2 and "TORBAPRO" in
    // the combo, only that module's templates are listed.
    const QStringList names =
        listedTemplates(CheminDot, TabModeles, index == 0 ? std::nullopt : std::optional<QString>(module));
    for (const QString &name : names)
        list.addItem(name);
}

void FModarin::DBL_ListeDot_Click()
{
    const QString name = templateList().text();
    nameBox().setText(name);
    Afficher_InfosDot(name);
}

void FModarin::Afficher_InfosDot(QString name)
{
    infoLabel().setText(templateDescription(name));
}

void FModarin::CMD_OuvreDot_Click()
{
    // Once Quitter has started, neither the button nor a double click opens anything.
    if (m_quitting)
        return;
    if (nameBox().text().isEmpty()) {
        // With nothing chosen, the focus goes to the list and no instance is created.
        templateList().setFocus();
        return;
    }
    // A failed opening is told as the run-time error it was, and the window stays.
    try {
        // The instance of an earlier opening is released, not quit: its window stays with the user.
        AppWord = m_office.createApplication(officeReports());
        const QString path = pathLabel().text() + nameBox().text();
        // If this throws, AppWord already holds the new instance, so a later Quitter still quits
        // it.
        AppWord->openDocument(path);
        AppWord->setVisible(true);
        AppWord->activate();
    } catch (const platform::Failure &failure) {
        // Refusals raised here take the same route as those an instance reports, including the
        // silence while quitting.
        officeReports().refused(failure);
    }
}

platform::OfficeReports FModarin::officeReports()
{
    // These reports are handed to each instance it creates. A refusal is shown with its error
    // number, and a notice is shown as it stands.
    return {.refused =
                [this](const platform::Failure &failure) {
                    // Quitting goes on whatever Word refuses (an instance the user closed already).
                    if (!m_quitting)
                        ui::dialogs().message(ui::runtimeErrorText(failure.number(), failure.description()));
                },
            .notice = [](const QString &text) { ui::dialogs().message(text); }};
}

void FModarin::CMD_Quitter_Click()
{
    if (m_quitting)
        return;
    // Set before closing, so refusals from closing or quitting show nothing and a second click
    // returns at once.
    m_quitting = true;
    if (!AppWord) {
        endAfterWord();
        return;
    }
    // The program ends once Word has closed (the user may keep a document) and quit.
    AppWord->closeDocuments();
    AppWord->quit();
    // The callback may run at once or only after the user answers the word processor; either way
    // the program ends inside it.
    AppWord->whenReached([this] { endAfterWord(); });
}

void FModarin::endAfterWord()
{
    // AppWord goes with the window: this may run inside one of its members.
    RS_Signets.reset();
    DB_Signets.reset();
    ui::endProgram();
}

} // namespace modarin
