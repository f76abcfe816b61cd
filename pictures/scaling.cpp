#include "pictures/scaling.h"

namespace velmora::pictures {

float ScalingFactor()
{
    return 0.0f;
}

}  // namespace velmora::pictures
