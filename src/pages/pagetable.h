#pragma once
// The page table: every calculator page's descriptor, in the order of the
// page tree. What a page is to the rest of the program is read here.

#include "shell/pagedescriptor.h"

#include <QList>

namespace pages {

const QList<const PageDescriptor*>& table();

// The page whose caption is `caption`; nullptr where there is none.
const PageDescriptor* withCaption(const QString& caption);

} // namespace pages
