#pragma once
// The acts of legal service of § 11 of the attorney tariff (decree 177/1996
// Sb.), as the list `cbUkon` of the sub-page "Tarifní výpočet" offers them.
//
// Each act is named by a short code of its paragraph and letter ("1d" is
// § 11 odst. 1 písm. d)) and carries the share of the fee it earns: the acts
// of paragraph 1 the whole fee, those of paragraph 2 one half. An act not
// listed in either paragraph earns the fee of the act nearest to it by its
// nature and purpose (paragraph 3): the user picks that act, or leaves the
// list empty and writes the act into the note.
//
// The list is a dated table: letter g) of paragraph 2 came on 1. 9. 2006
// (276/2006 Sb.), letter h) and the new wording of letter d) of paragraph 1
// on 1. 1. 2013 (486/2012 Sb.), the action for annulment in letter k) on
// 1. 1. 2014 (390/2013 Sb.); 258/2024 Sb. added letters n) and o) to
// paragraph 1 and narrowed letter e) of paragraph 2 from 1. 1. 2025.

#include "shell/datedrule.h"

#include <QDate>
#include <QList>
#include <QString>

namespace fees {

struct LegalAct {
    const char* code;      // "1d": paragraph and letter
    const char* provision; // "§ 11 odst. 1 písm. d)"
    const char* text;      // the act in the decree's words
    bool halfFee;          // paragraph 2: one half of the fee
};

using LegalActList = QList<LegalAct>;

// The acts of § 11 by the wording in force on a day.
const DatedRule<LegalActList>& legalActLists();

// The acts in force on `date`; the current wording for an invalid date.
const LegalActList& legalActsAt(const QDate& date);

// The act with code `code` in the wording of `date` (invalid: the current
// one); nullptr when that wording has no such act.
const LegalAct* legalActAt(const QString& code, const QDate& date);

// "§ 11 odst. 1 písm. d) – písemné podání nebo návrh ve věci samé, …": the
// list item, and the text the act writes into the row's note.
QString legalActText(const LegalAct& act);

// The first wording that lists the act with code `code`; invalid when it is
// listed since always or not at all.
QDate legalActFirstDay(const QString& code);

// The share of the fee an act earns, in the fee's own terms: 1 or 1/2.
inline double legalActShare(const LegalAct& act)
{
    return act.halfFee ? 0.5 : 1.0;
}

} // namespace fees
