#pragma once

namespace qelmora::app {

// The pages the menu opens, by the index of their menu entry.
enum class MenuPage {
    PoetIntroduction = 0,
    Animation = 1,
    Questions = 2,
    Summary = 3,
    Instructions = 4,
};
inline constexpr int kMenuPages = 5;

// What the menu asks of the program around it.
class MenuActions {
public:
    virtual ~MenuActions() = default;
    // Shows the page modally; returns once the page has unloaded itself.
    virtual void showPage(MenuPage page) = 0;
    // Ends the program at once.
    virtual void endProgram() = 0;
};

} // namespace qelmora::app
