#include "fees/legalacts.h"

#include "shell/lawmarks.h"

#include <iterator>

namespace fees {

namespace {

// Paragraph 1 up to letter m) and paragraph 2 from a) to d) and f) to h)
// read the same in both wordings; letter e) of paragraph 2 gained its
// exception on 1. 1. 2025.
constexpr LegalAct kActsUpToM[] = {
    {"1a", "§ 11 odst. 1 písm. a)",
     "převzetí a příprava zastoupení nebo obhajoby na základě smlouvy o poskytnutí právních služeb", false},
    {"1b", "§ 11 odst. 1 písm. b)",
     "první porada s klientem včetně převzetí a přípravy zastoupení nebo obhajoby, je-li klientovi zástupce nebo "
     "obhájce ustanoven soudem",
     false},
    {"1c", "§ 11 odst. 1 písm. c)", "další porada s klientem přesahující jednu hodinu", false},
    {"1d", "§ 11 odst. 1 písm. d)",
     "písemné podání nebo návrh ve věci samé, výzva k plnění se základním skutkovým a právním rozborem "
     "předcházející návrhu ve věci samé",
     false},
    {"1e", "§ 11 odst. 1 písm. e)",
     "účast při vyšetřovacích úkonech v přípravném řízení, a to každé započaté dvě hodiny", false},
    {"1f", "§ 11 odst. 1 písm. f)", "prostudování spisu při skončení vyšetřování, a to každé započaté dvě hodiny",
     false},
    {"1g", "§ 11 odst. 1 písm. g)",
     "účast při úkonu správního nebo jiného orgánu, účast na jednání před soudem nebo jiným orgánem, a to každé "
     "započaté dvě hodiny",
     false},
    {"1h", "§ 11 odst. 1 písm. h)", "sepsání právního rozboru věci", false},
    {"1i", "§ 11 odst. 1 písm. i)", "jednání s protistranou, a to každé dvě započaté hodiny", false},
    {"1j", "§ 11 odst. 1 písm. j)",
     "návrh na předběžné opatření, dojde-li k němu před zahájením řízení, odvolání proti rozhodnutí o předběžném "
     "opatření a vyjádření k nim",
     false},
    {"1k", "§ 11 odst. 1 písm. k)",
     "odvolání, dovolání, návrh na obnovu řízení, žaloba pro zmatečnost, popřípadě stížnost proti rozhodnutí o "
     "návrhu na obnovu řízení a vyjádření k nim",
     false},
    {"1l", "§ 11 odst. 1 písm. l)",
     "podnět k podání stížnosti pro porušení zákona a vyjádření ke stížnosti pro porušení zákona", false},
    {"1m", "§ 11 odst. 1 písm. m)", "sepsání listiny o právním jednání", false},
};

constexpr LegalAct kActsAddedIn2025[] = {
    {"1n", "§ 11 odst. 1 písm. n)", "stížnost proti usnesení o zahájení trestního stíhání", false},
    {"1o", "§ 11 odst. 1 písm. o)", "stížnost proti rozhodnutí o vazbě", false},
};

constexpr LegalAct kHalfActsAToD[] = {
    {"2a", "§ 11 odst. 2 písm. a)",
     "návrh na předběžné opatření, dojde-li k němu po zahájení řízení, návrh na zajištění důkazu nebo dědictví", true},
    {"2b", "§ 11 odst. 2 písm. b)",
     "návrh na opravu odůvodnění rozhodnutí, na odstranění následků zmeškání lhůty a na změnu rozhodnutí "
     "odsuzujícího k plnění v budoucnu splatných dávek nebo k plnění ve splátkách",
     true},
    {"2c", "§ 11 odst. 2 písm. c)",
     "odvolání proti rozhodnutí, pokud nejde o rozhodnutí ve věci samé, a vyjádření k takovému odvolání", true},
    {"2d", "§ 11 odst. 2 písm. d)",
     "návrhy a stížnosti ve věcech, ve kterých se rozhoduje ve veřejném zasedání, a vyjádření k nim, s výjimkou "
     "odvolání, návrhu na obnovu řízení a podnětu ke stížnosti pro porušení zákona",
     true},
};

constexpr LegalAct kEnforcementBefore2025{
    "2e", "§ 11 odst. 2 písm. e)",
    "jde-li o výkon rozhodnutí, za první poradu s klientem včetně převzetí a přípravy zastoupení, za sepsání "
    "návrhu na zahájení řízení, vyjádření k návrhu, zastupování při jednání a sepsání odvolání proti rozhodnutí",
    true};
constexpr LegalAct kEnforcementFrom2025{
    "2e", "§ 11 odst. 2 písm. e)",
    "jde-li o výkon rozhodnutí, za první poradu s klientem včetně převzetí a přípravy zastoupení, za sepsání "
    "návrhu na zahájení řízení, vyjádření k návrhu, zastupování při jednání a sepsání odvolání proti rozhodnutí, "
    "nejde-li o řízení o návrhu na zastavení nebo částečné zastavení výkonu rozhodnutí podle § 268 odst. 1 "
    "písm. g) nebo h) občanského soudního řádu",
    true};

constexpr LegalAct kHalfActsFToH[] = {
    {"2f", "§ 11 odst. 2 písm. f)", "účast při jednání, při kterém došlo pouze k vyhlášení rozhodnutí", true},
    {"2g", "§ 11 odst. 2 písm. g)", "účast při přípravě jednání", true},
    {"2h", "§ 11 odst. 2 písm. h)", "jednoduchá výzva k plnění", true},
};

LegalActList wording(bool from2025)
{
    LegalActList acts(std::begin(kActsUpToM), std::end(kActsUpToM));
    if (from2025)
        acts.append(LegalActList(std::begin(kActsAddedIn2025), std::end(kActsAddedIn2025)));
    acts.append(LegalActList(std::begin(kHalfActsAToD), std::end(kHalfActsAToD)));
    acts.append(from2025 ? kEnforcementFrom2025 : kEnforcementBefore2025);
    acts.append(LegalActList(std::begin(kHalfActsFToH), std::end(kHalfActsFToH)));
    return acts;
}

} // namespace

const DatedRule<LegalActList>& legalActLists()
{
    // The wording before 2025 is the one of 1. 1. 2025 without the points 21
    // and 22 of decree 258/2024 Sb.; the day it began was not read.
    static const DatedRule<LegalActList> rule{
        {QDate(), wording(false),
         "vyhl. 177/1996 Sb., § 11 ve znění před vyhl. 258/2024 Sb., odvozeném z jejího čl. I bodů 21 a 22; "
         "počátek tohoto znění neověřen",
         lawmarks::kUnverified},
        {QDate(2025, 1, 1), wording(true), "vyhl. 177/1996 Sb., § 11 ve znění vyhl. 258/2024 Sb., čl. I body 21 a 22",
         lawmarks::kVerified},
    };
    return rule;
}

const LegalActList& legalActsAt(const QDate& date)
{
    const auto& rows = legalActLists().rows();
    if (!date.isValid())
        return rows.last().value;
    return legalActLists().rowAt(date)->value;
}

const LegalAct* legalActAt(const QString& code, const QDate& date)
{
    for (const LegalAct& act : legalActsAt(date))
        if (code == QLatin1String(act.code))
            return &act;
    return nullptr;
}

QString legalActText(const LegalAct& act)
{
    return QString::fromUtf8(act.provision) + QString::fromUtf8(" – ") + QString::fromUtf8(act.text);
}

QDate legalActFirstDay(const QString& code)
{
    for (const auto& row : legalActLists().rows())
        for (const LegalAct& act : row.value)
            if (code == QLatin1String(act.code))
                return row.from;
    return QDate();
}

} // namespace fees
