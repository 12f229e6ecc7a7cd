#pragma once
// How the document's parts are named to the user, and which texts a document
// can hold. Messages about a document name rows as the pages show them
// ("Odměna – tarifní, řádek 2"), never by the XML element.

#include <QString>

namespace document {

// The grid of row kind `kind` (an index of names::kRowKinds) as the user
// knows it: "Odměna – tarifní".
QString rowKindCaption(int kind);

// "Odměna – tarifní, řádek 2".
QString rowPlace(int kind, int row);

// XML 1.0 cannot hold every character a text may carry: the control
// characters other than tab and the line ends, a lone half of a surrogate
// pair (a broken UTF-16 file), U+FFFE and U+FFFF. Returns `text` with the
// vertical tab and the form feed (the line break inside a code-list cell)
// as a line break and every other such character as U+FFFD, which the user
// sees; `changed` tells whether anything was replaced.
QString storableText(const QString& text, bool* changed = nullptr);

// The character that stands in for one that cannot be stored.
inline constexpr char16_t kReplacement = u'\uFFFD';

// The caps of what one document may hold. A real calculation stays far below
// them; a file beyond them is refused before it can tie up the program.
inline constexpr qint64 kMaxDocumentBytes = 64ll * 1024 * 1024;
inline constexpr int kMaxAttributesPerElement = 64;
inline constexpr qint64 kMaxElements = 200000;

} // namespace document
