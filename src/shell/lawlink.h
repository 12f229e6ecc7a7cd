#pragma once
// A link of a page's "Související předpisy": the label's caption, the
// reference handed to the information system (document, part) and the
// public address of the law's text. Each subsystem keeps its table of links
// in its core code, where the command line and the tests read it too.

#include <QList>
#include <QString>

struct LawLink {
    const char* name;         // object name of the label ("lnkProdleni1", …)
    const char* caption;      // as the law is cited (UTF-8), without the repeal mark
    int document = 0;         // document reference for the information system;
    int part = 0;             // (0, 0): the information system has no reference for it
    const char* address = ""; // public text of the law; "" where there is none
    bool repealed = false;    // no longer in force: the caption says so
};

// The caption as the label shows it: a repealed law is marked, so nobody
// applies it to a claim of today by mistake.
inline QString lawLinkCaption(const LawLink& link)
{
    QString caption = QString::fromUtf8(link.caption);
    if (link.repealed)
        caption += QStringLiteral(" (zrušeno)");
    return caption;
}
