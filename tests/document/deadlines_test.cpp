// The inputs of "Lhůtník" in the document: kept by a save and an opening,
// absent from older documents, and counted as changes.
#include "document/document.h"
#include "documentfixture.h"

#include <QTemporaryDir>

using namespace doctest;

namespace {

Calculation::DeadlineTexts deadline(const char* kind, const char* count, const char* event, const char* name,
                                    const char* from = "", const char* to = "", const char* suspension = "")
{
    return {QString::fromUtf8(kind), QString::fromUtf8(count), QString::fromUtf8(event),     QString::fromUtf8(name),
            QString::fromUtf8(from), QString::fromUtf8(to),    QString::fromUtf8(suspension)};
}

class DocumentDeadlinesTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    void save(Calculation& calc, const char* name)
    {
        calc.client = QStringLiteral("Novák");
        calc.subject = QStringLiteral("Smlouva o dílo");
        const document::SaveResult saved = document::save(path(name), calc, programFolder());
        ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    }
    // `calc` opened from `name`; holds inputs of its own before, so that an
    // opening that keeps them shows.
    void open(Calculation& calc, const char* name)
    {
        calc.deadlines[0] = deadline("3", "99", "1.1.2000", "staré");
        calc.periodStart = QStringLiteral("1.1.2000");
        const document::OpenResult opened = document::open(path(name), calc, rates(), messages);
        ASSERT_TRUE(opened.opened) << opened.error.toStdString();
        EXPECT_TRUE(opened.message().isEmpty()) << opened.message().toStdString();
    }

    QTemporaryDir dir;
    RecordingMessages messages;
};

} // namespace

TEST_F(DocumentDeadlinesTest, BothDeadlinesAndThePeriodComeBackAsTyped)
{
    const struct {
        const char* name;
        std::array<Calculation::DeadlineTexts, 2> deadlines;
        const char* periodStart;
        const char* periodEnd;
    } cases[] = {
        {"both.xml",
         {deadline("0", "15", "15.1.2014", "Odpor \"A\" & <B>", "20.1.2014", "22.1.2014", "přerušení"),
          deadline("2", "3", "1.3.2013", "Odvolání")},
         "1.1.2014",
         "3.1.2014"},
        {"second.xml", {Calculation::DeadlineTexts(), deadline("1", "", "", "jen název")}, "", ""},
        {"period.xml", {}, "", "31.12.2025"},
        // A count that gives no deadline is kept as typed all the same.
        {"refused.xml", {deadline("", "abc", "32.1.2014", "")}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calculation calc;
        calc.deadlines = c.deadlines;
        calc.periodStart = QString::fromUtf8(c.periodStart);
        calc.periodEnd = QString::fromUtf8(c.periodEnd);
        save(calc, c.name);
        EXPECT_FALSE(calc.isModified());
        EXPECT_TRUE(readAll(path(c.name)).contains("<Lhutnik"));

        Calculation back;
        open(back, c.name);
        EXPECT_EQ(back.deadlines, c.deadlines);
        EXPECT_EQ(back.periodStart, calc.periodStart);
        EXPECT_EQ(back.periodEnd, calc.periodEnd);
        EXPECT_FALSE(back.isModified());
    }
}

TEST_F(DocumentDeadlinesTest, ADocumentWithoutThemOpensWithEmptyInputsAndNoneAreWritten)
{
    Calculation calc;
    const QString golden = goldenPath();
    const document::OpenResult opened = document::open(golden, calc, rates(), messages);
    ASSERT_TRUE(opened.opened);
    EXPECT_EQ(calc.deadlines, (std::array<Calculation::DeadlineTexts, 2>{}));
    EXPECT_TRUE(calc.periodStart.isEmpty());
    EXPECT_FALSE(calc.isModified());

    Calculation none;
    save(none, "none.xml");
    EXPECT_FALSE(readAll(path("none.xml")).contains("Lhut"));
    Calculation back;
    open(back, "none.xml");
    EXPECT_EQ(back.deadlines, (std::array<Calculation::DeadlineTexts, 2>{}));
    EXPECT_TRUE(back.periodStart.isEmpty());
}

TEST_F(DocumentDeadlinesTest, AnEditOfADeadlineIsAChangeUntilSaved)
{
    Calculation calc;
    save(calc, "edit.xml");
    ASSERT_FALSE(calc.isModified());
    calc.deadlines[1].name = QStringLiteral("Odvolání");
    EXPECT_TRUE(calc.isModified());
    calc.deadlines[1].name.clear();
    EXPECT_FALSE(calc.isModified());
    calc.periodEnd = QStringLiteral("3.1.2014");
    EXPECT_TRUE(calc.isModified());
    save(calc, "edit.xml");
    EXPECT_FALSE(calc.isModified());
}
