/*
 * Sets the three menu colours in the shared state from menuconfig.ini in the current directory.
 * When the file is missing, it is created with the default colours. The colours are reset to their
 * defaults first, so a failure at any step leaves the defaults in place. A platform::Failure is
 * shown as a message carrying a stage: 1 while the file is being created, 0 otherwise.
 */
#include "launcher/services/ParamsMenu.h"

#include "launcher/services/IniLines.h"
#include "launcher/services/MenuConfig.h"
#include "platform/Files.h"
#include "ui/Dialogs.h"

namespace services
{

void Init_Params_Menu(SharedState &etat)
{
    // These assignments come before anything that can throw, so a refused or unreadable file still
    // leaves every colour at its default.
    etat.Coul_FondMenu = etat.Coul_FondMenu_Def;
    etat.Coul_FondBtn = etat.Coul_FondBtn_Def;
    etat.Coul_TexteBtn = etat.Coul_TexteBtn_Def;
    int stage = 0;
    QString path;
    try {
        const QString folder = platform::currentDirectory();
        path = folder + QStringLiteral("/menuconfig.ini");
        const MenuColours defaults{etat.Coul_FondMenu, etat.Coul_FondBtn, etat.Coul_TexteBtn};
        QString existing = existingFile(folder, QStringLiteral("menuconfig.ini"));
        if (existing.isEmpty()) {
            // Stage 1 appears in the message only when createMenuConfig throws.
            stage = 1;
            // true means the file now holds the colours already in etat, so there is nothing to
            // read back.
            if (createMenuConfig(path, defaults))
                return;
            // Another workstation made it since: its colours are read.
            stage = 0;
            // readTextLines resolves the path ignoring case, so the file that the other
            // workstation made is read whatever its spelling.
            existing = path;
        }
        const MenuColours colours =
            applyMenuColourTexts(defaults, menuColoursFromLines(readTextLines(existing)));
        etat.Coul_FondMenu = colours.frmBackColor;
        etat.Coul_FondBtn = colours.btnBackColor;
        etat.Coul_TexteBtn = colours.btnForeColor;
    } catch (const platform::Failure &failure) {
        // The description of a file's failure names the file already.
        const QString description = failure.description();
        // The path is added only when the description does not already contain it, in any case, so
        // the file is not named twice.
        const bool named = !path.isEmpty() && description.contains(path, Qt::CaseInsensitive);
        ui::dialogs().message(QStringLiteral("Procedure Init_Params_Menu (%1) : ").arg(stage) + description +
                              (named ? QString() : u' ' + path));
    }
}

} // namespace services
