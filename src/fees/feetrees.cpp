#include "fees/feetrees.h"

#include "fees/feedates.h"
#include "shell/czech.h"
#include "shell/lawmarks.h"

#include <algorithm>

namespace fees {

namespace {

using lawmarks::kUnverified;
using lawmarks::kVerified;

// The law of the rows below: the decree and the amendment that set the figure.
#define AT2013 "vyhl. 177/1996 Sb. ve znění vyhl. 486/2012 Sb."
#define AT2014 "vyhl. 177/1996 Sb. ve znění vyhl. 390/2013 Sb."
#define AT2025 "vyhl. 177/1996 Sb. ve znění vyhl. 258/2024 Sb."

constexpr TariffValueRule fixed(int value)
{
    return TariffValueRule{TariffValueKind::Fixed, value};
}

constexpr TariffValueRule noValue()
{
    return TariffValueRule{TariffValueKind::NoValue};
}

constexpr TariffValueRule typedUpTo(int cap)
{
    return TariffValueRule{TariffValueKind::Typed, 0, cap, 0};
}

constexpr TariffValueRule typedAtLeast(int minimum)
{
    return TariffValueRule{TariffValueKind::Typed, 0, 0, minimum};
}

// § 10(5) from 2025: the amount of § 10(2) for the penalty, or the amount
// awarded where it is higher; an act not needed for the claim leaves the
// amount empty.
constexpr TariffValueRule bandOrAwarded(int band, int cap)
{
    return TariffValueRule{TariffValueKind::Typed, 0, cap, band, true};
}

constexpr int kNonPecuniaryCap = 500000; // § 9a, § 10(5), § 10b(4), (5)
constexpr int kNoCap = 0;

// § 10(2) from 2025, by the upper limit of the penalty: (a) at most one year,
// (b) at most five, (c) at most ten, (d) more or an exceptional penalty.
// § 10a (children under 15) and § 10(5) (the injured party) take the same.
constexpr int kDefenceBand2025[] = {10000, 40000, 75000, 113000};
// § 9(2) from 2025.
constexpr int kSection9_2Of2025 = 10000;

const QDate k2013{2013, 1, 1};
const QDate k2014{2014, 1, 1};
const QDate k2025{2025, 1, 1};
// The finding 4/2026 Sb. annulled part of § 9(7) on the day it was
// promulgated; the decree's consolidated wording with it applies from then.
const QDate kFinding4of2026{2026, 1, 15};

// A matter whose tariff value is the same rule on every day.
DatedRule<TariffValueRule> always(const TariffValueRule& rule)
{
    return {{QDate(), rule, "vyhl. 177/1996 Sb."}};
}

// A matter of the tree of 2006: its value before `TariffChangeDate` and from
// then on.
DatedRule<TariffValueRule> since1996(int before, int from)
{
    return {{QDate(), fixed(before), "vyhl. 177/1996 Sb."},
            {TariffChangeDate, fixed(from), "vyhl. 177/1996 Sb. (znění od 1. 9. 2006)"}};
}

// The guardian of an absent party: the tariff gave such a guardian no value
// of its own before § 9(5) came in 2006, and the program has always charged
// the fee of the scale's lowest line for it then.
DatedRule<TariffValueRule> guardianSince2006(int from)
{
    return {{QDate(), noValue(), "vyhl. 177/1996 Sb. (bez § 9 odst. 5; odměna z nejnižšího pásma § 7)"},
            {TariffChangeDate, fixed(from),
             "vyhl. 177/1996 Sb., § 9 odst. 5 ve znění vyhl. 276/2006 Sb. (čl. I bod 11)", kVerified}};
}

// A proceeding of the flat-fee decree: its value before `TariffChangeDate`
// and from then on.
DatedRule<int> since1996Flat(int before, int from)
{
    return {{QDate(), before, "vyhl. 484/2000 Sb."},
            {TariffChangeDate, from, "vyhl. 484/2000 Sb. (znění od 1. 9. 2006)"}};
}

// The changes of the tariff after 2006, each named once; the matters point at
// the change that set their value.
struct TariffChanges {
    // The matters of the tree of 2006.
    const TariffValueChange s9_1{"§ 9 odst. 1",
                                 {{k2013, fixed(10000), AT2013 ", § 9 odst. 1 (čl. I bod 5)", kVerified},
                                  {k2025, fixed(30000), AT2025 ", § 9 odst. 1 (čl. I bod 3)", kVerified}}};

    const TariffValueChange s9_2{"§ 9 odst. 2",
                                 {{k2013, fixed(5000), AT2013 ", § 9 odst. 2 (čl. I bod 6)", kVerified},
                                  {k2025, fixed(kSection9_2Of2025), AT2025 ", § 9 odst. 2 (čl. I bod 4)", kVerified}}};

    const TariffValueChange socialSecurity{"§ 9 odst. 2, od 1. 1. 2025 § 10b odst. 1 (sociální zabezpečení)",
                                           {{k2013, fixed(5000), AT2013 ", § 9 odst. 2 (čl. I bod 6)", kVerified},
                                            {k2025, fixed(18000), AT2025 ", § 10b odst. 1 (čl. I body 4 a 20)",
                                             kVerified}}};

    // From 2025 the tree holds this matter as the two below and "ostatní".
    const TariffValueChange complaintOfAChild{
        "§ 9 odst. 2 s § 9 odst. 4 písm. e) (ústavní stížnost)",
        {{k2013, fixed(5000), AT2013 ", § 9 odst. 2 a odst. 4 písm. e) (čl. I body 6 a 8)", kVerified}}};

    const TariffValueChange complaintChildMatters{
        "§ 9 odst. 6 věta druhá (ústavní stížnost: opatrovnická věc, péče o nezletilé, osvojení)",
        {{k2025, fixed(30000), AT2025 ", § 9 odst. 6 věta druhá (čl. I bod 8)", kVerified}}};

    const TariffValueChange complaintOtherSection9_2{
        "§ 9 odst. 6 věta první s § 9 odst. 2 (ústavní stížnost v ostatních věcech odst. 2)",
        {{k2025, fixed(kSection9_2Of2025), AT2025 ", § 9 odst. 2 a 6 (čl. I body 4 a 8)", kVerified}}};

    const TariffValueChange s9_3{"§ 9 odst. 3",
                                 {{k2013, fixed(35000), AT2013 ", § 9 odst. 3 (čl. I bod 7)", kVerified},
                                  {k2025, fixed(65000), AT2025 ", § 9 odst. 3 (čl. I bod 5)", kVerified}}};

    const TariffValueChange s9_4a{"§ 9 odst. 4 písm. a), od 1. 1. 2025 § 9a odst. 1 písm. a)",
                                  {{k2013, fixed(50000), AT2013 ", § 9 odst. 4 písm. a) (čl. I bod 8)", kVerified},
                                   {k2025, typedUpTo(kNonPecuniaryCap), AT2025 ", § 9a odst. 1 písm. a) (čl. I bod 9)",
                                    kVerified}}};

    const TariffValueChange administrativeCourt{
        "§ 9 odst. 4 písm. d), od 1. 1. 2025 § 9 odst. 5 (soudní řád správní)",
        {{k2013, fixed(50000), AT2013 ", § 9 odst. 4 písm. d) (čl. I bod 8)", kVerified},
         {k2025, fixed(88000), AT2025 ", § 9 odst. 5 (čl. I bod 8)", kVerified}}};

    const TariffValueChange constitutionalComplaint{
        "§ 9 odst. 4 písm. e), od 1. 1. 2025 § 9 odst. 6 (ústavní stížnost)",
        {{k2013, fixed(50000), AT2013 ", § 9 odst. 4 písm. e) (čl. I bod 8)", kVerified},
         {k2025, fixed(128000), AT2025 ", § 9 odst. 6 (čl. I bod 8)", kVerified}}};

    const TariffValueChange absentPartyGuardian{"§ 9 odst. 5 (opatrovník)",
                                                {{k2013, fixed(1000), AT2013 ", § 9 odst. 5 (čl. I bod 9)",
                                                  kVerified}}};

