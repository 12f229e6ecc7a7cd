#pragma once
// A calculation with rows in every grid, as the pages write them: long texts
// with tree markup, Czech letters, notes that wrap.
#include "shell/calculation.h"

#include "testsupport.h"

#include <QString>
#include <QStringList>

using testsupport::u;

inline void addRows(Calculation& calc, Calculation::GridId id, const QList<QStringList>& rows)
{
    for (const QStringList& r : rows)
        calc.grid(id).addRow(r);
}

inline void fillEverySection(Calculation& calc)
{
    calc.client = u("Žluťoučký kůň, s.r.o.");
    calc.subject = u("Vymáhání pohledávky z kupní smlouvy č. 2011/17 ze dne 3. 3. 2011, "
                     "včetně příslušenství a nákladů řízení před Okresním soudem v Českých Budějovicích.");
    const QString longNote = u(
        "Poznámka, která je delší než jeden řádek sestavy: úkon byl učiněn ve věci žalobce proti "
        "žalovanému o zaplacení částky s příslušenstvím a zahrnuje i přípravu a převzetí věci.");
    addRows(calc, Calculation::TariffFees,
            {{u("01.03.2011"),
              u("Úkony právní služby <B>(§11 odst. 1)</B> - převzetí a příprava zastoupení<br>první porada"),
              u("50 000,00"), u("3 100,00"), u("300,00"), u("3 400,00"), u("680,00"), u("4 080,00"), longNote},
             {u("15.04.2011"), u("Sepis žaloby <B>(§11 odst. 1 písm. d)</B>"), u("50 000,00"), u("3 100,00"),
              u("300,00"), u("3 400,00"), u("680,00"), u("4 080,00"), QString()}});
    addRows(calc, Calculation::FlatFees,
            {{u("02.05.2011"), u("Paušální odměna <B>(§ 2)</B>"), u("1 500,00"), u("300,00"), u("1 800,00"),
              u("dohoda s klientem")}});
    addRows(calc, Calculation::LostTime,
            {{u("03.05.2011"), u("Náhrada za promeškaný čas - 4 půlhodiny"), u("400,00"), u("80,00"), u("480,00"),
              u("cesta k soudu")}});
    addRows(calc, Calculation::CourtProceedings,
            {{u("04.05.2011"), u("Návrh na zahájení řízení - peněžité plnění"), u("2 000,00"), u("")}});
    addRows(calc, Calculation::CourtActs,
            {{u("05.05.2011"), u("Odvolání proti rozhodnutí ve věci samé"), u("2 000,00"), u("Odvolání")}});
    addRows(calc, Calculation::Travel,
            {{u("06.05.2011"), u("Škoda Octavia 1.9 TDI (1A2 3456)"), u("124"), u("312,00"), u("496,00"), u("808,00"),
              u("161,60"), u("969,60"), u("Praha - České Budějovice")}});
    addRows(calc, Calculation::ProvenFares,
            {{u("07.05.2011"), u("214,00"), u("42,80"), u("256,80"), u("jízdenka ČD")}});
}

inline void fillInterest(Calculation& calc)
{
    addRows(calc, Calculation::Claims,
            {{u("10000"), u("15.06.2012"), u("31.12.2013"), u("564"), QString(), u("1 143,12"), u("11 143,12"),
              u("faktura č. 1")},
             {u("2500,5"), u("01.09.2013"), u("31.12.2013"), u("121"), u("0,05"), u("15,13"), u("2 515,63"),
              QString()}});
    addRows(calc, Calculation::Payments, {{u("5000"), u("20.12.2012"), u("1")}});
    calc.statement = u("Pohledávka č. 1: jistina 10 000,00 Kč\nÚhrada 20.12.2012 5 000,00 Kč započtena na úroky "
                       "a jistinu\nZbývá uhradit: 8 658,75 Kč");
}
