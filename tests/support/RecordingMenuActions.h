#pragma once

#include "app/MenuActions.h"

#include <vector>

namespace qelmora::testing {

// Records what the menu asks of the program instead of doing it. The
// interface is the app layer's, header only: the tests that link that layer
// use it.
class RecordingMenuActions final : public app::MenuActions {
public:
    void showPage(app::MenuPage page) override { shown.push_back(page); }
    void endProgram() override { ended = true; }
    std::vector<app::MenuPage> shown;
    bool ended = false;
};

} // namespace qelmora::testing
