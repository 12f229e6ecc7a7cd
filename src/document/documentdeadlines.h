#pragma once
// The inputs of "Lhůtník" in the calculation document: the element
// "Lhutnik" as the root's last child, with the two days of "Délka lhůty" as
// its attributes and one "Lhuta" per deadline tab that holds anything. A
// calculation without deadline inputs writes no element, and a document
// without one opens with the inputs empty, as documents always have.
//
//   <Lhutnik delkaOd="1.1.2014" delkaDo="3.1.2014">
//     <Lhuta cislo="1" typ="0" pocet="10" udalost="1.3.2013" nazev="Odvolání"
//            staveniOd="5.3.2013" staveniDo="7.3.2013" staveniNazev="…"/>
//   </Lhutnik>

#include "document/document.h"

#include <QSet>
#include <QString>
#include <QStringList>

class Calculation;
class QXmlStreamWriter;

namespace document {

// The element names opening must keep for restoreDeadlineInputs().
QSet<QString> deadlineElements();

// Writes "Lhutnik" when the calculation holds deadline inputs; texts with
// characters a document cannot hold are written as storableText() gives them
// and named in `replaced`.
void writeDeadlineInputs(QXmlStreamWriter& writer, const Calculation& calc, QStringList* replaced);

// The deadline inputs of a read document into `calc`; all empty when the
// document has none.
void restoreDeadlineInputs(const ParsedDocument& parsed, Calculation& calc);

} // namespace document