    // § 10(1) as 276/2006 (point 12) worded it; no amendment touched it
    // until 258/2024 (point 10) repealed it.
    const TariffValueChange administrativeProceedings{
        "§ 10 odst. 1, od 1. 1. 2025 § 10b odst. 1 (správní řízení)",
        {{TariffChangeDate, fixed(5000), "vyhl. 177/1996 Sb., § 10 odst. 1 ve znění vyhl. 276/2006 Sb. (čl. I bod 12)",
          kVerified},
         {k2025, fixed(18000), AT2025 ", § 10b odst. 1 (čl. I body 10 a 20)", kVerified}}};

    const TariffValueChange closedSession{"§ 10 odst. 2, od 1. 1. 2025 § 10 odst. 1 (neveřejné zasedání)",
                                          {{k2025, fixed(1000), AT2025 ", § 10 odst. 1 (čl. I body 10 a 11)",
                                            kVerified}}};

    const TariffValueChange s10_3a{"§ 10 odst. 3 písm. a), od 1. 1. 2025 § 10 odst. 2 písm. a)",
                                   {{k2013, fixed(5000), AT2013 ", § 10 odst. 3 písm. a) (čl. I bod 10)", kVerified},
                                    {k2025, fixed(kDefenceBand2025[0]), AT2025 ", § 10 odst. 2 písm. a) (čl. I bod 13)",
                                     kVerified}}};

    // § 10a as 618/2004 worded it (the guardian of a child takes the amounts
    // of § 10(3)) held until 258/2024 (point 19) replaced it.
    const TariffValueChange juvenileA{
        "§ 10a s § 10 odst. 3 písm. a), od 1. 1. 2025 § 10a s § 10 odst. 2 písm. a)",
        {{k2013, fixed(5000), AT2013 ", § 10 odst. 3 písm. a) (čl. I bod 10); § 10a ve znění vyhl. 618/2004 Sb.",
          kVerified},
         {k2025, fixed(kDefenceBand2025[0]), AT2025 ", § 10a a § 10 odst. 2 písm. a) (čl. I body 13 a 19)",
          kVerified}}};

    const TariffValueChange s10_3b{"§ 10 odst. 3 písm. b) a § 10a, od 1. 1. 2025 § 10 odst. 2 písm. b) a § 10a",
                                   {{k2025, fixed(kDefenceBand2025[1]),
                                     AT2025 ", § 10 odst. 2 písm. b) a § 10a (čl. I body 14 a 19)", kVerified}}};

    const TariffValueChange s10_3c{"§ 10 odst. 3 písm. c) a § 10a, od 1. 1. 2025 § 10 odst. 2 písm. c) a § 10a",
                                   {{k2025, fixed(kDefenceBand2025[2]),
                                     AT2025 ", § 10 odst. 2 písm. c) a § 10a (čl. I body 15 a 19)", kVerified}}};

    const TariffValueChange s10_3d{"§ 10 odst. 3 písm. d) a § 10a, od 1. 1. 2025 § 10 odst. 2 písm. d) a § 10a",
                                   {{k2025, fixed(kDefenceBand2025[3]),
                                     AT2025 ", § 10 odst. 2 písm. d) a § 10a (čl. I body 16 a 19)", kVerified}}};

    // § 10(5) from 2025: the injured party; the amounts of § 10(2) by the
    // penalty, or the amount awarded where higher (for non-pecuniary harm at
    // most 500 000 Kč).
    const TariffValueChange victimA{"§ 10 odst. 5 s odst. 2 písm. a) (poškozený)",
                                    {{k2025, bandOrAwarded(kDefenceBand2025[0], kNoCap),
                                      AT2025 ", § 10 odst. 5 a odst. 2 písm. a) (čl. I body 13 a 18)", kVerified}}};
    const TariffValueChange victimB{"§ 10 odst. 5 s odst. 2 písm. b) (poškozený)",
                                    {{k2025, bandOrAwarded(kDefenceBand2025[1], kNoCap),
                                      AT2025 ", § 10 odst. 5 a odst. 2 písm. b) (čl. I body 14 a 18)", kVerified}}};
    const TariffValueChange victimC{"§ 10 odst. 5 s odst. 2 písm. c) (poškozený)",
                                    {{k2025, bandOrAwarded(kDefenceBand2025[2], kNoCap),
                                      AT2025 ", § 10 odst. 5 a odst. 2 písm. c) (čl. I body 15 a 18)", kVerified}}};
    const TariffValueChange victimD{"§ 10 odst. 5 s odst. 2 písm. d) (poškozený)",
                                    {{k2025, bandOrAwarded(kDefenceBand2025[3], kNoCap),
                                      AT2025 ", § 10 odst. 5 a odst. 2 písm. d) (čl. I body 16 a 18)", kVerified}}};
    const TariffValueChange victimHarmA{"§ 10 odst. 5 s odst. 2 písm. a) (poškozený, nemajetková újma)",
                                        {{k2025, bandOrAwarded(kDefenceBand2025[0], kNonPecuniaryCap),
                                          AT2025 ", § 10 odst. 5 a odst. 2 písm. a) (čl. I body 13 a 18)", kVerified}}};
    const TariffValueChange victimHarmB{"§ 10 odst. 5 s odst. 2 písm. b) (poškozený, nemajetková újma)",
                                        {{k2025, bandOrAwarded(kDefenceBand2025[1], kNonPecuniaryCap),
                                          AT2025 ", § 10 odst. 5 a odst. 2 písm. b) (čl. I body 14 a 18)", kVerified}}};
    const TariffValueChange victimHarmC{"§ 10 odst. 5 s odst. 2 písm. c) (poškozený, nemajetková újma)",
                                        {{k2025, bandOrAwarded(kDefenceBand2025[2], kNonPecuniaryCap),
                                          AT2025 ", § 10 odst. 5 a odst. 2 písm. c) (čl. I body 15 a 18)", kVerified}}};
    const TariffValueChange victimHarmD{"§ 10 odst. 5 s odst. 2 písm. d) (poškozený, nemajetková újma)",
                                        {{k2025, bandOrAwarded(kDefenceBand2025[3], kNonPecuniaryCap),
                                          AT2025 ", § 10 odst. 5 a odst. 2 písm. d) (čl. I body 16 a 18)", kVerified}}};

    // The matters added to the tree; each has no value before its first row.
    const TariffValueChange s9a_1bc{"§ 9a odst. 1 písm. b), c)",
                                    {{k2025, typedUpTo(kNonPecuniaryCap),
                                      AT2025 ", § 9a odst. 1 písm. b), c) (čl. I bod 9)", kVerified}}};

    const TariffValueChange s9a_3{"§ 9a odst. 3",
                                  {{k2025, typedUpTo(0), AT2025 ", § 9a odst. 3 (čl. I bod 9)", kVerified}}};

    const TariffValueChange s9a_1d{"§ 9a odst. 1 písm. d)",
                                   {{k2025, typedUpTo(kNonPecuniaryCap), AT2025 ", § 9a odst. 1 písm. d) (čl. I bod 9)",
                                     kVerified}}};

    const TariffValueChange s9a_2a{"§ 9a odst. 2 písm. a)",
                                   {{k2025, typedUpTo(kNonPecuniaryCap), AT2025 ", § 9a odst. 2 písm. a) (čl. I bod 9)",
                                     kVerified}}};

    const TariffValueChange s9a_2b{"§ 9a odst. 2 písm. b)",
                                   {{k2025, fixed(30000), AT2025 ", § 9a odst. 2 písm. b) (čl. I bod 9)", kVerified}}};

    const TariffValueChange s9_4b{"§ 9 odst. 4 písm. b), od 1. 1. 2025 § 9 odst. 4 písm. a)",
                                  {{k2013, fixed(50000), AT2013 ", § 9 odst. 4 písm. b) (čl. I bod 8)", kVerified},
                                   {k2025, fixed(113000), AT2025 ", § 9 odst. 4 písm. a) (čl. I bod 7)", kVerified}}};

