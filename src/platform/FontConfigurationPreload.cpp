#include "platform/FontConfigurationPreload.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

namespace qelmora::platform {

FontConfigurationPreload::FontConfigurationPreload()
{
    try {
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // Without a thread Qt reads the configuration itself, as always.
    }
}

FontConfigurationPreload::~FontConfigurationPreload()
{
    wait();
}

void FontConfigurationPreload::wait()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace qelmora::platform
