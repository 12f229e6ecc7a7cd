// Rows of the per-act computation whose value or wording changed with the
// law: the injured party and the constitutional complaint from 2025, the
// guardian before § 9(5) existed, the provision each row names on its day,
// and the acts of § 11 by their wordings.
#include "fees/feetrees.h"
#include "fees/legalacts.h"
#include "fees/tariffform.h"
#include "formtest_support.h"
#include "shell/czech.h"
#include "testsupport.h"

using testsupport::amt;

using namespace fees;

namespace {

int at(const char* code)
{
    return positionOfCode(tariffTree(), QString::fromLatin1(code));
}

QDate d(const char* text)
{
    return cz::toDate(QString::fromLatin1(text));
}

// § 10(5) from 2025: the amount of § 10(2) for the penalty of the offence,
// or the amount awarded where it is higher; for non-pecuniary harm at most
// 500 000 Kč. An act not needed for the claim leaves the amount empty.
// Before 2025 the matters of 2006 keep "at least 10 000"; from 2025 they
// refuse and say where to go.
TEST(TariffRows, TheInjuredPartyAtBothSidesOf2025)
{
    struct Case {
        const char* code;
        const char* date;
        const char* amount;
        QString value; // empty: refused
        QString fee;
    };
    const Case cases[] = {
        {"2.2", "31.12.2024", "5000", amt("10 000,00"), amt("1 500,00")},
        {"1.1.4", "31.12.2024", "25000", amt("25 000,00"), amt("2 100,00")},
        {"2.2", "01.01.2025", "5000", "", ""},
        {"1.1.4", "01.01.2025", "5000", "", ""},
        {"2.3.1", "31.12.2024", "5000", "", ""}, // not yet
        {"2.3.1", "01.01.2025", "5000", amt("10 000,00"), amt("1 500,00")},
        {"2.3.1", "01.01.2025", "", amt("10 000,00"), amt("1 500,00")},
        {"2.3.2", "01.01.2025", "5000", amt("40 000,00"), amt("2 700,00")},
        {"2.3.2", "01.01.2025", "60000", amt("60 000,00"), amt("3 500,00")},
        {"2.3.3", "15.03.2026", "", amt("75 000,00"), amt("4 100,00")},
        {"2.3.4", "15.03.2026", "900000", amt("900 000,00"), amt("11 900,00")}, // damages: no cap
        {"2.4.1", "01.01.2025", "", amt("10 000,00"), amt("1 500,00")},
        {"2.4.4", "15.03.2026", "900000", amt("500 000,00"), amt("10 300,00")}, // non-pecuniary: capped
        {"2.4.4", "15.03.2026", "90000", amt("113 000,00"), amt("5 620,00")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.date + " " + c.amount);
        const AddedRow r = addTariff({ActsKind, c.date, at(c.code), c.amount});
        ASSERT_EQ(r.added, !c.value.isEmpty()) << r.messages.join(' ').toStdString();
        if (r.added) {
            EXPECT_EQ(r.cells.mid(2, 2), (QStringList{c.value, c.fee}));
        } else if (d(c.date) >= QDate(2025, 1, 1) && QString::fromLatin1(c.code) != QLatin1String("2.3.1")) {
            EXPECT_EQ(r.messages, QStringList{tariffMatterEndWarning(at(c.code))});
        } else {
            EXPECT_EQ(r.messages, QStringList{tariffMatterNotYetWarning(at(c.code))});
        }
    }
}

// § 9(6) from 2025: 30 000 only in guardianship, care of minors and adoption;
// the other matters of § 9(2) keep its value; social security left § 9(2) and
// falls under "ostatní". The item that lumped them together ends.
TEST(TariffRows, TheConstitutionalComplaintAtBothSidesOf2025)
{
    struct Case {
        const char* code;
        const char* date;
        QString value; // empty: refused
    };
    const Case cases[] = {
        {"5.1", "31.12.2024", amt("5 000,00")},
        {"5.1", "01.01.2025", ""},
        {"5.3", "31.12.2024", ""},
        {"5.3", "01.01.2025", amt("30 000,00")},
        {"5.4", "31.12.2024", ""},
        {"5.4", "01.01.2025", amt("10 000,00")},
        {"5.2", "31.12.2024", amt("50 000,00")},
        {"5.2", "01.01.2025", amt("128 000,00")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.date);
        const AddedRow r = addTariff({ActsKind, c.date, at(c.code)});
        ASSERT_EQ(r.added, !c.value.isEmpty()) << r.messages.join(' ').toStdString();
        if (r.added) {
            EXPECT_EQ(r.cells.value(2), c.value);
        }
    }
    EXPECT_EQ(addTariff({ActsKind, "01.01.2025", at("5.1")}).messages, QStringList{tariffMatterEndWarning(at("5.1"))});
}

// Before § 9(5) came (276/2006) the guardian of an absent party had no value
// of its own: no amount is asked for, the value is 0 and the fee is the
// scale's lowest line, 250 Kč.
TEST(TariffRows, TheGuardianBefore2006HasNoValueAndTheLowestFee)
{
    TariffForm f;
    resetTariffForm(f);
    chooseTariffItem(f, at(kAnnulledGuardianCode));
    f.date = QStringLiteral("15.08.2006");
    changeTariffDate(f);
    EXPECT_FALSE(f.valueEnabled);

    const AddedRow before = addTariff({ActsKind, "15.08.2006", at(kAnnulledGuardianCode)});
    ASSERT_TRUE(before.added) << before.messages.join(' ').toStdString();
    EXPECT_EQ(before.cells.mid(2, 2), (QStringList{"0,00", "250,00"}));
    const AddedRow from = addTariff({ActsKind, "01.09.2006", at(kAnnulledGuardianCode)});
    ASSERT_TRUE(from.added);
    EXPECT_EQ(from.cells.mid(2, 2), (QStringList{"500,00", "300,00"}));
}

// The provision a row names is the one of its act's day; the tree shows the
// current one.
TEST(TariffRows, EachRowNamesTheProvisionOfItsDay)
{
    struct Case {
        const char* code;
        const char* date;
        const char* ending; // of the row's description
    };
    const Case cases[] = {
        {"1.1.3", "31.12.2012", "<B>(§9/4)</B>"},
        {"1.1.3", "01.01.2013", "<B>(§9/4 a)</B>"},
        {"1.1.3", "01.01.2025", "<B>(§9a/1 a)</B>"},
        {"1.2.4", "01.01.2010", "<B>(§9/3 c)</B>"},
        {"1.2.5", "01.01.2010", "<B>(§9/3 e)</B>"},
        {"1.2.6", "01.01.2010", "z jiných zdravotních důvodů … <B>(§9/5)</B>"},
        {"1.2.7.1", "01.01.2010", "<B>(§9/3 d)</B>"},
        {"1.2.7.2", "31.12.2024", "<B>(§9/4 a)</B>"},
        {"1.2.7.2", "01.01.2025", "<B>(§9a/1 a)</B>"},
        {"2.1.1", "31.12.2024", "neveřejném zasedání <B>(§10/2)</B>"},
        {"2.1.1", "01.01.2025", "neveřejném zasedání <B>(§10/1)</B>"},
        {"2.1.2", "31.12.2024", "nepřevyšuje 1 rok <B>(§10/3 a)</B>"},
        {"2.1.5", "01.01.2025", "výjimečný trest <B>(§10/2 d)</B>"},
        {"3.4", "31.12.2024", "výjimečný trest <B>(§10/3 d)</B>"},
        {"3.4", "01.01.2025", "výjimečný trest <B>(§10a, §10/2 d)</B>"},
        {"4.1", "31.12.2024", "včetně řízení o přestupcích nebo o jiných správních deliktech <B>(§10/1)</B>"},
        {"4.1", "01.01.2025", "zastupování ve správním řízení, není-li dále stanoveno jinak <B>(§10b/1)</B>"},
        {"4.2", "31.12.2024", "pojištění <B>(§9/2)</B>"},
        {"4.2", "01.01.2025", "zastupování ve správním řízení <B>(§10b/1)</B>"},
        {"4.3", "31.12.2012", "soudního řádu správního <B>(§9/3 f)</B>"},
        {"4.3", "01.01.2013", "soudního řádu správního <B>(§9/4 d)</B>"},
        {"4.3", "31.12.2024", "soudního řádu správního <B>(§9/4 d)</B>"},
        {"4.3", "01.01.2025", "soudního řádu správního <B>(§9/5)</B>"},
        {"5.2", "31.12.2012", "ostatní <B>(§9/3 g)</B>"},
        {"5.2", "01.01.2013", "ostatní <B>(§9/4 e)</B>"},
        {"5.2", "01.01.2025", "ostatní <B>(§9/6)</B>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.date);
        const QString ending = QString::fromUtf8(c.ending);
        EXPECT_TRUE(tariffMatterDescription(at(c.code), d(c.date)).endsWith(ending))
            << tariffMatterDescription(at(c.code), d(c.date)).toStdString();
        // the row of an act that day, where the matter has a value then
        if (!tariffMatterEnded(at(c.code), d(c.date))) {
            const AddedRow r = addTariff({ActsKind, c.date, at(c.code), "50000"});
            ASSERT_TRUE(r.added) << r.messages.join(' ').toStdString();
            EXPECT_TRUE(r.cells.value(1).endsWith(ending)) << r.cells.value(1).toStdString();
        }
    }
    // From 2025 the juvenile matters speak of a child under 15.
    EXPECT_TRUE(
        tariffMatterText(at("3.1"), d("31.12.2024")).startsWith(QString::fromUtf8("výkonu funkce opatrovníka")));
    EXPECT_TRUE(tariffMatterText(at("3.1"), d("01.01.2025"))
                    .startsWith(QString::fromUtf8("zastupování dítěte mladšího 15 let")));
    EXPECT_EQ(tariffTree().node(at("3.1")).text, tariffMatterText(at("3.1"), QDate()));
}

// No text, in any wording, ends in a cut tag or holds markup that is not
// whole, and none is longer than a node holds.
TEST(TariffRows, EveryWordingHoldsWholeMarkup)
{
    for (int p = 0; p < tariffTree().size(); ++p) {
        const TariffMatter* matter = tariffMatterAt(p);
        QList<QString> texts{QString::fromUtf8(matter->text)};
        if (matter->wordings)
            for (const auto& row : matter->wordings->rows()) {
                // the wording as a row of its first day shows it: a label put
                // in place must not push the text over the limit
                const QString shown = tariffMatterText(p, row.from.isValid() ? row.from : QDate(1996, 7, 1));
                EXPECT_TRUE(shown.endsWith(QStringLiteral(")</B>"))) << p << " " << shown.toStdString();
                texts << shown;
            }
        for (const QString& text : texts) {
            SCOPED_TRACE(testing::Message() << p << " " << text.toStdString());
            EXPECT_LE(text.size(), ChoiceTree::kMaxTextLength);
            EXPECT_EQ(text.count(QStringLiteral("<B>")), text.count(QStringLiteral("</B>")));
            const QString plain = ChoiceTree::stripMarkup(text);
            EXPECT_FALSE(plain.contains(QLatin1Char('<')) || plain.contains(QLatin1Char('>')));
            EXPECT_EQ(plain.size(), QString(text).remove(QStringLiteral("<B>")).remove(QStringLiteral("</B>")).size());
        }
    }
}

// § 11 by its wordings: letter g) of paragraph 2 from 2006, letter h) and the
// new letter d) of paragraph 1 from 2013, the action for annulment in letter
// k) and "právní jednání" in letter m) from 2014, letters n) and o) from 2025.
TEST(TariffRows, TheActsOfSection11AtBothSidesOfEachChange)
{
    struct Case {
        const char* code;
        const char* date;
        const char* holds; // nullptr: not an act of that wording
    };
    const Case cases[] = {
        {"2g", "31.08.2006", nullptr},
        {"2g", "01.09.2006", "účast při přípravě jednání"},
        {"2h", "31.12.2012", nullptr},
        {"2h", "01.01.2013", "jednoduchá výzva k plnění"},
        {"1d", "31.12.2012", "písemné podání soudu nebo jinému orgánu týkající se věci samé"},
        {"1d", "01.01.2013", "výzva k plnění se základním skutkovým a právním rozborem"},
        {"1k", "31.12.2013", "návrh na obnovu řízení, popřípadě stížnost"},
        {"1k", "01.01.2014", "návrh na obnovu řízení, žaloba pro zmatečnost, popřípadě stížnost"},
        {"1m", "31.12.2013", "sepsání listiny o právním úkonu"},
        {"1m", "01.01.2014", "sepsání listiny o právním jednání"},
        {"1n", "31.12.2024", nullptr},
        {"1n", "01.01.2025", "stížnost proti usnesení o zahájení trestního stíhání"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.date);
        const LegalAct* act = legalActAt(QString::fromLatin1(c.code), d(c.date));
        ASSERT_EQ(act != nullptr, c.holds != nullptr);
        if (act) {
            EXPECT_TRUE(QString::fromUtf8(act->text).contains(QString::fromUtf8(c.holds)));
        }
        // "Přidat" with that act: refused before its wording, and the note in
        // the wording of the day after it
        const AddedRow r = addTariff({ActsKind, c.date, 3, "", "1", SmallClaimCivil, "100", "", c.code});
        EXPECT_EQ(r.added, c.holds != nullptr) << r.messages.join(' ').toStdString();
        if (r.added) {
            EXPECT_TRUE(r.cells.value(8).contains(QString::fromUtf8(c.holds))) << r.cells.value(8).toStdString();
            EXPECT_TRUE(r.sourceNote.isEmpty()) << r.sourceNote.toStdString();
        } else {
            EXPECT_TRUE(r.messages.value(0).contains(cz::formatDate(legalActFirstDay(QString::fromLatin1(c.code)))));
        }
    }
    // The wording before 2006 is not in the public copy of the decree.
    const AddedRow early = addTariff({ActsKind, "31.08.2006", 3, "", "1", SmallClaimCivil, "100", "", "1a"});
    ASSERT_TRUE(early.added);
    EXPECT_FALSE(early.sourceNote.isEmpty());
}

} // namespace
