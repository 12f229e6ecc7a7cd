// The central bank's rate histories: what is refused, and the merge into the
// program's table.
#include "interest/interestlogic.h"
#include "interest/interestmath.h"
#include "interest/ratehistory.h"
#include "interest/ratenotes.h"
#include "interest/ratetable.h"
#include "shell/calculation.h"
#include "shell/czech.h"
#include "shell/messages.h"
#include "testsupport.h"

using namespace interest;
using testsupport::u;

namespace {

const char* const kRepoHeader = "PLATNA_OD|CNB_REPO_SAZBA_V_%";
const char* const kDiscountHeader = "PLATNA_OD|CNB_DISKONTNI_SAZBA_V_%";

QByteArray history(const char* header, const char* lines)
{
    return QByteArray("\xEF\xBB\xBF") + header + "\r\n" + lines;
}

struct RefusalCase {
    const char* why;
    QByteArray bytes;
    const char* message; // a part of the message
};

class HistoryRefusal : public ::testing::TestWithParam<RefusalCase> { };

TEST_P(HistoryRefusal, RefusesTheWholeFileNamingTheLine)
{
    const RefusalCase& c = GetParam();
    try {
        parseBankHistory(c.bytes, BankRate::Repo, QStringLiteral("repo.txt"));
        FAIL() << c.why << ": accepted";
    } catch (const RateUpdateError& e) {
        EXPECT_TRUE(e.message().contains(u(c.message))) << c.why << ": " << e.message().toStdString();
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("repo.txt"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().endsWith(u("Sazby nebyly změněny."))) << e.message().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bad, HistoryRefusal,
    ::testing::Values(
        RefusalCase{"an HTML page", "<!DOCTYPE html><html><body>Stránka nenalezena</body></html>", "stránka HTML"},
        RefusalCase{"an HTML page after a BOM", "\xEF\xBB\xBF\r\n  <html><head>", "stránka HTML"},
        RefusalCase{"a wrong header", history("DATUM|SAZBA", "20250509|3,50\r\n"), "řádek 1: hlavička „DATUM|SAZBA“"},
        RefusalCase{"the discount file given as the repo file", history(kDiscountHeader, "20250509|2,50\r\n"),
                    "řádek 1: je to historie diskontní sazby"},
        RefusalCase{"a malformed line", history(kRepoHeader, "20250207|3,75\r\n20250509;3,50\r\n"),
                    "řádek 3: „20250509;3,50“ není záznam"},
        RefusalCase{"a decimal point", history(kRepoHeader, "20250509|3.50\r\n"), "řádek 2:"},
        RefusalCase{"a line cut short", history(kRepoHeader, "20250207|3,75\r\n2025050"), "řádek 3: „2025050“"},
        RefusalCase{"a rate cut short", history(kRepoHeader, "20250207|3,75\r\n20250509|3,"), "řádek 3:"},
        RefusalCase{"an empty line inside", history(kRepoHeader, "20250207|3,75\r\n\r\n20250509|3,50\r\n"), "řádek 3:"},
        RefusalCase{"no such day", history(kRepoHeader, "20250230|3,75\r\n"), "řádek 2: „20250230“ není platné datum"},
        RefusalCase{"a day twice", history(kRepoHeader, "20250207|3,75\r\n20250509|3,50\r\n20250509|3,25\r\n"),
                    "řádek 4: den 09.05.2025 je v souboru podruhé (poprvé na řádku 3)"},
        RefusalCase{"days out of order", history(kRepoHeader, "20250509|3,50\r\n20250207|3,75\r\n"),
                    "řádek 3: den 07.02.2025 je dřívější"},
        RefusalCase{"a rate above 100 %", history(kRepoHeader, "20250509|150,00\r\n"), "řádek 2: sazba 150,00 %"},
        RefusalCase{"a negative rate", history(kRepoHeader, "20250509|-0,10\r\n"), "mimo rozsah 0 až 100 %"},
        RefusalCase{"an empty file", QByteArray(), "soubor je prázdný"},
        RefusalCase{"a header alone", history(kRepoHeader, ""), "neobsahuje žádný záznam"},
        RefusalCase{"over 1 MB", history(kRepoHeader, "20250509|3,50\r\n") + QByteArray(1024 * 1024, '\n'),
                    "větší než 1 MB"},
        RefusalCase{"not UTF-8", history(kRepoHeader, "20250509|3,50\r\n\xFF\xFE"), "není text v kódování UTF-8"}),
    testsupport::NamedBy<&RefusalCase::why>());

TEST(BankHistory, ReadsThePublishedForm)
{
    // BOM, CR LF, a final line break, oldest first; rates as written.
    const BankHistory h = parseBankHistory(history(kRepoHeader, "19951208|11,30\r\n20120928|0,05\r\n20250509|3,50\r\n"),
                                           BankRate::Repo, QStringLiteral("repo"));
    ASSERT_EQ(h.records.size(), 3);
    EXPECT_EQ(h.records.at(0).from, QDate(1995, 12, 8));
    EXPECT_EQ(h.records.at(1).text, QStringLiteral("0,05"));
    EXPECT_DOUBLE_EQ(h.records.at(2).value, 3.5);
    // Without the BOM and with bare LF, as a mirror may keep it; 0 and 100 are rates.
    const BankHistory plain = parseBankHistory("PLATNA_OD|CNB_DISKONTNI_SAZBA_V_%\n19900101|0\n19910101|100,00",
                                               BankRate::Discount, QStringLiteral("d"));
    EXPECT_EQ(plain.records.size(), 2);
}

// The program's table as a code-list file holds it, newest first.
codelist::Rows table(std::initializer_list<QStringList> rows)
{
    return codelist::Rows(rows);
}

const codelist::Rows kTable = table({
    {"19.06.2026", "3,75", "2,75", "UNVERIFIED"},
    {"09.05.2025", "3,50", "2,50"},
    {"07.02.2025", "3,75", "2,75"},
    {"01.01.2000", "5,25", "5,00"},
    {"08.12.1995", "11,30", "8,00"},
    {"01.01.1990", "", "4,00"},
    {"01.01.1900", "", ""},
});

BankHistory repoOf(const char* lines)
{
    return parseBankHistory(history(kRepoHeader, lines), BankRate::Repo, QStringLiteral("repo"));
}
BankHistory discountOf(const char* lines)
{
    return parseBankHistory(history(kDiscountHeader, lines), BankRate::Discount, QStringLiteral("diskont"));
}

// The bank's files agreeing with the table, and saying a little more.
const char* const kRepo = "19951208|11,30\r\n20250207|3,75\r\n20250509|3,50\r\n20260619|3,75\r\n";
const char* const kDiscount = "19900101|3,00\r\n19951208|8,00\r\n20250207|2,75\r\n20250509|2,50\r\n20260619|2,75\r\n";

struct MergeCase {
    const char* why;
    const char* repo;
    const char* discount;
    QStringList added;   // dates
    QStringList changed; // dates
    int confirmed;
    const char* firstAffected; // "" for none
};

class Merge : public ::testing::TestWithParam<MergeCase> { };

TEST_P(Merge, SaysWhatChanges)
{
    const MergeCase& c = GetParam();
    const RateMerge m = mergeBankHistories(kTable, repoOf(c.repo), discountOf(c.discount), QDate(2026, 12, 13));
    QStringList added;
    for (const RateRowChange& r : m.added)
        added << cz::formatDate(r.date);
    QStringList changed;
    for (const RateRowChange& r : m.changed)
        changed << cz::formatDate(r.date);
    EXPECT_EQ(added, c.added) << c.why;
    EXPECT_EQ(changed, c.changed) << c.why;
    EXPECT_EQ(m.confirmed.size(), c.confirmed) << c.why;
    EXPECT_EQ(m.firstAffected.isValid() ? cz::formatDate(m.firstAffected) : QString(),
              QString::fromLatin1(c.firstAffected))
        << c.why;
    // Whatever the case: newest first, the guard row last, the old rows untouched.
    ASSERT_FALSE(m.rows.isEmpty());
    EXPECT_EQ(m.rows.last(), (QStringList{"01.01.1900", "", ""})) << c.why;
    EXPECT_TRUE(m.rows.contains(QStringList{"01.01.1990", "", "4,00"})) << c.why;
    for (int i = 1; i < m.rows.size(); ++i)
        EXPECT_GT(cz::toDate(m.rows.at(i - 1).at(0)), cz::toDate(m.rows.at(i).at(0))) << c.why << " row " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Merge,
    ::testing::Values(
        MergeCase{"the bank confirms every row it has", kRepo, kDiscount, {}, {}, 4, ""},
        MergeCase{"a new decision",
                  "19951208|11,30\r\n20250207|3,75\r\n20250509|3,50\r\n20260619|3,75\r\n20261105|3,50\r\n",
                  kDiscount,
                  {"05.11.2026"},
                  {},
                  4,
                  "05.11.2026"},
        MergeCase{"the unconfirmed row is wrong",
                  "19951208|11,30\r\n20250207|3,75\r\n20250509|3,50\r\n20260619|3,25\r\n",
                  "19900101|3,00\r\n19951208|8,00\r\n20250207|2,75\r\n20250509|2,50\r\n20260619|2,25\r\n",
                  {},
                  {"19.06.2026"},
                  3,
                  "19.06.2026"},
        MergeCase{"only the repo rate moved: the discount rate is carried forward",
                  "19951208|11,30\r\n20250207|3,75\r\n20250509|3,50\r\n20260619|3,75\r\n20261001|4,00\r\n",
                  kDiscount,
                  {"01.10.2026"},
                  {},
                  4,
                  "01.10.2026"},
        MergeCase{"a file older than the table: the newer row stays",
                  "19951208|11,30\r\n20250207|3,75\r\n20250509|3,50\r\n",
                  "19900101|3,00\r\n19951208|8,00\r\n20250207|2,75\r\n20250509|2,50\r\n",
                  {},
                  {},
                  3,
                  ""},
        MergeCase{"rates written otherwise are the same rates",
                  "19951208|11,3\r\n20250207|3,75\r\n20250509|3,5\r\n20260619|3,75\r\n",
                  kDiscount,
                  {},
                  {},
                  4,
                  ""}),
    testsupport::NamedBy<&MergeCase::why>());

TEST(Merge, ShowsOldAndNewAndCarriesTheOtherRate)
{
    const RateMerge m = mergeBankHistories(
        kTable, repoOf("19951208|11,30\r\n20250207|3,75\r\n20250509|3,50\r\n20260619|3,25\r\n20261001|3,00\r\n"),
        discountOf(kDiscount), QDate(2026, 12, 13));
    ASSERT_EQ(m.changed.size(), 1);
    EXPECT_EQ(m.changed.first().before, (QStringList{"19.06.2026", "3,75", "2,75", "UNVERIFIED"}));
    EXPECT_EQ(m.changed.first().after, (QStringList{"19.06.2026", "3,25", "2,75", "CNB 13.12.2026"}));
    ASSERT_EQ(m.added.size(), 1);
    EXPECT_EQ(m.added.first().after, (QStringList{"01.10.2026", "3,00", "2,75", "CNB 13.12.2026"}));
    EXPECT_EQ(m.keptWithoutBank, (QList<QDate>{QDate(2000, 1, 1)}));
    const QString text = describeMerge(m).join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(u("První den, kterého se změna týká: 19.06.2026"))) << text.toStdString();
    EXPECT_TRUE(text.contains(u("19.06.2026  repo 3,75 %, diskontní 2,75 % → repo 3,25 %, diskontní 2,75 %")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u("01.10.2026  repo 3,00 %, diskontní 2,75 %"))) << text.toStdString();
    EXPECT_TRUE(text.contains(u("zůstávají: 01.01.2000"))) << text.toStdString();
}

TEST(Merge, TheSameFilesTwiceChangeNothingTheSecondTime)
{
    const BankHistory repo = repoOf("19951208|11,30\r\n20250509|3,50\r\n20260619|3,25\r\n20261105|3,00\r\n");
    const BankHistory discount = discountOf(kDiscount);
    const RateMerge first = mergeBankHistories(kTable, repo, discount, QDate(2026, 12, 13));
    ASSERT_TRUE(first.differs());
    const RateMerge second = mergeBankHistories(first.rows, repo, discount, QDate(2026, 12, 20));
    EXPECT_FALSE(second.differs());
    EXPECT_EQ(second.rows, first.rows);
    EXPECT_EQ(describeMerge(second), QStringList{u("Sazby jsou aktuální.")});
}

TEST(Merge, ConfirmingTheUnverifiedRowSaysSo)
{
    const RateMerge m = mergeBankHistories(kTable, repoOf(kRepo), discountOf(kDiscount), QDate(2026, 12, 13));
    const QString text = describeMerge(m).join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(u("19.06.2026 (dosud: neověřeno)"))) << text.toStdString();
    EXPECT_EQ(m.rows.first(), (QStringList{"19.06.2026", "3,75", "2,75", "CNB 13.12.2026"}));
}

