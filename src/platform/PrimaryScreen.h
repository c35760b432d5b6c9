#pragma once

#include "platform/Screen.h"

namespace qelmora::platform {

// The desktop's primary screen as Qt reports it at each call; 1024 x 768 at
// (0, 0) while there is none.
class PrimaryScreen final : public Screen {
protected:
    QRect geometry() const override;
    QRect availableGeometry() const override;
};

} // namespace qelmora::platform
