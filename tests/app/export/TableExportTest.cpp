#include "export/TableExport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace sirius {
namespace {

// A table with one telling row; the rest stay zero.
class TableExportTest : public ::testing::Test {
protected:
    TableExportTest() {
        table[2].t = 0.5; // shifts the offsets' doubles exactly
        table[2].ax = -0.871;
    }
    void TearDown() override { QLocale::setDefault(localeBefore); }

    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    EphemerisTable table;
    const QLocale localeBefore;
};

TEST_F(TableExportTest, FormFollowsTheDecimalSeparatorOfTheLocale) {
    struct Case {
        QLocale locale;
        const char* lineOfRow2;
    } const cases[] = {
        {QLocale::c(), "2,1744.4295,1894.8147,0.5000,-0.871,"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "2,1744.4295,1894.8147,0.5000,-0.871,"},
        {QLocale(QLocale::German, QLocale::Germany), "2;1744,4295;1894,8147;0,5000;-0,871;"},
        {QLocale(QLocale::French, QLocale::France), "2;1744,4295;1894,8147;0,5000;-0,871;"},
        {QLocale(QLocale::German, QLocale::Switzerland), "2,1744.4295,1894.8147,0.5000,-0.871,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        const QByteArray csv = tableCsv(table, csvFormFor(c.locale));
        EXPECT_TRUE(csv.contains(QByteArray("\r\n") + c.lineOfRow2)) << csv.left(300).data();
        const bool decimalComma = c.lineOfRow2[1] == ';';
        // The time column counts from the periastron; T is the period.
        EXPECT_TRUE(csv.startsWith(
            decimalComma
                ? "Zeile;Jahr (1744 bis 1894);Jahr (1894 bis 2044);t seit Periastron [Jahre];"
                : "Zeile,Jahr (1744 bis 1894),Jahr (1894 bis 2044),t seit Periastron [Jahre],"))
            << csv.left(120).data();
    }
}

TEST_F(TableExportTest, WritesTheTableInTheUsersLocale) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tabelle.csv"));
    QString reason;
    ASSERT_TRUE(writeTableCsv(table, path, reason)) << reason.toStdString();
    EXPECT_EQ(read(path), tableCsv(table, CsvForm::SemicolonDecimalComma));

    // An existing file is replaced whole.
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(writeTableCsv(table, path, reason)) << reason.toStdString();
    EXPECT_EQ(read(path), tableCsv(table, CsvForm::CommaPoint));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("tabelle.csv")});
}

TEST_F(TableExportTest, DashWritesToStandardOutput) {
    QLocale::setDefault(QLocale::c());
    ::testing::internal::CaptureStdout();
    QString reason;
    const bool written = writeTableCsv(table, QStringLiteral("-"), reason);
    const std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(written) << reason.toStdString();
    EXPECT_EQ(QByteArray::fromStdString(out), tableCsv(table, CsvForm::CommaPoint));
}

// The tests run as root, for whom no permission fails: a missing folder and a
// name taken by a folder make the write fail instead.
TEST_F(TableExportTest, FailedWriteLeavesNothingBehindAndSaysWhy) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.csv")));
    for (const QString& name :
         {QStringLiteral("missing/tabelle.csv"), QStringLiteral("taken.csv")}) {
        SCOPED_TRACE(name.toStdString());
        QString reason;
        EXPECT_FALSE(writeTableCsv(table, dir.filePath(name), reason));
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList{QStringLiteral("taken.csv")});
        EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("taken.csv"))).isEmpty());
    }
}

// A name that stands for something other than a file (a pipe here, a device
// such as /dev/full where root may replace it) is not replaced by a file.
TEST_F(TableExportTest, ANameThatIsNoRegularFileIsLeftAsItIs) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.csv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QString reason;
    EXPECT_FALSE(writeTableCsv(table, pipe, reason));
    EXPECT_FALSE(reason.isEmpty());
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("pipe.csv")});
}

} // namespace
} // namespace sirius