TEST(Merge, RefusesATableWithARowThatIsNoDate)
{
    EXPECT_THROW(mergeBankHistories(table({{"19.06.2026", "3,75", "2,75"}, {"x", "1", "1"}}), repoOf(kRepo),
                                    discountOf(kDiscount), QDate(2026, 12, 13)),
                 RateUpdateError);
}

TEST(RateMarks, DecidingRowAndItsNotice)
{
    const RateTable shipped(kTable);
    EXPECT_EQ(shipped.mark(1), QStringLiteral("UNVERIFIED"));
    EXPECT_TRUE(shipped.rowNeedsNotice(1));
    EXPECT_EQ(shipped.mark(2), QString());
    EXPECT_FALSE(shipped.rowNeedsNotice(2));
    // A delay from 15.07.2026: the half-year from 01.07.2026 takes the row of 19.06.2026.
    EXPECT_EQ(shipped.lookup(QDate(2026, 7, 15)).row, 1);
    EXPECT_EQ(shipped.lookup(QDate(2026, 3, 1)).row, 2);
    const QString note = statutoryRateNote(shipped, QDate(2026, 7, 14), QDate(2026, 12, 31));
    EXPECT_EQ(note,
              u("Částka vychází z údaje, který nebyl ověřen v textu předpisu: repo sazba 3,75 % od 19.06.2026 (ČNB)."));
    EXPECT_EQ(statutoryRateNote(shipped, QDate(2026, 3, 1), QDate(2026, 12, 31)), QString());

    // Taken from the bank, the same row is the bank's word.
    const RateMerge m = mergeBankHistories(kTable, repoOf(kRepo), discountOf(kDiscount), QDate(2026, 12, 13));
    const RateTable taken(m.rows);
    EXPECT_EQ(taken.mark(1), u("ČNB, staženo 13.12.2026"));
    EXPECT_FALSE(taken.rowNeedsNotice(1));
    EXPECT_EQ(statutoryRateNote(taken, QDate(2026, 7, 14), QDate(2026, 12, 31)), QString());
}