    const TariffValueChange s9_4c{"§ 9 odst. 4 písm. c), od 1. 1. 2025 § 9 odst. 4 písm. b)",
                                  {{k2013, fixed(50000), AT2013 ", § 9 odst. 4 písm. c) (čl. I bod 8)", kVerified},
                                   {k2025, fixed(113000), AT2025 ", § 9 odst. 4 písm. b) (čl. I bod 7)", kVerified}}};

    const TariffValueChange s9_3f{"§ 9 odst. 3 písm. f)",
                                  {{k2025, fixed(65000), AT2025 ", § 9 odst. 3 písm. f) (čl. I body 5 a 6)",
                                    kVerified}}};

    const TariffValueChange adultMaintenance{"§ 9 odst. 2 (výživné zletilých dětí)",
                                             {{k2025, fixed(kSection9_2Of2025), AT2025 ", § 9 odst. 2 (čl. I bod 4)",
                                               kVerified}}};

    const TariffValueChange liquidationGuardian{"§ 9 odst. 7 (zrušení a likvidace právnické osoby)",
                                                {{k2025, fixed(5000), AT2025 ", § 9 odst. 7 (čl. I bod 8)",
                                                  kVerified}}};

    const TariffValueChange s9_7{
        "§ 9 odst. 7, od 15. 1. 2026 § 9 odst. 2",
        {{k2025, fixed(5000), AT2025 ", § 9 odst. 7 (čl. I bod 8)", kVerified},
         {kFinding4of2026, fixed(kSection9_2Of2025),
          "nález ÚS 4/2026 Sb. (část § 9 odst. 7 zrušena dnem vyhlášení); vyhl. 177/1996 Sb., § 9 odst. 2",
          kVerified}}};

    const TariffValueChange s10b_2a{"§ 10b odst. 2 písm. a)",
                                    {{k2025, fixed(10000), AT2025 ", § 10b odst. 2 písm. a) (čl. I bod 20)",
                                      kVerified}}};

    const TariffValueChange s10b_2b{"§ 10b odst. 2 písm. b)",
                                    {{k2025, fixed(40000), AT2025 ", § 10b odst. 2 písm. b) (čl. I bod 20)",
                                      kVerified}}};

    const TariffValueChange s10b_2c{"§ 10b odst. 2 písm. c)",
                                    {{k2025, fixed(75000), AT2025 ", § 10b odst. 2 písm. c) (čl. I bod 20)",
                                      kVerified}}};

    const TariffValueChange s10b_4a{"§ 10b odst. 4 písm. a)",
                                    {{k2025, typedUpTo(kNonPecuniaryCap),
                                      AT2025 ", § 10b odst. 4 písm. a) (čl. I bod 20)", kVerified}}};

    const TariffValueChange s10b_4b{"§ 10b odst. 4 písm. b)",
                                    {{k2025, fixed(75000), AT2025 ", § 10b odst. 4 písm. b) (čl. I bod 20)",
                                      kVerified}}};

    const TariffValueChange s10b_5a{"§ 10b odst. 5 písm. a)",
                                    {{k2025, typedUpTo(kNonPecuniaryCap),
                                      AT2025 ", § 10b odst. 5 písm. a) (čl. I bod 20)", kVerified}}};

    const TariffValueChange s10b_5b{"§ 10b odst. 5 písm. b)",
                                    {{k2025, fixed(113000), AT2025 ", § 10b odst. 5 písm. b) (čl. I bod 20)",
                                      kVerified}}};

    const TariffValueChange partFive{"§ 9 odst. 4 písm. d), od 1. 1. 2025 § 9 odst. 5 (část pátá o. s. ř.)",
                                     {{k2014, fixed(50000), AT2014 ", § 9 odst. 4 písm. d) (čl. I bod 8)", kVerified},
                                      {k2025, fixed(88000), AT2025 ", § 9 odst. 5 (čl. I bod 8)", kVerified}}};

    QList<const TariffValueChange*> listing() const
    {
        return {&s9_1,
                &s9_2,
                &socialSecurity,
                &complaintOfAChild,
                &s9_3,
                &s9_4a,
                &administrativeCourt,
                &constitutionalComplaint,
                &absentPartyGuardian,
                &administrativeProceedings,
                &closedSession,
                &s10_3a,
                &juvenileA,
                &s10_3b,
                &s10_3c,
                &s10_3d,
                &s9a_1bc,
                &s9a_3,
                &s9a_1d,
                &s9a_2a,
                &s9a_2b,
                &s9_4b,
                &s9_4c,
                &s9_3f,
                &adultMaintenance,
                &liquidationGuardian,
                &s9_7,
                &s10b_2a,
                &s10b_2b,
                &s10b_2c,
                &s10b_4a,
                &s10b_4b,
                &s10b_5a,
                &s10b_5b,
                &partFive,
                &victimA,
                &victimB,
                &victimC,
                &victimD,
                &victimHarmA,
                &victimHarmB,
                &victimHarmC,
                &victimHarmD,
                &complaintChildMatters,
                &complaintOtherSection9_2};
    }
};

// The matters the tariff stopped covering, each named once.
struct TariffEnds {
    // The finding annulled § 9(5) on the day it was promulgated; finding
    // 4/2026 Sb. (point 6) names that day: 8 December 2021.
    const TariffMatterEnd absentPartyGuardian{
        "opatrovník nepřítomného účastníka (§ 9 odst. 5)",
        {{QDate(), false, "vyhl. 177/1996 Sb., § 9 odst. 5"},
         {QDate(2021, 12, 8), true,
          "nález ÚS 443/2021 Sb. (den vyhlášení 8. 12. 2021 podle nálezu ÚS 4/2026 Sb., bod 6)", kVerified}},
        "Tarifní hodnotu opatrovníka nepřítomného účastníka (§ 9 odst. 5) zrušil Ústavní soud; pro úkony od "
        "8. 12. 2021 ji nelze použít. Nic nebylo přidáno."};

    // From 2025 § 10(5) values the injured party's case by the penalty: the
    // tree holds that as the matters 2.3 and 2.4.
    const TariffMatterEnd injuredPartyUntil2024{
        "zastupování poškozeného podle znění do 31. 12. 2024 (§ 10 odst. 5)",
        {{QDate(), false, "vyhl. 177/1996 Sb., § 10 odst. 5 ve znění vyhl. 276/2006 Sb. (čl. I bod 13)"},
         {k2025, true, AT2025 ", § 10 odst. 5 (čl. I body 10 a 18)", kVerified}},
        "Od 1. 1. 2025 je tarifní hodnotou při zastupování poškozeného částka podle horní hranice trestní sazby "
        "(§ 10 odst. 5 a odst. 2 advokátního tarifu), u úkonu k uplatnění nároku přiznaná částka, je-li vyšší. "
        "Zvolte ve větvi „trestní řízení“ položku zastupování poškozeného podle trestného činu. Nic nebylo přidáno."};

    // From 2025 § 9(6) values a constitutional complaint in the matters of
    // § 9(2) in three ways: the tree holds them as 5.3, 5.4 and "ostatní".
    const TariffMatterEnd complaintUntil2024{
        "ústavní stížnost ve věcech § 9 odst. 2 podle znění do 31. 12. 2024",
        {{QDate(), false, "vyhl. 177/1996 Sb., § 9 odst. 2"},
         {k2025, true, AT2025 ", § 9 odst. 2 a 6 (čl. I body 4 a 8)", kVerified}},
        "Od 1. 1. 2025 se tarifní hodnota ústavní stížnosti v těchto věcech liší (§ 9 odst. 6 advokátního tarifu). "
        "Zvolte položku podle věci: opatrovnická věc, péče soudu o nezletilé nebo osvojení; ostatní věci podle "
        "§ 9 odst. 2; nebo „ostatní“ (též věci sociálního zabezpečení). Nic nebylo přidáno."};

