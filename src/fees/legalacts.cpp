#include "fees/legalacts.h"

#include "shell/lawmarks.h"


namespace fees {

namespace {

// The wordings of § 11, oldest first. 276/2006 added letter g) to paragraph
// 2; 486/2012 reworded letter d) of paragraph 1 and added letter h) to
// paragraph 2; 390/2013 put the action for annulment into letter k) and the
// "právní jednání" of the civil code into letter m); 258/2024 added letters
// n) and o) and narrowed letter e) of paragraph 2.
enum Wording { Before2006, From2006, From2013, From2014, From2025 };

// An act as one or more wordings word it.
struct DatedAct {
    Wording first;
    Wording last;
    LegalAct act;
};

constexpr DatedAct kActs[] = {
    {Before2006,
     From2025,
     {"1a", "§ 11 odst. 1 písm. a)",
      "převzetí a příprava zastoupení nebo obhajoby na základě smlouvy o poskytnutí právních služeb", false}},
    {Before2006,
     From2025,
     {"1b", "§ 11 odst. 1 písm. b)",
      "první porada s klientem včetně převzetí a přípravy zastoupení nebo obhajoby, je-li klientovi zástupce nebo "
      "obhájce ustanoven soudem",
      false}},
    {Before2006, From2025, {"1c", "§ 11 odst. 1 písm. c)", "další porada s klientem přesahující jednu hodinu", false}},
    {Before2006,
     From2006,
     {"1d", "§ 11 odst. 1 písm. d)", "písemné podání soudu nebo jinému orgánu týkající se věci samé", false}},
    {From2013,
     From2025,
     {"1d", "§ 11 odst. 1 písm. d)",
      "písemné podání nebo návrh ve věci samé, výzva k plnění se základním skutkovým a právním rozborem "
      "předcházející návrhu ve věci samé",
      false}},
    {Before2006,
     From2025,
     {"1e", "§ 11 odst. 1 písm. e)",
      "účast při vyšetřovacích úkonech v přípravném řízení, a to každé započaté dvě hodiny", false}},
    {Before2006,
     From2025,
     {"1f", "§ 11 odst. 1 písm. f)", "prostudování spisu při skončení vyšetřování, a to každé započaté dvě hodiny",
      false}},
    {Before2006,
     From2025,
     {"1g", "§ 11 odst. 1 písm. g)",
      "účast při úkonu správního nebo jiného orgánu, účast na jednání před soudem nebo jiným orgánem, a to každé "
      "započaté dvě hodiny",
      false}},
    {Before2006, From2025, {"1h", "§ 11 odst. 1 písm. h)", "sepsání právního rozboru věci", false}},
    {Before2006,
     From2025,
     {"1i", "§ 11 odst. 1 písm. i)", "jednání s protistranou, a to každé dvě započaté hodiny", false}},
    {Before2006,
     From2025,
     {"1j", "§ 11 odst. 1 písm. j)",
      "návrh na předběžné opatření, dojde-li k němu před zahájením řízení, odvolání proti rozhodnutí o předběžném "
      "opatření a vyjádření k nim",
      false}},
    {Before2006,
     From2013,
     {"1k", "§ 11 odst. 1 písm. k)",
      "odvolání, dovolání, návrh na obnovu řízení, popřípadě stížnost proti rozhodnutí o návrhu na obnovu řízení a "
      "vyjádření k nim",
      false}},
    {From2014,
     From2025,
     {"1k", "§ 11 odst. 1 písm. k)",
      "odvolání, dovolání, návrh na obnovu řízení, žaloba pro zmatečnost, popřípadě stížnost proti rozhodnutí o "
      "návrhu na obnovu řízení a vyjádření k nim",
      false}},
    {Before2006,
     From2025,
     {"1l", "§ 11 odst. 1 písm. l)",
      "podnět k podání stížnosti pro porušení zákona a vyjádření ke stížnosti pro porušení zákona", false}},
    {Before2006, From2013, {"1m", "§ 11 odst. 1 písm. m)", "sepsání listiny o právním úkonu", false}},
    {From2014, From2025, {"1m", "§ 11 odst. 1 písm. m)", "sepsání listiny o právním jednání", false}},
    {From2025,
     From2025,
     {"1n", "§ 11 odst. 1 písm. n)", "stížnost proti usnesení o zahájení trestního stíhání", false}},
    {From2025, From2025, {"1o", "§ 11 odst. 1 písm. o)", "stížnost proti rozhodnutí o vazbě", false}},
    {Before2006,
     From2025,
     {"2a", "§ 11 odst. 2 písm. a)",
      "návrh na předběžné opatření, dojde-li k němu po zahájení řízení, návrh na zajištění důkazu nebo dědictví",
      true}},
    {Before2006,
     From2025,
     {"2b", "§ 11 odst. 2 písm. b)",
      "návrh na opravu odůvodnění rozhodnutí, na odstranění následků zmeškání lhůty a na změnu rozhodnutí "
      "odsuzujícího k plnění v budoucnu splatných dávek nebo k plnění ve splátkách",
      true}},
    {Before2006,
     From2025,
     {"2c", "§ 11 odst. 2 písm. c)",
      "odvolání proti rozhodnutí, pokud nejde o rozhodnutí ve věci samé, a vyjádření k takovému odvolání", true}},
    {Before2006,
     From2025,
     {"2d", "§ 11 odst. 2 písm. d)",
      "návrhy a stížnosti ve věcech, ve kterých se rozhoduje ve veřejném zasedání, a vyjádření k nim, s výjimkou "
      "odvolání, návrhu na obnovu řízení a podnětu ke stížnosti pro porušení zákona",
      true}},
    {Before2006,
     From2014,
     {"2e", "§ 11 odst. 2 písm. e)",
      "jde-li o výkon rozhodnutí, za první poradu s klientem včetně převzetí a přípravy zastoupení, za sepsání "
      "návrhu na zahájení řízení, vyjádření k návrhu, zastupování při jednání a sepsání odvolání proti rozhodnutí",
      true}},
    {From2025,
     From2025,
     {"2e", "§ 11 odst. 2 písm. e)",
      "jde-li o výkon rozhodnutí, za první poradu s klientem včetně převzetí a přípravy zastoupení, za sepsání "
      "návrhu na zahájení řízení, vyjádření k návrhu, zastupování při jednání a sepsání odvolání proti rozhodnutí, "
      "nejde-li o řízení o návrhu na zastavení nebo částečné zastavení výkonu rozhodnutí podle § 268 odst. 1 "
      "písm. g) nebo h) občanského soudního řádu",
      true}},
    {Before2006,
     From2025,
     {"2f", "§ 11 odst. 2 písm. f)", "účast při jednání, při kterém došlo pouze k vyhlášení rozhodnutí", true}},
    {From2006, From2025, {"2g", "§ 11 odst. 2 písm. g)", "účast při přípravě jednání", true}},
    {From2013, From2025, {"2h", "§ 11 odst. 2 písm. h)", "jednoduchá výzva k plnění", true}},
};

LegalActList wording(Wording w)
{
    LegalActList acts;
    for (const DatedAct& a : kActs)
        if (a.first <= w && w <= a.last)
            acts.append(a.act);
    return acts;
}

} // namespace

const DatedRule<LegalActList>& legalActLists()
{
    // Each wording is read back from the wording of 2025 and the points of
    // the amendments that changed § 11 since 2006. The decree's own text of
    // 1996 is not in the public copy, so the wording before 2006 stays
    // unverified.
    static const DatedRule<LegalActList> rule{
        {QDate(), wording(Before2006),
         "vyhl. 177/1996 Sb., § 11 ve znění před vyhl. 276/2006 Sb. (původní text nečten)", lawmarks::kUnverified},
        {QDate(2006, 9, 1), wording(From2006), "vyhl. 177/1996 Sb., § 11 ve znění vyhl. 276/2006 Sb. (čl. I bod 14)",
         lawmarks::kVerified},
        {QDate(2013, 1, 1), wording(From2013),
         "vyhl. 177/1996 Sb., § 11 ve znění vyhl. 486/2012 Sb. (čl. I body 11 a 12)", lawmarks::kVerified},
        {QDate(2014, 1, 1), wording(From2014),
         "vyhl. 177/1996 Sb., § 11 ve znění vyhl. 390/2013 Sb. (čl. I body 4 a 11)", lawmarks::kVerified},
        {QDate(2025, 1, 1), wording(From2025),
         "vyhl. 177/1996 Sb., § 11 ve znění vyhl. 258/2024 Sb., čl. I body 21 a 22", lawmarks::kVerified},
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