TEST(RateMarks, AStatutoryClaimOnTheUnconfirmedRateSaysSoOnItsRowAndInTheStatement)
{
    const RateTable shipped(kTable);
    Calculation calc;
    RecordingMessages messages;
    auto add = [&](const char* due) {
        InterestForm form;
        chooseClaimKind(form, Statutory);
        form.amountText = QStringLiteral("10000");
        form.dueDateText = QString::fromLatin1(due);
        form.endDateText = QStringLiteral("31.12.2026");
        return interest::addClaim(form, calc, messages, shipped);
    };
    ASSERT_TRUE(add("15.07.2026").added);
    ASSERT_TRUE(add("15.03.2026").added); // decided by the row of 09.05.2025
    const QString note = u(
        "Částka vychází z údaje, který nebyl ověřen v textu předpisu: repo sazba 3,75 % od 19.06.2026 (ČNB).");
    EXPECT_EQ(calc.claims().rowSourceNote(1), note);
    EXPECT_EQ(calc.claims().rowSourceNote(2), QString());
    // Another note of the row stays beside it.
    calc.claims().setRowSourceNote(2, QStringLiteral("jiná poznámka"));
    const QStringList memo = runStatement(calc, shipped, messages);
    EXPECT_EQ(memo.last(), u("Pohledávka č. 1: ") + note);
    EXPECT_EQ(calc.claims().rowSourceNote(2), QStringLiteral("jiná poznámka"));

    // With the table taken from the bank the statement no longer names it.
    const RateTable taken(mergeBankHistories(kTable, repoOf(kRepo), discountOf(kDiscount), QDate(2026, 12, 13)).rows);
    const QStringList after = runStatement(calc, taken, messages);
    EXPECT_FALSE(after.join('\n').contains(u("nebyl ověřen"))) << after.join('\n').toStdString();
    EXPECT_EQ(calc.claims().rowSourceNote(1), QString());
}

} // namespace
