#pragma once
// Every element and attribute name of the calculation document, and which
// grid column each row attribute holds. Saving, opening, the document type
// (data/data.dtd) and the template (data/vzor.xml) all follow this one table;
// a name changed here must change there too.

#include "shell/calculation.h"

#include <QString>
#include <array>

namespace document::names {

inline constexpr const char* kRoot = "Kalkulace";

// Direct children of the root, in the template's order.
inline constexpr const char* kPerson = "Osoba";
inline constexpr const char* kSubject = "Anotace";
inline constexpr const char* kPrint = "Tisk";
inline constexpr const char* kInterest = "UrokZProdleni";
inline constexpr const char* kFees = "OdmenaAdvokata";
inline constexpr const char* kCourtFees = "SoudniPoplatky";
inline constexpr const char* kTravel = "CestovniNahrady";
inline constexpr const char* kLostTime = "NPC";

// The one attribute of "Osoba" and "Anotace", and the note of a section.
inline constexpr const char* kText = "text";
inline constexpr const char* kNote = "note";

// "Tisk": one attribute per item of the report check list, in the list's
// order. The tariff item is stored as "OA_P" and the flat fee item as "OA_T";
// stored documents have always had it so.
inline constexpr std::array<const char*, Calculation::ReportItemCount> kPrintItems{"OA_P", "OA_T", "NPC", "SP_R",
                                                                                   "SP_U", "CN",   "PJ"};
// "Tisk": the petition's tick "včetně nákladů řízení", written ("1") only when
// ticked, so that a document without it reads as unticked and documents
// saved without it stay byte for byte what they were.
inline constexpr const char* kPetitionWithCosts = "petitNaklady";

// The note a section carries.
enum class SectionNote { Interest, Fees, CourtFees, Travel };

struct Column {
    const char* attribute;
    int column;
    // Written only when the cell holds something, so that a document without
    // it reads as older programs wrote it: absent means empty.
    bool onlyWhenSet = false;
};

// One kind of row element: its grid, its section and its attributes in the
// order they are written.
struct RowKind {
    const char* element;
    Calculation::GridId grid;
    const char* section;
    std::array<Column, 9> columns; // the unused tail has a null attribute
    int columnCount;
};

// In the order the rows are written and restored.
inline constexpr std::array<RowKind, Calculation::GridCount> kRowKinds{{
    {"UrokPohledavka",
     Calculation::Claims,
     kInterest,
     {{{"amount", 1}, {"date", 2}, {"interest", 3}, {"pct", 5}, {"note", 8}, {"daily", 9}, {"naklady", 10, true}}},
     7},
    {"UrokUhrady", Calculation::Payments, kInterest, {{{"amount", 1}, {"date", 2}, {"pohledavka", 3}}}, 3},
    {"OdmenaAdvokataTarif",
     Calculation::TariffFees,
     kFees,
     {{{"date", 1},
       {"text", 2},
       {"tarif", 3},
       {"value", 4},
       {"vydaje", 5},
       {"vat", 7},
       {"value_vat", 8},
       {"note", 9},
       {"b14", 10, true}}},
     9},
    {"OdmenaAdvokataPausal",
     Calculation::FlatFees,
     kFees,
     {{{"date", 1}, {"text", 2}, {"value", 3}, {"vat", 4}, {"value_vat", 5}, {"note", 6}}},
     6},
    {"PoplatkyZaRizeni",
     Calculation::CourtProceedings,
     kCourtFees,
     {{{"date", 1}, {"text", 2}, {"amount", 3}, {"note", 4}}},
     4},
    {"PoplatkyZaUkony",
     Calculation::CourtActs,
     kCourtFees,
     {{{"date", 1}, {"text", 2}, {"amount", 3}, {"note", 4}}},
     4},
    {"CestovniNahrada",
     Calculation::Travel,
     kTravel,
     {{{"date", 1},
       {"car", 2},
       {"km", 3},
       {"fuelsum", 4},
       {"amortsum", 5},
       {"mileage", 6},
       {"vat", 7},
       {"amount", 8},
       {"note", 9}}},
     9},
    {"ProkazaneVydaje",
     Calculation::ProvenFares,
     kTravel,
     {{{"date", 1}, {"amount", 2}, {"vat", 3}, {"amount_with", 4}, {"note", 5}}},
     5},
    {"Nahrada",
     Calculation::LostTime,
     kLostTime,
     {{{"date", 1}, {"text", 2}, {"amount", 3}, {"vat", 4}, {"amount_with", 5}, {"note", 6}}},
     6},
}};

// The index in kRowKinds of each kind the opening treats specially.
inline constexpr int kClaimKind = 0;
inline constexpr int kPaymentKind = 1;
inline constexpr int kTariffKind = 2;

// The claim's recovery costs: the amount as the row showed it; a claim that
// carries them is entered again with them ticked.
inline constexpr const char* kClaimRecoveryCosts = "naklady";

// The sections with a note, and which note. "NPC" carries the travel note,
// as the file format has it: a document with lost-time rows and no travel
// rows keeps its travel note there.
struct Section {
    const char* element;
    SectionNote note;
};
inline constexpr std::array<Section, 5> kSections{{
    {kInterest, SectionNote::Interest},
    {kFees, SectionNote::Fees},
    {kCourtFees, SectionNote::CourtFees},
    {kTravel, SectionNote::Travel},
    {kLostTime, SectionNote::Travel},
}};

// Tariff rows: "celkem" is not stored but recomputed from these two columns
// into the third.
inline constexpr int kTariffFee = 4;
inline constexpr int kTariffExpenses = 5;
inline constexpr int kTariffTotal = 6;

// A name of this table as a QString; and the program's own Czech texts.
inline QString latin(const char* name)
{
    return QString::fromLatin1(name);
}
inline QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace document::names
