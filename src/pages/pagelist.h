#pragma once
// The calculator pages, in the order of the page tree (between the home page
// and the settings): one row a page, naming the namespace of its code.
//
// A page `p` provides two functions by that name:
//   const PageDescriptor& p::pageDescriptor();  in its core folder (src/p/)
//   PageWidgets p::pageWidgets();               in its widget folder (src/p/ui/)
// The core table (pagetable.h) reads the first; the window, on the top
// floor, the second. One list serves both because a core library cannot
// name a widget: the descriptor is core data that the document, the reports,
// the links and the command line read without widgets, and the window alone
// may see both halves. Each expansion declares the functions it calls, so a
// new page needs no include here or in the window.
#define TOLARIUS_PAGES(PAGE)                                                                                           \
    PAGE(interest)                                                                                                     \
    PAGE(fees)                                                                                                         \
    PAGE(courtfees)                                                                                                    \
    PAGE(travel)                                                                                                       \
    PAGE(deadlines)