    QList<const TariffMatterEnd*> listing() const
    {
        return {&absentPartyGuardian, &injuredPartyUntil2024, &complaintUntil2024};
    }
};

// The letters of § 10(2) from 2025 (§ 10(3) before), by the upper limit of
// the penalty.
constexpr const char* kPenaltyLimits[] = {
    "jehož horní hranice nepřevyšuje 1 rok",
    "jehož horní hranice převyšuje 1 rok a nepřevyšuje 5 let",
    "jehož horní hranice převyšuje 5 let a nepřevyšuje 10 let",
    "převyšující 10 let anebo za který lze uložit výjimečný trest",
};

QChar letterOf(int band)
{
    return QLatin1Char(char('a' + band));
}

// Criminal defence by the penalty: 258/2024 (point 10) repealed § 10(1), so
// (3) became (2).
DatedRule<MatterWording> defence(int band)
{
    const QChar letter = letterOf(band);
    return {{QDate(), {{}, QString::fromUtf8("§ 10 odst. 3 písm. %1)").arg(letter)}, "vyhl. 177/1996 Sb."},
            {k2025,
             {{}, QString::fromUtf8("§ 10 odst. 2 písm. %1)").arg(letter), QString::fromUtf8("§10/2 %1").arg(letter)},
             AT2025 " (čl. I bod 10)",
             kVerified}};
}

// The juvenile matters: before 2025 § 10a spoke of the guardian of a child
// (618/2004), from 2025 of representing a child under 15 (point 19).
DatedRule<MatterWording> juvenile(int band)
{
    const QChar letter = letterOf(band);
    return {{QDate(),
             {{}, QString::fromUtf8("§ 10a s § 10 odst. 3 písm. %1)").arg(letter)},
             "vyhl. 177/1996 Sb., § 10a ve znění vyhl. 618/2004 Sb."},
            {k2025,
             {QString::fromUtf8(
                  "zastupování dítěte mladšího 15 let ve věci činu jinak trestného, za jehož odpovídající "
                  "trestný čin zákon stanoví trest odnětí svobody, %1 <B>(§10a, §10/2 %2)</B>")
                  .arg(QString::fromUtf8(kPenaltyLimits[band]), letter),
              QString::fromUtf8("§ 10a s § 10 odst. 2 písm. %1)").arg(letter)},
             AT2025 " (čl. I bod 19)",
             kVerified}};
}

// The matters whose text changed with the law, each with its wordings. The
// first row is the tree of 2006 (its own text); a later row holds the text of
// its day (at most 255 characters, like every node) or only the label of the
// provision its text names, where just the provision moved.
struct TariffWordings {
    const DatedRule<MatterWording> closedSession{
        {QDate(), {{}, "§ 10 odst. 2"}, "vyhl. 177/1996 Sb."},
        {k2025, {{}, "§ 10 odst. 1", "§10/1"}, AT2025 " (čl. I bod 10)", kVerified}};

    const DatedRule<MatterWording> defenceA = defence(0);
    const DatedRule<MatterWording> defenceB = defence(1);
    const DatedRule<MatterWording> defenceC = defence(2);
    const DatedRule<MatterWording> defenceD = defence(3);
    const DatedRule<MatterWording> juvenileA = juvenile(0);
    const DatedRule<MatterWording> juvenileB = juvenile(1);
    const DatedRule<MatterWording> juvenileC = juvenile(2);
    const DatedRule<MatterWording> juvenileD = juvenile(3);

    // From 2025 the misdemeanours are § 10b(2), the matters 4.4 to 4.6.
    const DatedRule<MatterWording> administrativeProceedings{
        {QDate(), {{}, "§ 10 odst. 1"}, "vyhl. 177/1996 Sb. (znění od 1. 9. 2006)"},
        {k2025,
         {"zastupování ve správním řízení, není-li dále stanoveno jinak <B>(§10b/1)</B>", "§ 10b odst. 1"},
         AT2025 " (čl. I body 10 a 20)",
         kVerified}};

    // From 2025 social security leaves § 9(2); the matter is valued as
    // administrative proceedings.
    const DatedRule<MatterWording> socialSecurity{
        {QDate(), {{}, "§ 9 odst. 2"}, "vyhl. 177/1996 Sb."},
        {k2025,
         {"ve věcech nároků fyzických osob v oblasti sociálního zabezpečení, důchodového, nemocenského a všeobecného "
          "zdravotního pojištění - zastupování ve správním řízení <B>(§10b/1)</B>",
          "§ 10b odst. 1"},
         AT2025 " (čl. I body 4 a 20)",
         kVerified}};

    // 486/2012 (points 7 and 8) moved the last two letters of § 9(3) into
    // § 9(4); 258/2024 (point 8) gave them paragraphs of their own.
    const DatedRule<MatterWording> administrativeCourt{
        {QDate(), {{}, "§ 9 odst. 3 písm. f)"}, "vyhl. 177/1996 Sb. ve znění vyhl. 68/2003 Sb."},
        {k2013, {{}, "§ 9 odst. 4 písm. d)", "§9/4 d"}, AT2013 " (čl. I body 7 a 8)", kVerified},
        {k2025, {{}, "§ 9 odst. 5", "§9/5"}, AT2025 " (čl. I bod 8)", kVerified}};

    const DatedRule<MatterWording> constitutionalComplaint{
        {QDate(), {{}, "§ 9 odst. 3 písm. g)"}, "vyhl. 177/1996 Sb."},
        {k2013, {{}, "§ 9 odst. 4 písm. e)", "§9/4 e"}, AT2013 " (čl. I body 7 a 8)", kVerified},
        {k2025, {{}, "§ 9 odst. 6", "§9/6"}, AT2025 " (čl. I bod 8)", kVerified}};

