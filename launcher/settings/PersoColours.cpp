/*
 * Turns the launcher's stored colours into colour numbers and moves one set of three (menu back,
 * button back, button text) between the personalisation form, the saved menu configuration and the
 * main menu. Every set read from the launcher's state goes through colourNumber.
 */
#include "launcher/settings/PersoColours.h"

#include "launcher/settings/PersoForm.h"
#include "platform/RunTimeErrors.h"
#include "platform/TextCase.h"

namespace settings
{

ui::ColourNumber colourNumber(const services::Couleur &colour)
{
    // A number is used as it is and a text goes through ui::colourFromText; a Couleur holding
    // anything else throws a type mismatch.
    if (const auto *number = std::get_if<qint32>(&colour))
        return *number;
    if (const auto *text = std::get_if<QString>(&colour))
        return ui::colourFromText(*text);
    throw platform::typeMismatch();
}

PersoColours persoColours(const services::Couleur &menuBack, const services::Couleur &buttonBack,
                          const services::Couleur &buttonText)
{
    return {colourNumber(menuBack), colourNumber(buttonBack), colourNumber(buttonText)};
}

PersoColours shownColours(const PersoForm &form)
{
    return {form.backColour(), form.sample().backColour(), form.sample().foreColour()};
}

void showColours(PersoForm &form, const PersoColours &colours)
{
    form.setBackColour(colours.menuBack);
    form.sample().setBackColour(colours.buttonBack);
    form.sample().setForeColour(colours.buttonText);
}

services::MenuColours menuColours(const PersoColours &colours)
{
    return {qint32(colours.menuBack), qint32(colours.buttonBack), qint32(colours.buttonText)};
}

void paintMenu(ui::Form &menu, const PersoColours &colours)
{
    menu.setBackColour(colours.menuBack);
    // Only 3D buttons take the button colours. The caption is upper-cased before the comparison,
    // so "Outils" or "outils" also keeps its text colour.
    for (ui::Control *control : menu.controls()) {
        if (control->kind() != ui::ControlKind::ThreeDButton)
            continue;
        control->setBackColour(colours.buttonBack);
        // The tools button keeps its text colour while it shows its French caption.
        if (platform::upperCase(control->text()) != QStringLiteral("OUTILS"))
            control->setForeColour(colours.buttonText);
    }
}

} // namespace settings
