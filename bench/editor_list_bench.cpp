// The translation editor's lists on TTRAD tables of 10,000, 100,000 and 1,000,000 rows, measured as a
// user meets them (the window started with language 1 answered and its first screen drawn; then the
// list buttons), beside, in the same run, the engine's floor (the same rows in a file with plain
// NOCASE indexes, ORDER BY ... LIMIT one screen) and a bare Qt window with one button. Each kind of
// figure runs in a process of its own, so that each peak memory is its own. Figures, not assertions:
//   100,000 rows: first screen within 2x (bare window + floor query); "Classement" within the bare
//                 window's own start-up;
//   1,000,000 rows: first screen within 10x; a search for a word of a fifth of the rows within 5x its
//                 floor; peak memory under 100 MB.
// Times in milliseconds, memory in MB; each figure is the median of a few runs. Run it with nice on
// a quiet machine.
#include "platform/Files.h"
#include "storage/CreateDatabase.h"
#include "storage/Database.h"
#include "tests/support/fixtures/SchemaFiles.h"
#include "translation-editor/TranslationForm.h"
#include "ui/Dialogs.h"
#include "ui/ThreeDButton.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <sys/resource.h>
#include <vector>

namespace
{

// One screen of rows, used as the LIMIT of the floor's queries, so the floor fetches 30 rows where
// the editor draws its first screen.
constexpr int ScreenRows = 30;
// makeData appends ' du fichier' to every fifth T_VALEUR (i % 5 == 0), so this word matches a
// fifth of the rows; SQLite's LIKE ignores ASCII case, so the floor matches the lowercase text.
const QString CommonWord = QStringLiteral("FICHIER");
// No generated text holds this phrase, so a search for it has to go through every row and find
// nothing.
const QString AbsentWord = QStringLiteral("absent de la table");

// Milliseconds of the median of the runs.
double medianMs(int runs, const std::function<double()> &run)
{
    // The runs are sorted and the element at size / 2 is taken: with 7 runs that is the fourth,
    // the true middle; with an even count it is the upper of the two middle values.
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(run());
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double elapsedMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    // nsecsElapsed divided by 1e6 keeps fractions of a millisecond, which the short floor queries
    // need.
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double peakMemoryMb()
{
    rusage usage{};
    // ru_maxrss is the peak for the whole process since it started, in kilobytes on Linux, hence /
    // 1024 for MB; this is why each kind of figure runs in a child process of its own.
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void print(const char *name, double value)
{
    std::printf("%s %.3f\n", name, value);
}

int runsFor(int rows)
{
    // Tables of a million rows get 3 runs and smaller ones get 7; both counts are odd, so medianMs
    // returns an actual middle run.
    return rows >= 1000000 ? 3 : 7;
}

// The data folder: DBPATH.MDB pointing at itself, BDTRAD.MDB as the suite makes it, and FLOOR.MDB
// with the same rows and plain NOCASE indexes for both orders. A fifth of the texts hold the word.
void makeData(const QString &folder, int rows)
{
    const QString dbpath = folder + QStringLiteral("/DBPATH.MDB");
    storage::createDatabase(dbpath, testing_support::schemaText(QStringLiteral("DBPATH.sql")));
    // The single TPATH row points at the folder itself, with a trailing slash.
    storage::Database::open(dbpath).execute(
        QStringLiteral("INSERT INTO TPATH (TPATH_NUM, TPATH_PROD, TPATH_PATH) VALUES (1, 'TORBSTOC', ?)"),
        {folder + QLatin1Char('/')});
    // The recursive CTE counts i from 1 to the row count. Numbering the text by (i * 7919) % rows
    // makes alphabetical order differ from insertion order. For example, with 10,000 rows, i = 5
    // gives 'Texte français numéro 9595 du fichier'. Every fourth T_TRAD1 is NULL.
    const QString rowsSql =
        QStringLiteral("INSERT INTO TTRAD (T_VALEUR, T_TRAD1, T_TRAD2, T_COMMENTAIRE) "
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                       "SELECT 'Texte français numéro ' || ((i * 7919) % ?) || "
                       "CASE WHEN i % 5 = 0 THEN ' du fichier' ELSE '' END, "
                       "CASE WHEN i % 4 = 0 THEN NULL ELSE 'Translated text ' || ((i * 31) % ?) END, "
                       "'Tekst ' || i, 'Commentaire de la ligne ' || i FROM n");
    // Both files get identical rows; all three placeholders take the row count.
    for (const char *name : {"BDTRAD.MDB", "FLOOR.MDB"}) {
        const QString path = folder + QLatin1Char('/') + QString::fromLatin1(name);
        storage::createDatabase(path, testing_support::schemaText(QStringLiteral("BDTRAD.sql")));
        storage::Database::open(path).execute(rowsSql, {rows, rows, rows});
    }
    // Only FLOOR.MDB gets this index, whose column order and collation match the ORDER BY of the
    // floor's first-screen query.
    storage::Database::open(folder + QStringLiteral("/FLOOR.MDB"))
        .execute(QStringLiteral(
            "CREATE INDEX FLOOR_ORDER ON TTRAD (T_TRAD1 COLLATE NOCASE, T_VALEUR COLLATE NOCASE)"));
}

// Answers the input boxes from a queue, every message with OK.
class AnsweringDialogs : public ui::Dialogs
{
public:
    // Installs itself on construction and reinstalls the previous dialogs on destruction.
    // Instances therefore nest, and the form using them must be destroyed first, which declaration
    // order ensures wherever both live in one scope.
    AnsweringDialogs() : m_previous(ui::installDialogs(this)) {}
    ~AnsweringDialogs() override { ui::installDialogs(m_previous); }

    void answer(const QString &text) { m_answers.push_back(text); }

    ui::Answer message(const QString &, ui::MessageButtons, const QString &) override
    {
        return ui::Answer::Ok;
    }
    std::optional<QString> input(const QString &, const QString &, const QString &) override
    {
        // Answers are given in the order they were queued; once the queue is empty, an input box
        // gets no answer.
        if (m_answers.empty())
            return std::nullopt;
        QString next = m_answers.front();
        m_answers.pop_front();
        return next;
    }
    void setMousePointer(ui::MousePointer) override {}

private:
    ui::Dialogs *m_previous;
    std::deque<QString> m_answers;
};

void draw(QWidget *window)
{
    // grab makes the widget paint into a pixmap, so a timing that includes draw also includes the
    // drawing of the screen.
    const QPixmap drawn = window->grab();
    if (drawn.isNull())
        std::fprintf(stderr, "nothing drawn\n");
}

// The window opened and its list finished, as after the first turns of the event loop.
struct OpenEditor {
    AnsweringDialogs dialogs;
    peluvar::TranslationForm form;

    OpenEditor()
    {
        // The answer "1" is queued before show, so it is ready when an input box is asked for
        // while the window opens.
        dialogs.answer(QStringLiteral("1"));
        form.show();
        draw(form.window());
        // One pass of the event loop lets queued work run before any timing starts.
        QCoreApplication::processEvents();
    }
    void click(int button, const QString &answer = {})
    {
        // The default answer is a null QString, so no answer is queued; an answer that is passed
        // is queued before the click so the button's input box can take it.
        if (!answer.isNull())
            dialogs.answer(answer);
        form.get<ui::ThreeDButton>(QStringLiteral("Cmd_Op_ListeTrad"), button).click();
        draw(form.window());
    }
};

void measureEditor(int rows)
{
    const int runs = runsFor(rows);
    double complete = 0;
    // Only show plus draw is timed and returned. complete adds one event-loop pass, but it keeps
    // the value of the last run rather than a median.
    print("first_screen", medianMs(runs, [&] {
              AnsweringDialogs dialogs;
              peluvar::TranslationForm form;
              dialogs.answer(QStringLiteral("1"));
              const double shown = elapsedMs([&] {
                  form.show();
                  draw(form.window());
              });
              complete = shown + elapsedMs([] { QCoreApplication::processEvents(); });
              form.hide();
              return shown;
          }));
    print("list_complete", complete);
    // Each run builds a new editor, so button 2 is timed on a freshly opened window.
    print("classement", medianMs(runs, [] {
              OpenEditor editor;
              return elapsedMs([&] { editor.click(2); });
          }));
    OpenEditor editor;
    // One editor is reused across runs. The click on button 3 and the processEvents calls stay
    // outside the timing, so leftover work from one run is not counted in the next.
    print("classement_again", medianMs(runs, [&] {
              editor.click(3);
              QCoreApplication::processEvents();
              const double time = elapsedMs([&] { editor.click(2); });
              QCoreApplication::processEvents();
              return time;
          }));
    // The searches start from the state left by a click on button 3 with its events processed.
    editor.click(3);
    QCoreApplication::processEvents();
    print("search_common", medianMs(runs, [&] { return elapsedMs([&] { editor.click(1, CommonWord); }); }));
    print("search_absent", medianMs(runs, [&] { return elapsedMs([&] { editor.click(1, AbsentWord); }); }));
    print("peak_memory", peakMemoryMb());
}

double floorQueryMs(const storage::Database &database, const QString &sql, const QVariantList &values = {})
{
    return elapsedMs([&] {
        // Every column of every row is read, so the floor pays for fetching the values and not
        // only for stepping through rows.
        storage::Rows rows = database.query(sql, values);
        while (rows.next())
            for (int column = 0; column < rows.columnCount(); ++column)
                rows.value(column);
    });
}

void measureFloor(int rows, const QString &folder)
{
    const int runs = runsFor(rows);
    const storage::Database floor = storage::Database::open(folder + QStringLiteral("/FLOOR.MDB"));
    const QString screen = QStringLiteral(" LIMIT %1").arg(ScreenRows);
    print("first_screen", medianMs(runs, [&] {
              return floorQueryMs(floor,
                                  QStringLiteral("SELECT * FROM TTRAD ORDER BY T_TRAD1 COLLATE NOCASE, "
                                                 "T_VALEUR COLLATE NOCASE") +
                                      screen);
          }));
    print("classement", medianMs(runs, [&] {
              return floorQueryMs(
                  floor, QStringLiteral("SELECT * FROM TTRAD ORDER BY T_VALEUR COLLATE NOCASE") + screen);
          }));
    // Only the first match in display order is fetched (rowid, LIMIT 1).
    print("search_common", medianMs(runs, [&] {
              return floorQueryMs(
                  floor,
                  QStringLiteral("SELECT rowid FROM TTRAD WHERE T_VALEUR LIKE ? ORDER BY T_TRAD1 "
                                 "COLLATE NOCASE, T_VALEUR COLLATE NOCASE LIMIT 1"),
                  {QLatin1Char('%') + CommonWord + QLatin1Char('%')});
          }));
    // count(*) with a leading-% LIKE makes SQLite read every row.
    print("search_absent", medianMs(runs, [&] {
              return floorQueryMs(floor, QStringLiteral("SELECT count(*) FROM TTRAD WHERE T_VALEUR LIKE ?"),
                                  {QLatin1Char('%') + AbsentWord + QLatin1Char('%')});
          }));
}

// A bare window of the same size as the editor's, with one button.
void measureBareWindow()
{
    // Fixed at 7 runs, whatever the table size; the 792x579 size matches the editor's window.
    print("first_screen", medianMs(7, [] {
              return elapsedMs([] {
                  QWidget window;
                  window.resize(792, 579);
                  QPushButton button(QStringLiteral("Quitter"), &window);
                  window.show();
                  draw(&window);
              });
          }));
    print("peak_memory", peakMemoryMb());
}

// A program's start as a user meets it: from its start to its first screen drawn (then it ends).
void startBareWindow()
{
    // The function returns once the first screen is drawn, without running the event loop, so the
    // process ends and startMs's timing stops at its exit.
    QWidget window;
    window.resize(792, 579);
    QPushButton button(QStringLiteral("Quitter"), &window);
    window.show();
    draw(&window);
}

void startEditor()
{
    AnsweringDialogs dialogs;
    peluvar::TranslationForm form;
    dialogs.answer(QStringLiteral("1"));
    form.show();
    draw(form.window());
}

double startMs(const QStringList &arguments, int runs)
{
    // Wall time from spawning this same program to its exit, which includes Qt's start-up and
    // teardown in the child.
    return medianMs(runs, [&] {
        QProcess child;
        QElapsedTimer timer;
        timer.start();
        child.start(QCoreApplication::applicationFilePath(), arguments);
        child.waitForFinished(-1);
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    });
}

QMap<QString, double> runChild(const QStringList &arguments)
{
    QProcess child;
    // The child's stderr is forwarded to ours, so only its "name value" lines are read from
    // stdout.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(-1);
    QMap<QString, double> figures;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        // Lines that do not split into exactly two parts, such as the empty line after the last
        // newline, are dropped. A child that fails therefore leaves figures missing, and reading
        // them from the const map gives 0.
        if (parts.size() == 2)
            figures.insert(QString::fromLatin1(parts[0]), parts[1].toDouble());
    }
    return figures;
}

void printRow(const char *figure, double ours, double floor, const char *floorName, const char *target)
{
    // The ratio is printed as 0 when the floor is not positive, instead of dividing by it.
    std::printf("  %-30s %10.1f  %-22s %8.1f  ratio %7.2f  %s\n", figure, ours, floorName, floor,
                floor > 0 ? ours / floor : 0.0, target);
}

int compare(const QList<int> &sizes)
{
    // Bare-window figures are measured once and shared by every table size.
    const QMap<QString, double> bare = runChild({QStringLiteral("--bare")});
    const double bareStart = startMs({QStringLiteral("--bare-start")}, 9);
    std::printf("bare window with one button: started to its first screen in %.1f ms (shown again in an "
                "open program: %.1f ms), peak memory %.1f MB\n",
                bareStart, bare["first_screen"], bare["peak_memory"]);
    for (const int rows : sizes) {
        // The temporary folder and its data are removed at the end of each size.
        QTemporaryDir folder;
        makeData(folder.path(), rows);
        const QString count = QString::number(rows);
        const QMap<QString, double> floor = runChild({QStringLiteral("--floor"), count, folder.path()});
        const QMap<QString, double> editor = runChild({QStringLiteral("--editor"), count, folder.path()});
        const double editorStart = startMs({QStringLiteral("--editor-start"), folder.path()}, runsFor(rows));
        std::printf("%d rows\n", rows);
        const char *firstScreenTarget = rows == 100000 ? "target 2x" : rows == 1000000 ? "target 10x" : "";
        // Compares the editor start with a bare start plus the floor's first-screen query. For
        // example, 80 ms + 2 ms = 82 ms against an editor at 150 ms gives a ratio of 1.83, within
        // the 2x target.
        printRow("first screen (started)", editorStart, bareStart + floor["first_screen"],
                 "bare window + query", firstScreenTarget);
        const double shownAgain = bare["first_screen"] + floor["first_screen"];
        printRow("first screen (open program)", editor["first_screen"], shownAgain, "bare window + query",
                 "");
        printRow("whole list in order (idle)", editor["list_complete"], shownAgain, "bare window + query",
                 "");
        // "Classement" is compared with the bare window's whole start-up, not with a query.
        printRow("\"Classement\"", editor["classement"], bareStart, "bare window started",
                 rows == 100000 ? "target 1x" : "");
        printRow("\"Classement\" again", editor["classement_again"], floor["classement"], "query", "");
        printRow("search, word of a fifth", editor["search_common"], floor["search_common"], "query",
                 rows == 1000000 ? "target 5x" : "");
        printRow("search, no match", editor["search_absent"], floor["search_absent"], "LIKE scan", "");
        printRow("peak memory (MB)", editor["peak_memory"], bare["peak_memory"], "bare window (MB)",
                 rows == 1000000 ? "target under 100 MB" : "");
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Offscreen is used only when no platform is set, so the benchmark can also run on a real
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString kind = arguments.value(0);
    if (kind == QLatin1String("--bare")) {
        measureBareWindow();
        return 0;
    }
    if (kind == QLatin1String("--bare-start")) {
        startBareWindow();
        return 0;
    }
    if (kind == QLatin1String("--editor-start")) {
        // The started editor runs with the data folder as its current directory, as the --editor
        // child does.
        platform::setCurrentDirectory(arguments.value(1));
        startEditor();
        return 0;
    }
    // The argument order is count first and folder second; compare does not use this mode.
    if (kind == QLatin1String("--make")) {
        makeData(arguments.value(2), arguments.value(1).toInt());
        return 0;
    }
    if (kind == QLatin1String("--floor")) {
        measureFloor(arguments.value(1).toInt(), arguments.value(2));
        return 0;
    }
    if (kind == QLatin1String("--editor")) {
        const QString previous = platform::currentDirectory();
        platform::setCurrentDirectory(arguments.value(2));
        measureEditor(arguments.value(1).toInt());
        // The previous directory is restored once measureEditor returns.
        platform::setCurrentDirectory(previous);
        return 0;
    }
    // The sizes may be given, e.g. "editor_list_bench 100000".
    QList<int> sizes;
    // Every remaining argument is read as a size; one that is not a number becomes 0.
    for (const QString &size : arguments)
        sizes << size.toInt();
    return compare(sizes.isEmpty() ? QList<int>{10000, 100000, 1000000} : sizes);
}