    // 486/2012 (point 8) made the paragraph letter a) of § 9(4); 258/2024
    // (point 9) moved it to § 9a(1)(a).
    const DatedRule<MatterWording> personalityRights{
        {QDate(), {{}, "§ 9 odst. 4"}, "vyhl. 177/1996 Sb. (znění od 1. 9. 2006)"},
        {k2013, {{}, "§ 9 odst. 4 písm. a)", "§9/4 a"}, AT2013 " (čl. I bod 8)", kVerified},
        {k2025, {{}, "§ 9a odst. 1 písm. a)", "§9a/1 a"}, AT2025 " (čl. I bod 9)", kVerified}};
};

#undef AT2013
#undef AT2014
#undef AT2025

const TariffChanges& tariffChanges()
{
    static const TariffChanges changes;
    return changes;
}

const TariffEnds& tariffEnds()
{
    static const TariffEnds ends;
    return ends;
}

const TariffWordings& tariffWordings()
{
    static const TariffWordings wordings;
    return wordings;
}

// A matter's text in a wording: its own, or another label in its bold
// provision, or a text of its own.
QString wordingText(const TariffMatter& matter, const MatterWording* wording)
{
    if (wording && !wording->text.isEmpty())
        return wording->text;
    QString text = QString::fromUtf8(matter.text);
    if (wording && !wording->label.isEmpty()) {
        const qsizetype provision = text.lastIndexOf(QStringLiteral("<B>("));
        text = text.left(provision) + QStringLiteral("<B>(") + wording->label + QStringLiteral(")</B>");
    }
    return text;
}

// The text a node shows in its tree.
template <typename Node>
QString shownText(const Node& node)
{
    return QString::fromUtf8(node.text);
}

// A matter shows its current wording.
template <>
QString shownText(const TariffMatter& matter)
{
    return wordingText(matter, matter.wordings ? &matter.wordings->rows().constLast().value : nullptr);
}

template <typename Node>
ChoiceTree choiceTreeOf(const QList<Node>& nodes, int (*listedValue)(const Node&))
{
    // The entries point at the texts while the tree takes them in.
    QList<QByteArray> texts;
    texts.reserve(nodes.size());
    for (const Node& n : nodes)
        texts.append(shownText(n).toUtf8());
    QList<ChoiceTree::Entry> entries;
    entries.reserve(nodes.size());
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes.at(i);
        entries.append({n.code, texts.at(i).constData(), n.isCategory() ? -1 : listedValue(n)});
    }
    return ChoiceTree(entries);
}

template <typename Node>
const Node* nodeAt(const QList<Node>& nodes, int position)
{
    return position >= 0 && position < nodes.size() ? &nodes.at(position) : nullptr;
}

std::optional<TariffValueSource> sourceOf(const TariffMatter& matter, const QDate& actDate)
{
    if (matter.isCategory())
        return std::nullopt;
    if (matter.change) {
        if (const auto* row = matter.change->values.rowAt(actDate))
            return TariffValueSource{row->value, matter.change, row};
    }
    if (const auto* row = matter.values.rowAt(actDate))
        return TariffValueSource{row->value};
    return std::nullopt; // an added matter before its first day
}

QDate firstDayOf(const TariffMatter& matter)
{
    if (!matter.addedLater() || !matter.change || matter.change->values.rows().isEmpty())
        return QDate();
    return matter.change->values.rows().constFirst().from;
}

// The day whose value the tree lists beside a matter: `TariffChangeDate`
// for the tree of 2006, the first day of an added matter.
QDate listedDay(const TariffMatter& matter)
{
    return matter.addedLater() ? firstDayOf(matter) : TariffChangeDate;
}

// The value `tolarius-cli tree` lists: the fixed value on the listed day, 0
// for a typed amount or no value.
int listedTariffValue(const TariffMatter& matter)
{
    const auto source = sourceOf(matter, listedDay(matter));
    return source && source->rule.kind == TariffValueKind::Fixed ? source->rule.value : 0;
}

int listedFlatValue(const FlatProceeding& proceeding)
{
    return proceeding.kind == FlatKind::Fixed ? proceeding.values.valueAt(TariffChangeDate, 0) : 0;
}

int listedLostTimeValue(const LostTimeItem&)
{
    return 0;
}

// Positions 0 to 55: the tree of 2006, then the matters added to the civil and
// administrative branches.
QList<TariffMatter> firstMatters(const TariffChanges& changes, const TariffEnds& ends, const TariffWordings& w)
{
    return {
        {"1", "civilní věci", NodeMark::Category},
        {"1.1", "penězi ocenitelné plnění", NodeMark::Category},
        {"1.1.1", "dle hodnoty věci <B>(§7)</B>", NodeMark::Item, always(typedUpTo(0)), nullptr},
        {"1.1.2", "zřízení nebo zrušení věcného břemene a dalších práv a povinností z věcných břemen <B>(§9/3 c)</B>",
         NodeMark::Item, since1996(10000, 25000), &changes.s9_3},
        {"1.1.3",
         "ve věcech osobnostních práv, ve věcech ochrany proti uveřejňování informací, které jsou zneužitím svobody projevu, slova a tisku podle právních předpisů o hromadných informačních prostředcích, a ve věcech vyplývajících z uplatňování … <B>(§9/4)</B>",
         NodeMark::Item, since1996(30000, 50000), &changes.s9_4a, nullptr, &w.personalityRights},
        {"1.1.4",
         "zastupování poškozeného v trestním řízení ve věci náhrady škody, jež byla poškozenému způsobena trestným činem <B>(§10/5)</B>",
         NodeMark::Item, always(typedAtLeast(10000)), nullptr, &ends.injuredPartyUntil2024},
        {"1.2", "penězi neocenitelné plnění", NodeMark::Category},
        {"1.2.1",
         "ve věcech péče o nezletilé, osvojení, pěstounské péče, způsobilosti k právním úkonům, přípustnosti převzetí nebo držení v ústavu zdravotnické péče, ve věcech opatrovnických, věcech prohlášení za mrtvého <B>(§9/2)</B>",
         NodeMark::Item, since1996(500, 1000), &changes.s9_2},
        {"1.2.2", "určení, zda tu je právní vztah nebo právo, určení neplatnosti právního úkonu <B>(§9/3 a)</B>",
         NodeMark::Item, since1996(10000, 25000), &changes.s9_3},
        {"1.2.3", "žalob na projev vůle směřující ke vzniku, změně nebo zániku právního úkonu <B>(§9/3 b)</B>",
         NodeMark::Item, since1996(10000, 25000), &changes.s9_3},
        {"1.2.4", "zřízení nebo zrušení věcného břemene a dalších práv a povinností z věcných břemen <B>(§9/3 c)</B>",
         NodeMark::Item, since1996(10000, 25000), &changes.s9_3},
        {"1.2.5", "nájmů nebytových prostor, staveb a pozemků <B>(§9/3 e)</B>", NodeMark::Item, since1996(10000, 25000),
         &changes.s9_3},
        {"1.2.6",
         "při výkonu funkce opatrovníka ustanoveného soudem účastníku řízení, jehož pobyt není znám, jemuž se nepodařilo doručit na známou adresu v cizině, který byl stižen duševní poruchou nebo z jiných zdravotních důvodů … <B>(§9/5)</B>",
         NodeMark::Item, guardianSince2006(500), &changes.absentPartyGuardian, &ends.absentPartyGuardian},
        {"1.2.7",
         "ve věcech osobnostních práv, ve věcech ochrany proti uveřejňování informací, které jsou zneužitím svobody projevu, slova a tisku podle právních předpisů o hromadných informačních prostředcích, a ve věcech vyplývajících z uplatňování práv a povinností pod",
         NodeMark::Category},
        {"1.2.7.1", "bez návrhu na náhradu nemajetkové újmy <B>(§9/3 d)</B>", NodeMark::Item, since1996(10000, 25000),
         &changes.s9_3},
        {"1.2.7.2", "s návrhem na náhradu nemajetkové újmy <B>(§9/4)</B>", NodeMark::Item, since1996(30000, 50000),
         &changes.s9_4a, nullptr, &w.personalityRights},
        {"2", "trestní řízení", NodeMark::Category},
        {"2.1", "obhajoba v trestním řízení", NodeMark::Category},
        {"2.1.1", "ve věcech, ve kterých soud prvního stupně rozhoduje v neveřejném zasedání <B>(§10/2)</B>",
         NodeMark::Item, since1996(500, 500), &changes.closedSession, nullptr, &w.closedSession},
        {"2.1.2",
         "jde-li o trestný čin, na který zákon stanoví trest odnětí svobody, jehož horní hranice nepřevyšuje 1 rok <B>(§10/3 a)</B>",
         NodeMark::Item, since1996(1000, 1000), &changes.s10_3a, nullptr, &w.defenceA},
        {"2.1.3",
         "jde-li o trestný čin, na který zákon stanoví trest odnětí svobody, jehož horní hranice převyšuje 1 rok a nepřevyšuje 5 let <B>(§10/3 b)</B>",
         NodeMark::Item, since1996(10000, 10000), &changes.s10_3b, nullptr, &w.defenceB},
        {"2.1.4",
         "jde-li o trestný čin, na který zákon stanoví trest odnětí svobody, jehož horní hranice převyšuje 5 let a nepřevyšuje 10 let <B>(§10/3 c)</B>",
         NodeMark::Item, since1996(30000, 30000), &changes.s10_3c, nullptr, &w.defenceC},
        {"2.1.5",
         "jde-li o trestný čin, na který zákon stanoví trest odnětí svobody převyšující 10 let anebo za který lze uložit výjimečný trest <B>(§10/3 d)</B>",
         NodeMark::Item, since1996(50000, 50000), &changes.s10_3d, nullptr, &w.defenceD},
        {"2.2",
         "zastupování poškozeného v trestním řízení ve věci náhrady škody, jež byla poškozenému způsobena trestným činem <B>(§10/5)</B>",
         NodeMark::Item, always(typedAtLeast(10000)), nullptr, &ends.injuredPartyUntil2024},
        {"3", "soudnictví ve věcech mládeže", NodeMark::Category},
        {"3.1",
         "výkonu funkce opatrovníka ve věci činu, za jemuž odpovídající trestný čin zákon stanoví trest odnětí svobody, jehož horní hranice nepřevyšuje 1 rok <B>(§10/3 a)</B>",
         NodeMark::Item, since1996(1000, 1000), &changes.juvenileA, nullptr, &w.juvenileA},
        {"3.2",
         "výkonu funkce opatrovníka ve věci činu, za jemuž odpovídající trestný čin zákon stanoví trest odnětí svobody, jehož horní hranice převyšuje 1 rok a nepřevyšuje 5 let <B>(§10/3 b)</B>",
         NodeMark::Item, since1996(10000, 10000), &changes.s10_3b, nullptr, &w.juvenileB},
        {"3.3",
         "výkonu funkce opatrovníka ve věci činu, za jemuž odpovídající trestný čin zákon stanoví trest odnětí svobody, jehož horní hranice převyšuje 5 let a nepřevyšuje 10 let <B>(§10/3 c)</B>",
         NodeMark::Item, since1996(30000, 30000), &changes.s10_3c, nullptr, &w.juvenileC},
        {"3.4",
         "výkonu funkce opatrovníka ve věci činu, za jemuž odpovídající trestný čin zákon stanoví trest odnětí svobody převyšující 10 let anebo za který lze uložit výjimečný trest <B>(§10/3 d)</B>",
         NodeMark::Item, since1996(50000, 50000), &changes.s10_3d, nullptr, &w.juvenileD},
        {"4", "správní řízení", NodeMark::Category},
        {"4.1",
         "zastupování ve správním řízení, včetně řízení o přestupcích nebo o jiných správních deliktech <B>(§10/1)</B>",
         NodeMark::Item, since1996(1000, 5000), &changes.administrativeProceedings, nullptr,
         &w.administrativeProceedings},
        {"4.2",
         "ve věcech nároků fyzických osob v oblasti sociálního zabezpečení, důchodového, nemocenského a všeobecného zdravotního pojištění <B>(§9/2)</B>",
         NodeMark::Item, since1996(500, 1000), &changes.socialSecurity, nullptr, &w.socialSecurity},
        {"4.3",
         "ve věcech žalob, kasačních stížností a dalších právních věcí projednávaných podle soudního řádu správního <B>(§9/3 f)</B>",
         NodeMark::Item, since1996(10000, 25000), &changes.administrativeCourt, nullptr, &w.administrativeCourt},
        {"5", "ústavní stížnosti", NodeMark::Category},
        {"5.1",
         "ve věcech péče o nezletilé, osvojení, pěstounské péče, způsobilosti k právním úkonům, přípustnosti převzetí nebo držení v ústavu zdravotnické péče, ve věcech opatrovnických, věcech prohlášení za mrtvého a ve věcech nároků fyzických osob v oblasti sociální",
         NodeMark::Item, since1996(500, 1000), &changes.complaintOfAChild, &ends.complaintUntil2024},
        {"5.2", "ostatní <B>(§9/3 g)</B>", NodeMark::Item, since1996(10000, 25000), &changes.constitutionalComplaint,
         nullptr, &w.constitutionalComplaint},
        {"6", "ostatní - nelze-li tarifní hodnotu určit <B>(§9/1)</B>", NodeMark::Item, since1996(1000, 5000),
         &changes.s9_1},
        {"1.1.5",
         "duševní vlastnictví nebo nekalá soutěž s návrhem na náhradu nemajetkové újmy nebo na přiměřené zadostiučinění - výše plnění, nejvýše 500 000 Kč <B>(§9a/1 b, c)</B>",
         NodeMark::Item,
         {},
         &changes.s9a_1bc},
        {"1.1.6",
         "duševní vlastnictví nebo nekalá soutěž s návrhem na náhradu nemajetkové újmy nebo na přiměřené zadostiučinění ve vztazích mezi podnikateli z podnikatelské činnosti - výše plnění <B>(§9a/3)</B>",
         NodeMark::Item,
         {},
         &changes.s9a_3},
        {"1.1.7",
         "určení, zda tu je právní vztah nebo právo, určení neplatnosti právního jednání, jde-li o obchodní závod, nemovitou věc nebo právo z duševního vlastnictví ocenitelné v penězích - cena, nejvýše 500 000 Kč <B>(§9a/1 d)</B>",
         NodeMark::Item,
         {},
         &changes.s9a_1d},
        {"1.1.8",
         "přiměřené zadostiučinění za nemajetkovou újmu způsobenou při výkonu veřejné moci, byla-li přiznána náhrada v penězích - přiznaná náhrada, nejvýše 500 000 Kč <B>(§9a/2 a)</B>",
         NodeMark::Item,
         {},
         &changes.s9a_2a},
        {"1.1.9",
         "přiměřené zadostiučinění za nemajetkovou újmu způsobenou při výkonu veřejné moci v ostatních případech <B>(§9a/2 b)</B>",
         NodeMark::Item,
         {},
         &changes.s9a_2b},
        {"1.2.8",
         "určení, zda tu je právní vztah nebo právo, určení neplatnosti právního jednání, jde-li o obchodní závod, nemovitou věc nebo právo z průmyslového nebo jiného duševního vlastnictví <B>(§9/4 a)</B>",
         NodeMark::Item,
         {},
         &changes.s9_4b},
        {"1.2.9",
         "věci rozhodované v řízení v otázkách svěřenských fondů, obchodních společností, družstev a jiných právnických osob a věci rozhodované v insolvenčním nebo obdobném řízení <B>(§9/4 b)</B>",
         NodeMark::Item,
         {},
         &changes.s9_4c},
        {"1.2.10",
         "nekalá soutěž bez návrhu na přiměřené zadostiučinění <B>(§9/3 f)</B>",
         NodeMark::Item,
         {},
         &changes.s9_3f},
        {"1.2.11", "výživné zletilých dětí <B>(§9/2)</B>", NodeMark::Item, {}, &changes.adultMaintenance},
        {"1.2.12",
         "výkon funkce ustanoveného opatrovníka ve věcech zrušení a likvidace právnické osoby <B>(§9/7)</B>",
         NodeMark::Item,
         {},
         &changes.liquidationGuardian},
        {"1.2.13",
         "výkon funkce ustanoveného opatrovníka ve věcech podpůrných opatření, svéprávnosti, nezvěstnosti a smrti, přivolení k zásahu do integrity, převzetí nebo držení ve zdravotním ústavu <B>(§9/7, od 15. 1. 2026 §9/2)</B>",
         NodeMark::Item,
         {},
         &changes.s9_7},
        {"4.4",
         "řízení o přestupku, za který zákon stanoví pokutu s horní hranicí nejvýše 1 000 000 Kč <B>(§10b/2 a)</B>",
         NodeMark::Item,
         {},
         &changes.s10b_2a},
        {"4.5",
         "řízení o přestupku, za který zákon stanoví pokutu s horní hranicí nad 1 000 000 Kč a nejvýše 10 000 000 Kč <B>(§10b/2 b)</B>",
         NodeMark::Item,
         {},
         &changes.s10b_2b},
        {"4.6",
         "řízení o přestupku, za který zákon stanoví pokutu s horní hranicí nad 10 000 000 Kč <B>(§10b/2 c)</B>",
         NodeMark::Item,
         {},
         &changes.s10b_2c},
        {"4.7",
         "zastupování při správě daní - výše plnění, nejvýše 500 000 Kč <B>(§10b/4 a)</B>",
         NodeMark::Item,
         {},
         &changes.s10b_4a},
        {"4.8",
         "zastupování při správě daní, nelze-li hodnotu vyjádřit v penězích <B>(§10b/4 b)</B>",
         NodeMark::Item,
         {},
         &changes.s10b_4b},
        {"4.9",
         "žaloby, kasační stížnosti a další věci podle soudního řádu správního proti rozhodnutí správce daně - výše plnění, nejvýše 500 000 Kč <B>(§10b/5 a)</B>",
         NodeMark::Item,
         {},
         &changes.s10b_5a},
        {"4.10",
         "žaloby, kasační stížnosti a další věci podle soudního řádu správního proti rozhodnutí správce daně, nelze-li hodnotu vyjádřit v penězích <B>(§10b/5 b)</B>",
         NodeMark::Item,
         {},
         &changes.s10b_5b},
        {"4.11",
         "věci projednávané podle části páté občanského soudního řádu <B>(§9/5)</B>",
         NodeMark::Item,
         {},
         &changes.partFive},
    };
}

// The matters the amendment of 2025 added to the criminal branch (the
// injured party by the penalty, § 10(5)) and to the constitutional
// complaints (§ 9(6) in the matters of § 9(2)).
QList<TariffMatter> mattersOf2025Branches(const TariffChanges& changes)
{
    return {
        {"2.3", "zastupování poškozeného od 1. 1. 2025 - náhrada škody nebo vydání bezdůvodného obohacení",
         NodeMark::Category},
        {"2.3.1",
         "trestný čin s horní hranicí trestu odnětí svobody do 1 roku, u úkonu k uplatnění nároku přiznaná částka, je-li vyšší <B>(§10/5, §10/2 a)</B>",
         NodeMark::Item,
         {},
         &changes.victimA},
        {"2.3.2",
         "trestný čin s horní hranicí trestu odnětí svobody přes 1 rok do 5 let, u úkonu k uplatnění nároku přiznaná částka, je-li vyšší <B>(§10/5, §10/2 b)</B>",
         NodeMark::Item,
         {},
         &changes.victimB},
        {"2.3.3",
         "trestný čin s horní hranicí trestu odnětí svobody přes 5 let do 10 let, u úkonu k uplatnění nároku přiznaná částka, je-li vyšší <B>(§10/5, §10/2 c)</B>",
         NodeMark::Item,
         {},
         &changes.victimC},
        {"2.3.4",
         "trestný čin s horní hranicí trestu odnětí svobody přes 10 let nebo s výjimečným trestem, u úkonu k uplatnění nároku přiznaná částka, je-li vyšší <B>(§10/5, §10/2 d)</B>",
         NodeMark::Item,
         {},
         &changes.victimD},
        {"2.4", "zastupování poškozeného od 1. 1. 2025 - náhrada nemajetkové újmy", NodeMark::Category},
        {"2.4.1",
         "trestný čin s horní hranicí trestu odnětí svobody do 1 roku, u úkonu k uplatnění nároku přiznaná částka, je-li vyšší, nejvýše 500 000 Kč <B>(§10/5, §10/2 a)</B>",
         NodeMark::Item,
         {},
         &changes.victimHarmA},
        {"2.4.2",
         "trestný čin s horní hranicí trestu odnětí svobody přes 1 rok do 5 let, u úkonu k uplatnění nároku přiznaná částka, je-li vyšší, nejvýše 500 000 Kč <B>(§10/5, §10/2 b)</B>",
         NodeMark::Item,
         {},
         &changes.victimHarmB},
        {"2.4.3",
         "trestný čin s horní hranicí trestu odnětí svobody přes 5 let do 10 let, u úkonu k uplatnění nároku přiznaná částka, je-li vyšší, nejvýše 500 000 Kč <B>(§10/5, §10/2 c)</B>",
         NodeMark::Item,
         {},
         &changes.victimHarmC},
        {"2.4.4",
         "trestný čin s horní hranicí trestu odnětí svobody přes 10 let nebo s výjimečným trestem, u úkonu k uplatnění nároku přiznaná částka, je-li vyšší, nejvýše 500 000 Kč <B>(§10/5, §10/2 d)</B>",
         NodeMark::Item,
         {},
         &changes.victimHarmD},
        {"5.3",
         "opatrovnická věc, péče soudu o nezletilé nebo osvojení <B>(§9/6 věta druhá)</B>",
         NodeMark::Item,
         {},
         &changes.complaintChildMatters},
        {"5.4",
         "ostatní věci podle § 9 odst. 2 (podpůrná opatření, svéprávnost, nezvěstnost a smrt, přivolení k zásahu do integrity, převzetí nebo držení ve zdravotním ústavu, výživné zletilých dětí) <B>(§9/6, §9/2)</B>",
         NodeMark::Item,
         {},
         &changes.complaintOtherSection9_2},
    };
}

} // namespace

