/*
 * Both constructors settle only the data directory; the other services are default-constructed.
 */
#include "app/ProgramContext.h"

namespace qelmora::app {

ProgramContext::ProgramContext()
    : ProgramContext(platform::DataDirectory::ofProgram())
{
}

ProgramContext::ProgramContext(const platform::DataDirectory& dataFiles)
    : dataFiles_(dataFiles)
{
}

} // namespace qelmora::app
