/*
 * Builds the translation entry window FTRAD and ties it to the TTRAD table through the data source
 * m_texts. The grid shows the French text and the chosen language column, and four list buttons
 * replace the list's record source. Loading finds the translation database, opens it, sets it on
 * m_texts, asks for the language and shows the initial list, in that order. Every change of list
 * and every quit first goes through writeEdits, which ends the grid's edit and writes pending
 * rows, so a failed write blocks the change or asks before quitting. Write failures raised by
 * m_texts itself reach unsavedEdit through writeFailed.
 */
#include "translation-editor/TranslationForm.h"

#include "platform/Failure.h"
#include "platform/Files.h"
#include "storage/ErrorNumbers.h"
#include "translation-editor/EditorStart.h"
#include "translation-editor/ListButtonPictures.h"
#include "ui/Dialogs.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/PictureBox.h"
#include "ui/Program.h"
#include "ui/TextBox.h"
#include "ui/ThreeDButton.h"
#include "ui/Twips.h"

namespace peluvar
{

namespace
{

const QString Caption = QStringLiteral("Saisie des traductions");

// The tooltips and left edges are indexed by button index 0 to 3, in the same order as the cases
// of listButtonClicked.
const QString ListButtonTips[] = {
    QStringLiteral("Sélection de lignes de la liste"),
    QStringLiteral("Recherche dans la liste"),
    QStringLiteral("Classement de la liste"),
    QStringLiteral("Restauration de la liste initiale"),
};
constexpr int ListButtonLefts[] = {15, 425, 835, 1245};

// The grid column that shows a language: column 2 for language 1, column 3 for language 2.
int languageColumn(int language)
{
    return language + 1;
}

} // namespace

TranslationForm::TranslationForm() : ui::Form(QStringLiteral("FTRAD"))
{
    design();
    // Closing the window by any means runs mayQuit, as the Quitter button does; a refused quit
    // cancels the unload.
    onLoad = [this] { startUp(); };
    onActivate = [this] { activate(); };
    onUnload = [this](bool &cancel) { cancel = !mayQuit(); };
    // With m_texts as the connection's context, the connection ends with m_texts.
    QObject::connect(&m_texts, &ui::DataSource::writeFailed, &m_texts,
                     [this](const QString &description, int number) { unsavedEdit(description, number); });
}

TranslationForm::~TranslationForm() = default;

void TranslationForm::design()
{
    setCaption(Caption);
    setStartUpPosition(ui::StartUpPosition::CentreScreen);
    setClientSize(11880, 8685);

    m_grid = &add<ui::Grid>({QStringLiteral("DBG_TRAD"), {0, 0, 11835, 7725}});
    // French is locked, and both language columns stay hidden until startUp reveals the chosen
    // one.
    m_grid->setColumns({
        {.field = QStringLiteral("T_VALEUR"),
         .header = QStringLiteral("Langue française"),
         .width = 47.35,
         .locked = true},
        {.field = QStringLiteral("T_TRAD1"),
         .header = QStringLiteral("Langue 1"),
         .width = 48.25,
         .hidden = true},
        {.field = QStringLiteral("T_TRAD2"),
         .header = QStringLiteral("Langue 2"),
         .width = 48.25,
         .hidden = true},
    });
    m_grid->setDataSource(&m_texts);

    auto &label =
        add<ui::Label>({QStringLiteral("Label2"), {90, 7860, 1305, 255}, QStringLiteral("Commentaire : ")});
    label.setFontName(QStringLiteral("Arial"));
    label.setFontBold(true);

    auto &comment = add<ui::TextBox>(
        ui::ControlDesign(QStringLiteral("CTX_Commentaire"), {1440, 7710, 10335, 525}).severalLines());
    // Read-only, and bound to T_COMMENTAIRE, so it follows the current row.
    comment.setLocked(true);
    comment.setBackColour(ui::ButtonFace);
    m_texts.bind(comment, QStringLiteral("T_COMMENTAIRE"));

    auto &bar = add<ui::PictureBox>({QStringLiteral("Frm_Boutons_ListeArti"), {30, 8250, 11835, 435}});
    // The background is drawn at the bar's pixel size for the screen's logical dpi.
    bar.setPicture(buttonBarBackground(ui::toPixels({0, 0, 11835, 435}, ui::logicalDpi()).size()));
    auto &listBar = add<ui::PictureBox>(
        ui::ControlDesign(QStringLiteral("Pic_Boutons_ListeArti"), {0, 0, 1695, 390}).inside(bar));
    listBar.setBackColour(ui::rgb(125, 173, 253));
    // The four buttons share the name Cmd_Op_ListeTrad as elements 0 to 3. index is captured by
    // value, so each click passes its own.
    for (int index = 0; index < 4; ++index) {
        auto &button = add<ui::ThreeDButton>(ui::ControlDesign(QStringLiteral("Cmd_Op_ListeTrad"),
                                                               {ListButtonLefts[index], 38, 405, 315},
                                                               QString(), -1, ListButtonTips[index])
                                                 .element(index)
                                                 .inside(listBar));
        button.setPicture(listButtonPicture(index));
        button.onClick = [this, index] { listButtonClicked(index); };
    }
    auto &quitButton = add<ui::ThreeDButton>(
        ui::ControlDesign(QStringLiteral("Cmd_Quitter"), {10650, 0, 1065, 360}, QStringLiteral("&Quitter"),
                          -1, QStringLiteral("Fermer la fenêtre"))
            .inside(bar));
    quitButton.onClick = [this] { quit(); };
}

void TranslationForm::startUp()
{
    const std::optional<TranslationDatabase> found =
        findTranslationDatabase(platform::currentDirectory(), ui::dialogs());
    // With no database found, the program ends before anything is opened or asked.
    if (!found) {
        ui::endProgram();
        return;
    }
    m_folderDatabase = found->folderDatabase;
    setCaption(captionWithDatabase(caption(), found->folder));
    // The database must be open before m_texts gets it, and the language known before its column
    // is shown.
    m_database = storage::Database::open(found->path);
    m_texts.setDatabase(*m_database);
    m_language = askLanguage(ui::dialogs());
    m_grid->setColumnHidden(languageColumn(m_language), false);
    showList(initialList());
}

void TranslationForm::activate()
{
    // If placing the cursor fails, the failure is shown with "Activate: " before it, and the
    // program ends.
    try {
        m_grid->setActiveCell(languageColumn(m_language), 1);
        m_grid->setFocus();
    } catch (const platform::Failure &failure) {
        ui::dialogs().message(QStringLiteral("Activate: ") + failure.description());
        ui::endProgram();
    }
}

void TranslationForm::listButtonClicked(int index)
{
    switch (index) {
    case 0:
        // A cancelled input becomes an empty answer, which selectionList turns into every row.
        showList(selectionList(ui::dialogs()
                                   .input(QStringLiteral("Argument de sélection : "), QString(), QString())
                                   .value_or(QString())));
        break;
    case 1:
        search();
        break;
    case 2:
        showList(frenchOrderList());
        break;
    // Index 3, and any other index, restores the initial list.
    default:
        showList(initialList());
        break;
    }
}

void TranslationForm::search()
{
    const QString answer = ui::dialogs()
                               .input(QStringLiteral("Argument de recherche : "), QString(), QString())
                               .value_or(QString());
    const ListQuery condition = searchCondition(answer);
    // When nothing matches, the current row stays where it is.
    const int row = m_texts.findFirst(condition.sql, condition.values);
    if (row >= 0)
        m_texts.setCurrentRow(row);
}

void TranslationForm::showList(const ListQuery &query)
{
    // Pending edits are written before the record source changes. If that fails, the current list
    // stays and the failure is told.
    if (const std::optional<platform::Failure> failure = writeEdits()) {
        unsavedEdit(failure->description(), failure->number());
        return;
    }
    m_texts.setRecordSource(query.sql, query.values, query.frenchOrder);
    m_texts.refresh();
}

std::optional<platform::Failure> TranslationForm::writeEdits()
{
    m_grid->finishEditing();
    // A RecordDeleted failure is told and the write is tried again, since that row has left with
    // its edit. Any other failure goes back to the caller, and success ends the loop.
    for (;;) {
        try {
            m_texts.writePendingRows();
            return std::nullopt;
        } catch (const platform::Failure &failure) {
            if (failure.number() != storage::RecordDeleted)
                return failure;
            // Told once: the row has left the list with its edit.
            unsavedEdit(failure.description(), failure.number());
        }
    }
}

bool TranslationForm::mayQuit()
{
    const std::optional<platform::Failure> failure = writeEdits();
    // Quitting goes ahead when the write succeeded, or when the user answers Yes to leaving the
    // edit unsaved.
    return !failure ||
           ui::dialogs().message(
               QStringLiteral(
                   "La modification n'a pas pu être enregistrée (%1). Quitter sans l'enregistrer ?")
                   .arg(failure->description()),
               ui::MessageButtons::YesNo) == ui::Answer::Yes;
}

void TranslationForm::quit()
{
    if (mayQuit())
        ui::endProgram();
}

void TranslationForm::unsavedEdit(const QString &description, int number)
{
    QString message;
    // Each message takes the description in %1. A deleted row only says the edit failed. A write
    // conflict, and any other number, tell that the typed text is kept: leaving the row retries
    // the write, and Escape drops it.
    switch (number) {
    case storage::RecordDeleted:
        message = QStringLiteral("La modification n'a pas pu être enregistrée : %1.");
        break;
    case storage::WriteConflict:
        message = QStringLiteral("La modification n'a pas pu être enregistrée (%1). Le texte saisi est "
                                 "conservé : quitter la ligne de nouveau l'enregistre, Échap l'abandonne.");
        break;
    default:
        message = QStringLiteral("La modification n'a pas pu être enregistrée (%1). Le texte saisi est "
                                 "conservé dans sa ligne : quitter cette ligne de nouveau essaie encore de "
                                 "l'enregistrer, Échap sur elle l'abandonne.");
        break;
    }
    ui::dialogs().message(message.arg(description));
}

} // namespace peluvar