int positionOfCode(const ChoiceTree& tree, const QString& code)
{
    for (int pos = 0; pos < tree.size(); ++pos)
        if (tree.node(pos).outline == code)
            return pos;
    return -1;
}

const QList<TariffMatter>& tariffMatters()
{
    // The matters of the per-act computation (`cbTreeOA`) in the order of
    // their positions. The matters added after 2006 follow the tree of 2006,
    // so that the positions of the older ones keep their meaning.
    static const QList<TariffMatter> matters = firstMatters(tariffChanges(), tariffEnds(), tariffWordings())
                                               + mattersOf2025Branches(tariffChanges());
    return matters;
}

const TariffMatter* tariffMatterAt(int position)
{
    return nodeAt(tariffMatters(), position);
}

const ChoiceTree& tariffTree()
{
    static const ChoiceTree tree = choiceTreeOf(tariffMatters(), &listedTariffValue);
    return tree;
}

const QList<FlatProceeding>& flatProceedings()
{
    // The proceedings of the flat-rate computation (`cbTreeOA2`).
    static const QList<FlatProceeding> proceedings{
        {"1", "nalézací řízení - I. stupeň", FlatKind::Category},
        {"1.1", "určení, zda tu právní vztah nebo právo je či není", FlatKind::Category},
        {"1.1.1", "právní vztah nebo právo k podniku <B>(§5 a)</B>", FlatKind::Fixed, since1996Flat(12500, 25000)},
        {"1.1.2", "právní vztah nebo právo k nemovitosti <B>(§5 b)</B>", FlatKind::Fixed, since1996Flat(10000, 20000)},
        {"1.1.3", "právní vztah nebo právo z průmyslového a jiného duš. vlastnictví <B>(§5 c)</B>", FlatKind::Fixed,
         since1996Flat(0, 15000)},
        {"1.1.4", "ostatní případy <B>(§5 d)</B>", FlatKind::Fixed, since1996Flat(6200, 10000)},
        {"1.2",
         "osobnostní práva, ochrana proti uveřejňování informací, které jsou zneužitím svobody projevu, slova a tisku podle právních předpisů o hromadných informačních prostředcích, věci vyplývajících z uplatňování práv a povinností podle právních předpisů o ochran",
         FlatKind::Category},
        {"1.2.1", "je-li požadována náhrada nemajetkové újmy <B>(§6/1 a)</B>", FlatKind::Fixed,
         since1996Flat(12500, 25000)},
        {"1.2.2", "v ostatních případech <B>(§6/1 b)</B>", FlatKind::Fixed, since1996Flat(6200, 15000)},
        {"1.3",
         "zrušení a vypořádání podílového spoluvlastnictví a vypořádání společného jmění nebo jiného majetku manželů <B>(§4)</B>",
         FlatKind::Scale},
        {"1.4",
         "ostatní věci, v nichž je předmětem řízení zaplacení peněžité částky nebo jiné penězi ocenitelné plnění <B>(§3/1)</B>",
         FlatKind::Scale},
        {"1.5", "ostatní věci, v nichž je předmětem řízení penězi neocenitelné plnění", FlatKind::Category},
        {"1.5.1", "věci upravené zákonem o rodině", FlatKind::Category},
        {"1.5.1.1",
         "řízení o rozvodu manželství, určení neplatnosti manželství a určení, zda tu manželství je či není, řízení o určení a popření otcovství <B>(§7 a)</B>",
         FlatKind::Fixed, since1996Flat(3200, 5000)},
        {"1.5.1.2", "ostatní věci <B>(§7 b)</B>", FlatKind::Fixed, since1996Flat(1000, 1500)},
        {"1.5.2", "věci pracovní <B>(§7 c)</B>", FlatKind::Fixed, since1996Flat(5000, 7500)},
        {"1.5.3",
         "nájem nebo vyklizení nemovitostí, bytů a nebytových prostor a určení, že povinnost k vyklizení bytu není vázána na zajištění bytové náhrady, popřípadě je-li vázána na zajištění jiné bytové náhrady <B>(§7 d)</B>",
         FlatKind::Fixed, since1996Flat(3800, 6000)},
        {"1.5.4", "nahrazení projevu vůle <B>(§7 e)</B>", FlatKind::Fixed, since1996Flat(6200, 8000)},
        {"1.5.5", "práva k věcem cizím <B>(§7 f)</B>", FlatKind::Fixed, since1996Flat(5000, 7500)},
        {"1.5.6",
         "rozhodovaných v řízení o některých otázkách obchodních společností, družstev a jiných právnických osob <B>(§7 g)</B>",
         FlatKind::Fixed, since1996Flat(10000, 15000)},
        {"1.5.7", "ostatní případy <B>(§8)</B>", FlatKind::Fixed, since1996Flat(6200, 9000)},
        {"2", "předběžné opatření <B>(§9)</B>", FlatKind::Fixed, since1996Flat(1200, 2000)},
        {"3", "opravné prostředky", FlatKind::Category},
        {"3.1", "obnova řízení <B>(§10/1)</B>", FlatKind::Fixed, since1996Flat(4500, 7000)},
        {"3.2", "zmatečnost <B>(§10/2)</B>", FlatKind::Fixed, since1996Flat(6200, 8000)},
        {"3.3", "odvolání, dovolání", FlatKind::Category},
        {"3.3.1",
         "je-li předmětem řízení pouze rozhodnutí o náhradě nákladů řízení, o lhůtě k plnění, o předběžné vykonatelnosti, o příslušenství pohledávky nebo rozhodnutí procesní povahy <B>(§14/3 a §15)</B>",
         FlatKind::Fixed, since1996Flat(750, 1000)},
        {"3.3.2", "ostatní případy <B>(§10/3)</B>", FlatKind::Scale},
        {"4", "řízení ve věcech, o nichž bylo rozhodnuto jiným orgánem <B>(§11)</B>", FlatKind::Fixed,
         since1996Flat(3500, 5000)},
        {"5", "výkon rozhodnutí nebo exekuce", FlatKind::Category},
        {"5.1", "nařízení výkonu rozhodnutí", FlatKind::Category},
        {"5.1.1", "o vymožení peněžité částky <B>(§12/1 a) 1.)</B>", FlatKind::HalfScale},
        {"5.1.2", "o vyklizení <B>(§12/1 a) 2.)</B>", FlatKind::Fixed, since1996Flat(2500, 4000)},
        {"5.1.3", "o splnění jiné povinnosti <B>(§12/1 a) 3.)</B>", FlatKind::Fixed, since1996Flat(1500, 2500)},
        {"5.2", "provádění nebo zastavení výkonu rozhodnutí <B>(§12/1 b)</B>", FlatKind::Fixed,
         since1996Flat(2500, 4000)},
        {"6", "hotové výdaje", FlatKind::CashExpenses},
    };
    return proceedings;
}

