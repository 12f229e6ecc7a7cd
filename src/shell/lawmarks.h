#pragma once
// How sure a figure of a dated table is, and how the user is told.
//
// A dated row carries one of three marks (the data files and `DatedRule` keep
// the short English tokens, which are stable keys): read in the regulation's
// text, agreed by several professional sources, or not verified. Wherever a
// result rests on a row that was not read in the text, the user sees it: a
// tooltip on the row's amount (CalcGrid::setRowSourceNote), a line in the
// breakdown or statement, and a note in the printed report.

#include <QString>

namespace lawmarks {

inline constexpr const char* kVerified = "VERIFIED";
inline constexpr const char* kSecondary = "SECONDARY";
inline constexpr const char* kUnverified = "UNVERIFIED";

// The mark as the user reads it: "ověřeno v textu předpisu", "z více
// odborných zdrojů", "neověřeno"; a row without a mark is a rule the program
// has always followed ("původní"); any other text is shown as it stands (a
// mark such as "ČNB, staženo 13.12.2026").
QString markText(const QString& mark);

// True when a result that rests on a row with this mark must say so: every
// mark other than "read in the text" and "always followed".
bool needsNotice(const QString& mark);
inline bool needsNotice(const char* mark)
{
    return needsNotice(QString::fromUtf8(mark ? mark : ""));
}

// The note shown beside such a result: "Částka vychází z údaje, který nebyl
// ověřen v textu předpisu: <what>." `what` names the figure and its law, e.g.
// "sazba 3,75 % od 19.06.2026 (ČNB)".
QString unverifiedNote(const QString& what);

} // namespace lawmarks
