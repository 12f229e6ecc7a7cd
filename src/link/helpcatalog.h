#pragma once
// The help pages shipped in the folder "help" beside the program: one HTML
// page a help topic, in the order and groups of the help viewer's contents.
// The calculator pages' own help comes from the page table.
// The topic numbers are the ones the window asks for on F1.

#include "shell/helptopics.h"

#include <QList>
#include <QString>

namespace helpcatalog {

struct Page {
    int topic;
    const char* group; // the contents' group (UTF-8); "" at the top level
    const char* file;  // in the help folder
    const char* title; // UTF-8
};

// The pages that are not the topic of a page of the window.
inline constexpr int kLinksTopic = help::kRegulationsTopic;
inline constexpr int kSourcesTopic = 17;
inline constexpr int kDocumentsTopic = 18;
inline constexpr int kExportsTopic = 21;

const QList<Page>& pages();

// The page of `topic`; the home page's where there is none.
const Page& page(int topic);

// The help folder beside the program (`programFolder` ends in a separator).
QString folder(const QString& programFolder);

} // namespace helpcatalog
