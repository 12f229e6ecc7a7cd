#pragma once
// A link of a page's "Související předpisy": the label's caption, the
// reference handed to the information system (document, part) and the
// public address of the law's text. Each subsystem keeps its table of links
// in its core code, where the command line and the tests read it too.

#include <QList>

struct LawLink {
    const char* name;     // object name of the label ("lnkProdleni1", …)
    const char* caption;  // as the label shows it (UTF-8)
    int document = 0;     // document reference for the information system
    int part = 0;
    const char* address = ""; // public text of the law; "" where there is none
};
