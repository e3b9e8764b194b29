/*
 * Checks the launcher INI text functions and the functions that read and write torbprod.ini in a
 * data folder. iniDisplayText turns the lines read from the file into the text shown.
 * iniWithLanguageLine puts a language line into that text. iniFileBytes turns edited text back
 * into bytes, reusing a former line's bytes where its shown text is unchanged. loadLauncherIni
 * gives the text and the bytes that saveLauncherIni takes and updates. Writes that cannot be made
 * throw platform::Failure.
 */
#include "launcher/settings/LauncherIni.h"

#include "launcher/services/IniLines.h"
#include "platform/Failure.h"
#include "tests/support/fixtures/TempFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace
{

using settings::iniDisplayText;
using settings::iniWithLanguageLine;

// what names the case; lines are the file's lines as read, shown the text expected from them.
struct DisplayCase {
    const char *what;
    QStringList lines;
    QString shown;
};

TEST(LauncherIniText, ShowsTrimmedLinesUpToTheFirstEmptyOne)
{
    // Lines are trimmed and joined with CRLF, and the first empty line ends the text, showing as
    // the break after the last kept line. In the third case the leading blank line goes and the
    // one between A and B stays empty, giving A, break, break, B, break.
    const std::vector<DisplayCase> cases = {
        {"blanks inside kept, terminator shown as a final break",
         {QStringLiteral("LANGUE = 1"), QStringLiteral("VOSKERAND= a b"), QString(), QStringLiteral("X=1")},
         QStringLiteral("LANGUE = 1\r\nVOSKERAND= a b\r\n")},
        {"first line empty", {QString(), QStringLiteral("LANGUE=1")}, QString()},
        {"leading blank lines vanish, a later one stays empty",
         {QStringLiteral("  "), QStringLiteral(" A "), QStringLiteral("   "), QStringLiteral("B"), QString()},
         QStringLiteral("A\r\n\r\nB\r\n")},
        {"no terminator", {QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("A\r\nB")},
    };
    for (const DisplayCase &c : cases)
        EXPECT_EQ(iniDisplayText(c.lines), c.shown) << c.what;
}

struct LanguageCase {
    const char *what;
    QString text;
    QString line;
    QString result;
};

TEST(LauncherIniText, LanguageLineReplacesTheOldOnesAndStandsInTheContent)
{
    // In the sixth case the lines A, empty, empty, B become A, LANGUE=1, empty, B: the new line
    // takes one empty line's place. In the fourth, langue=1 is not taken for the key and stays.
    const std::vector<LanguageCase> cases = {
        {"spaced key survives as its tight form, which is then removed",
         QStringLiteral("LANGUE = 1\r\nVOSKERAND= a b\r\n"), settings::LanguageLine2,
         QStringLiteral("VOSKERAND=ab\r\nLANGUE=2")},
        {"only the language line", QStringLiteral("LANGUE=1\r\n"), settings::LanguageLine2,
         QStringLiteral("LANGUE=2")},
        {"no option: the line goes, a break is left", QStringLiteral("A\r\nLANGUE=2"), QString(),
         QStringLiteral("A\r\n")},
        {"lower-case key is kept", QStringLiteral("langue=1\r\n"), settings::LanguageLine2,
         QStringLiteral("langue=1\r\nLANGUE=2")},
        {"the removed line's break and the terminator: the line moves before the empty one",
         QStringLiteral("X=1\r\nLANGUE=1\r\n"), settings::LanguageLine2,
         QStringLiteral("X=1\r\nLANGUE=2\r\n")},
        {"three breaks in a row become two, the line before them", QStringLiteral("A\r\n\r\n\r\nB"),
         settings::LanguageLine1, QStringLiteral("A\r\nLANGUE=1\r\n\r\nB")},
        {"only line breaks", QStringLiteral("\r\n\r\n\r\n"), settings::LanguageLine1,
         QStringLiteral("LANGUE=1\r\n")},
    };
    for (const LanguageCase &c : cases) {
        const QString result = iniWithLanguageLine(c.text, c.line);
        EXPECT_EQ(result, c.result) << c.what;
        // With an option given, the result split on CRLF must have that line among those
        // services::iniContent returns.
        if (!c.line.isEmpty()) {
            EXPECT_TRUE(services::iniContent(result.split(QStringLiteral("\r\n"))).contains(c.line))
                << c.what;
        }
    }
}

// former holds the file's lines as bytes, text the edited text, written the expected file.
struct BytesCase {
    const char *what;
    QList<QByteArray> former;
    QString text;
    QByteArray written;
};

TEST(LauncherIniText, LinesLeftAsShownAreWrittenBackByteForByte)
{
    // A shown line that matches a former line after trimming takes that line's bytes. Other lines
    // are encoded like the file, or as UTF-8 with no file or where the file's code page lacks a
    // character, and every line ends in CRLF. In the last case, two former lines read as the same
    // text serve the first two shown lines in order, and the third, with none left, is encoded
    // like a typed line.
    const std::vector<BytesCase> cases = {
        {"code page file untouched",
         {"NOM=Soci\xe9t\xe9", "LANGUE=1", ""},
         QStringLiteral("NOM=Société\r\nLANGUE=1\r\n"),
         "NOM=Soci\xe9t\xe9\r\nLANGUE=1\r\n\r\n"},
        {"a typed line in the file's code page",
         {"NOM=Soci\xe9t\xe9"},
         QStringLiteral("NOM=Société\r\nV=Orléans"),
         "NOM=Soci\xe9t\xe9\r\nV=Orl\xe9\x61ns\r\n"},
        {"what the code page lacks in UTF-8",
         {"NOM=Soci\xe9t\xe9"},
         QStringLiteral("V=中é"),
         "V=\xe4\xb8\xad\xc3\xa9\r\n"},
        {"a UTF-8 file stays UTF-8",
         {"NOM=Soci\xc3\xa9t\xc3\xa9"},
         QStringLiteral("NOM=Société\r\nV=é"),
         "NOM=Soci\xc3\xa9t\xc3\xa9\r\nV=\xc3\xa9\r\n"},
        {"no file: UTF-8", {}, QStringLiteral("V=é\r\n"), "V=\xc3\xa9\r\n\r\n"},
        {"blanks around an untouched line kept", {"  A = 1 "}, QStringLiteral("A = 1"), "  A = 1 \r\n"},
        {"an edited line loses its old bytes", {"A=\xe9"}, QStringLiteral("A=\xe9!"), "A=\xe9!\r\n"},
        {"a line of blanks shown empty is written empty",
         {"A", "   ", "B"},
         QStringLiteral("A\r\n\r\nB"),
         "A\r\n\r\nB\r\n"},
        {"each former line serves once, in order",
         {"X=\xe9", "X=\xc3\xa9"},
         QStringLiteral("X=é\r\nX=é\r\nX=é"),
         "X=\xe9\r\nX=\xc3\xa9\r\nX=\xe9\r\n"},
    };
    for (const BytesCase &c : cases)
        EXPECT_EQ(settings::iniFileBytes(c.text, c.former).toHex(' '), c.written.toHex(' ')) << c.what;
}

class LauncherIniFile : public ::testing::Test
{
protected:
    // SOC1 is made here, since a write into a folder that does not exist throws.
    LauncherIniFile() { QDir().mkpath(data); }

    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(data + name);
        // An ASSERT here only leaves write; the calling test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const QString &name) const
    {
        QFile file(data + name);
        // An absent file reads as <missing>, so it never matches expected bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QStringList files() const { return QDir(data).entryList(QDir::Files); }

    testing_support::TempFolder folder;
    // Declared after folder, so folder exists when this is built.
    const QString data = folder.file(QStringLiteral("SOC1")) + u'/';
};

TEST_F(LauncherIniFile, MissingFileLoadsAsEmptyText)
{
    const settings::LauncherIniRead loaded = settings::loadLauncherIni(data);
    EXPECT_EQ(loaded.text, QString());
    // No bytes at all, not an empty array.
    EXPECT_EQ(loaded.bytes, std::nullopt);
}

TEST_F(LauncherIniFile, SaveReplacesTheFileFoundIgnoringCaseAndClearsTheBackup)
{
    // An upper-case file and a lower-case backup: the save finds each whatever its case.
    write(QStringLiteral("TORBPROD.INI"), "LANGUE=1\r\n\r\nAFTER=1\r\n");
    write(QStringLiteral("torbprod.inibak"), "old");
    settings::LauncherIniRead loaded = settings::loadLauncherIni(data);
    // The text stops at the empty line, so AFTER=1 is neither shown nor kept by the save.
    ASSERT_EQ(loaded.text, QStringLiteral("LANGUE=1\r\n"));

    EXPECT_TRUE(settings::saveLauncherIni(data, QStringLiteral("A=1\r\nLANGUE=2"), loaded.bytes));
    // The bytes held are replaced by those just written.
    EXPECT_EQ(loaded.bytes, "A=1\r\nLANGUE=2\r\n");

    // The backup is gone and the file keeps its upper-case name.
    EXPECT_EQ(files(), QStringList{QStringLiteral("TORBPROD.INI")});
    EXPECT_EQ(read(QStringLiteral("TORBPROD.INI")), "A=1\r\nLANGUE=2\r\n");
}

// A file made on the original workstations, and a UTF-8 line added since: both shown as they read,
// and after a language change every untouched line is the same bytes.
TEST_F(LauncherIniFile, CodePageAndUtf8LinesAreShownAndSurviveASave)
{
    // Two lines whose bytes are in different encodings, each shown as its text.
    write(QStringLiteral("torbprod.ini"), "NOM=Soci\xe9t\xe9\r\nVILLE=Orl\xc3\xa9\x61ns\r\nLANGUE=1\r\n\r\n");
    settings::LauncherIniRead loaded = settings::loadLauncherIni(data);
    EXPECT_EQ(loaded.text, QStringLiteral("NOM=Société\r\nVILLE=Orléans\r\nLANGUE=1\r\n"));

    EXPECT_TRUE(settings::saveLauncherIni(data, iniWithLanguageLine(loaded.text, settings::LanguageLine2),
                                          loaded.bytes));

    // Only the language line changes; the other lines keep their bytes and the empty line after
    // them stays.
    EXPECT_EQ(read(QStringLiteral("torbprod.ini")),
              "NOM=Soci\xe9t\xe9\r\nVILLE=Orl\xc3\xa9\x61ns\r\nLANGUE=2\r\n\r\n");
}

TEST_F(LauncherIniFile, LanguageOnlyFileReadsBackWithItsTerminator)
{
    storage::FileContents written;
    EXPECT_TRUE(settings::writeLanguageOnly(data, settings::LanguageLine1, written));
    // The language line is followed by an empty line, and loading stops there.
    EXPECT_EQ(read(QStringLiteral("torbprod.ini")), "LANGUE=1\r\n\r\n");
    EXPECT_EQ(settings::loadLauncherIni(data).text, QStringLiteral("LANGUE=1\r\n"));

    EXPECT_TRUE(settings::writeLanguageOnly(data, QString(), written));
    // With no language, only the two breaks are left.
    EXPECT_EQ(read(QStringLiteral("torbprod.ini")), "\r\n\r\n");
}

TEST_F(LauncherIniFile, WritesThatCannotBeMadeThrow)
{
    // NOWHERE is never made, so each write throws.
    const QString missing = folder.file(QStringLiteral("NOWHERE")) + u'/';
    storage::FileContents none;
    EXPECT_THROW(settings::saveLauncherIni(missing, QStringLiteral("A=1"), none), platform::Failure);
    EXPECT_THROW(settings::writeLanguageOnly(missing, settings::LanguageLine1, none), platform::Failure);
}

} // namespace
