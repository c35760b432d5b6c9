#pragma once

#include "e2e/MenuChecks.h"

#include <iosfwd>
#include <vector>

namespace qelmora::e2e {

// Something of the page's own content that shows once it is drawn.
struct ContentProbe {
    const char* place;
    QRect area;
    Color color;
    int minimum;
};

// A page that a menu entry opens: what it shows once drawn, and where its
// return control is.
struct PageCase {
    const char* name;
    const char* page;
    int entry;
    QPoint returnClick;
    std::vector<ContentProbe> content;
};

void PrintTo(const PageCase& page, std::ostream* out);

// All five pages of the menu, and the four lesson pages among them.
std::vector<PageCase> pageCases();
std::vector<PageCase> lessonPageCases();

// A case that opens the menu's pages; readme.txt is a short text of its
// own, so the instructions page opens.
class PagesCase : public MenuCase {
protected:
    void launchForPages();
    // Chooses the page's entry and waits until the page lies over the
    // start page and shows its content; fatal failures on the way.
    void openPage(const PageCase& page, TopWindow& window);
    // Moves over the places of the other entries and of the bare start
    // page: were they the start page's, its highlight would change.
    void moveOverTheStartPage(const PageCase& page);
};

} // namespace qelmora::e2e
