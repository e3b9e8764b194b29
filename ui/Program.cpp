/*
 * Runs a program around Qt's event loop and turns a std::exception escaping a handler into a
 * run-time error report followed by the end of the program. Three values shared by these functions
 * hold the state: inEventLoop tells whether QCoreApplication::exit can end a loop,
 * reportingFailure keeps a failure during a report from showing a second one, and endCode holds
 * the first exit code asked for, which wins over later ones and over exec's own result.
 */
#include "ui/Program.h"

#include "platform/Failure.h"
#include "platform/FileFailure.h"
#include "ui/CloseKey.h"
#include "ui/Dialogs.h"
#include "ui/Form.h"
#include "ui/PopupFocusGuard.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <new>
#include <optional>
#include <system_error>

namespace ui
{

namespace
{
bool inEventLoop = false;
bool reportingFailure = false;
std::optional<int> endCode;
} // namespace

void installToolkitTranslations()
{
    static QTranslator *french = nullptr;
    if (french)
        return;
    french = new QTranslator(QCoreApplication::instance());
    // Without the translations installed the texts stay Qt's English ones: no reason to stop.
    if (french->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(french);
}

int runProgram(const std::function<void()> &start)
{
    installToolkitTranslations();
    installPopupFocusGuard();
    installCloseKey();
    // A code left from an earlier run must not end this one.
    endCode.reset();
    runEvent(start);
    // The start already ended the program, for instance through endProgram: the loop is never
    // entered.
    if (endCode)
        return *endCode;
    if (loadedForms().empty())
        return 0; // nothing to wait for
    // QCoreApplication::exit has an effect only while exec runs, so endProgram and quitWhenNoForms
    // check this flag.
    inEventLoop = true;
    const int code = QApplication::exec();
    inEventLoop = false;
    // Example: endProgram(3) inside the loop sets endCode to 3 and exits with 3; endCode is
    // preferred in case exec returned for another reason.
    return endCode.value_or(code);
}

QString runtimeErrorText(int number, const QString &description)
{
    return QStringLiteral("Erreur d'exécution '%1' :\n\n%2").arg(number).arg(description);
}

platform::Failure reportedFailure(const std::exception &failure)
{
    if (const auto *known = dynamic_cast<const platform::Failure *>(&failure))
        return *known;
    if (const auto *system = dynamic_cast<const std::system_error *>(&failure);
        system && (system->code().category() == std::generic_category() ||
                   system->code().category() == std::system_category()))
        return platform::fileFailure(QStringLiteral("Erreur du système"), QString(), system->code().value());
    if (dynamic_cast<const std::bad_alloc *>(&failure))
        return platform::Failure(QStringLiteral("Mémoire insuffisante"), 7);
    return platform::Failure(
        QStringLiteral("Erreur interne du programme (%1)").arg(QString::fromLocal8Bit(failure.what())));
}

void endWithRuntimeError(const std::exception &failure)
{
    if (reportingFailure)
        return; // one report: a failure while the first is shown only ends the program
    reportingFailure = true;
    // Whatever fails while building or showing the report, endProgram below is still reached.
    try {
        const platform::Failure reported = reportedFailure(failure);
        dialogs().message(runtimeErrorText(reported.number(), reported.description()));
    } catch (...) {
        // The report itself failed: the program still has to end.
    }
    reportingFailure = false;
    endProgram(1);
}

void endProgram(int exitCode)
{
    // Only the first code counts: endProgram(2) then endProgram(1) ends with 2.
    if (!endCode)
        endCode = exitCode;
    // A local copy of the list is walked, whatever discard does to the loaded forms.
    const std::vector<Form *> forms = loadedForms();
    for (Form *form : forms)
        form->discard();
    if (inEventLoop)
        QCoreApplication::exit(*endCode);
}

void runEvent(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &failure) {
        endWithRuntimeError(failure);
    }
}

namespace detail
{
void quitWhenNoForms()
{
    // Outside the loop there is nothing to exit; runProgram checks for no forms itself after the
    // start.
    if (inEventLoop && loadedForms().empty())
        QCoreApplication::exit(endCode.value_or(0));
}
} // namespace detail

} // namespace ui
