#pragma once
// `HtmlToText`: the little markup of the tree texts ("<B>…</B>", "<br>",
// hidden parts between "<z>" and "</z>") turned into the plain text a report
// prints.

#include <QString>

namespace report {

// Line breaks for "<br>" and "<hr>" (any letter case), the hidden parts
// dropped ("<z>…</z>", then "<Z>…</Z>"), every other tag after the last
// hidden part removed (tags before a hidden part stay, as the reports have
// always printed them). A "<z>" or a "<" without its closing counterpart
// leaves the rest of the text as it stands, once.
QString HtmlToText(const QString& text);

} // namespace report