const FlatProceeding* flatProceedingAt(int position)
{
    return nodeAt(flatProceedings(), position);
}

const ChoiceTree& flatTree()
{
    static const ChoiceTree tree = choiceTreeOf(flatProceedings(), &listedFlatValue);
    return tree;
}

int flatValueAt(int position, const QDate& actDate)
{
    const FlatProceeding* proceeding = flatProceedingAt(position);
    if (!proceeding || proceeding->kind != FlatKind::Fixed)
        return 0;
    return proceeding->values.valueAt(actDate, 0);
}

const QList<LostTimeItem>& lostTimeItems()
{
    // The kinds of compensation for lost time (`cbTreeNahrada`); the first
    // and the third text are held cut at 255 characters.
    static const QList<LostTimeItem> items{
        {"1",
         "při úkonech prováděných v místě, které není sídlem nebo bydlištěm advokáta, za čas strávený cestou do tohoto místa a zpět a za čas promeškaný v důsledku zpoždění zahájení jednání před soudem nebo jiným orgánem, jestliže toto zpoždění činí více než 30 minu",
         LostTimeKind::TravelTime},
        {"2",
         "za účast při jednání, které bylo odročeno bez projednání věci, a za dostavení se k jednání, které se nekonalo, aniž byl o tom advokát včas předem vyrozuměn",
         LostTimeKind::AdjournedHearing},
        {"3",
         "za účast při jednání, které bylo odročeno bez projednání věci z důvodů spočívajících na straně klienta advokáta, které byly advokátovi známy nejméně dva dny před termínem jednání, a za dostavení se k jednání, které se nekonalo z důvodů spočívajících na st",
         LostTimeKind::AdjournedForTheClient},
    };
    return items;
}

