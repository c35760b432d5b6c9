#pragma once

#include <thread>

namespace qelmora::platform {

// Reads the desktop's font configuration (fontconfig's forty-odd XML files
// and its cache) on a thread of its own, from the program's first line,
// while Qt connects to the display: the first font the start page lays out
// would otherwise read it then, on the page thread. Once waited for, Qt's
// font database finds the configuration loaded.
class FontConfigurationPreload {
public:
    FontConfigurationPreload();
    // Waits, if nobody did.
    ~FontConfigurationPreload();
    FontConfigurationPreload(const FontConfigurationPreload&) = delete;
    FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;

    // Returns once the configuration is loaded; before any font is used.
    void wait();

private:
    std::thread thread_;
};

} // namespace qelmora::platform
