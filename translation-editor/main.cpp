/*
 * Builds the named application, then runs the program with the editor's one window shown.
 */
#include "translation-editor/TranslationForm.h"
#include "ui/Application.h"
#include "ui/Program.h"

int main(int argc, char **argv)
{
    ui::Application app(argc, argv);
    ui::Application::setApplicationName(QStringLiteral("peluvar"));
    peluvar::TranslationForm window;
    return ui::runProgram([&window] { window.show(); });
}