const LostTimeItem* lostTimeItemAt(int position)
{
    return nodeAt(lostTimeItems(), position);
}

const ChoiceTree& lostTimeTree()
{
    static const ChoiceTree tree = choiceTreeOf(lostTimeItems(), &listedLostTimeValue);
    return tree;
}

const QList<const TariffValueChange*>& tariffValueChanges()
{
    static const QList<const TariffValueChange*> listing = tariffChanges().listing();
    return listing;
}

QList<int> tariffPositionsOf(const TariffValueChange& change)
{
    QList<int> positions;
    const QList<TariffMatter>& matters = tariffMatters();
    for (int pos = 0; pos < matters.size(); ++pos)
        if (matters.at(pos).change == &change)
            positions << pos;
    return positions;
}

std::optional<TariffValueSource> tariffValueSourceAt(int position, const QDate& actDate)
{
    const TariffMatter* matter = tariffMatterAt(position);
    return matter ? sourceOf(*matter, actDate) : std::nullopt;
}

int tariffValueAt(int position, const QDate& actDate)
{
    const auto source = tariffValueSourceAt(position, actDate);
    return source && source->rule.kind == TariffValueKind::Fixed ? source->rule.value : 0;
}

QString tariffMatterText(int position, const QDate& date)
{
    const TariffMatter* matter = tariffMatterAt(position);
    if (!matter)
        return QString();
    if (!matter->wordings)
        return QString::fromUtf8(matter->text);
    const auto& rows = matter->wordings->rows();
    const auto* row = date.isValid() ? matter->wordings->rowAt(date) : &rows.constLast();
    return wordingText(*matter, row ? &row->value : nullptr).left(ChoiceTree::kMaxTextLength);
}

QString tariffMatterDescription(int position, const QDate& date)
{
    const ChoiceTree& tree = tariffTree();
    const int parent = tree.node(position).parent;
    const QString own = tariffMatterText(position, date);
    return parent < 0 ? own : tree.description(parent) + QStringLiteral(" - ") + own;
}

QDate tariffMatterFirstDay(int position)
{
    const TariffMatter* matter = tariffMatterAt(position);
    return matter ? firstDayOf(*matter) : QDate();
}

bool tariffMatterTakesAmount(int position, const QDate& actDate)
{
    const TariffMatter* matter = tariffMatterAt(position);
    if (!matter)
        return false;
    const auto source = sourceOf(*matter, actDate.isValid() ? actDate : listedDay(*matter));
    return source && source->rule.typed();
}

bool tariffAmountOptional(int position, const QDate& actDate)
{
    const auto source = tariffValueSourceAt(position, actDate);
    return source && source->rule.typed() && source->rule.optional;
}

QString tariffMatterNotYetWarning(int position)
{
    return QString::fromUtf8("Položka „") + tariffTree().plainText(position).trimmed()
           + QString::fromUtf8("“ platí pro úkony od ") + cz::formatDate(tariffMatterFirstDay(position))
           + QString::fromUtf8("; pro dřívější úkon zvolte položku podle tehdejšího znění tarifu. Nic nebylo přidáno.");
}

double typedTariffValue(const TariffValueRule& rule, double amount)
{
    double v = amount;
    if (rule.minimum > 0)
        v = std::max(v, double(rule.minimum));
    if (rule.cap > 0)
        v = std::min(v, double(rule.cap));
    return v;
}

const DatedRule<bool>& annulledTariffItem()
{
    return tariffEnds().absentPartyGuardian.ended;
}

bool tariffMatterEnded(int position, const QDate& actDate)
{
    const TariffMatter* matter = tariffMatterAt(position);
    return matter && matter->end && matter->end->ended.valueAt(actDate, false);
}

QString tariffMatterEndWarning(int position)
{
    const TariffMatter* matter = tariffMatterAt(position);
    return matter && matter->end ? QString::fromUtf8(matter->end->warning) : QString();
}

const QList<const TariffMatterEnd*>& tariffMatterEnds()
{
    static const QList<const TariffMatterEnd*> listing = tariffEnds().listing();
    return listing;
}

QList<int> tariffPositionsEndedBy(const TariffMatterEnd& end)
{
    QList<int> positions;
    const QList<TariffMatter>& matters = tariffMatters();
    for (int pos = 0; pos < matters.size(); ++pos)
        if (matters.at(pos).end == &end)
            positions << pos;
    return positions;
}

} // namespace fees
