#pragma once

namespace qelmora::platform {

// The size of the whole primary screen in twips.
float screenWidthTwips();
float screenHeightTwips();

} // namespace qelmora::platform
