#include "tools/forces/engine/diagram.h"

namespace velmora::forces {

std::vector<PictureOp> diagramOps(std::string_view picture, double width, double height)
{
    if (picture.empty())
        return {};
    return {PictureOp{std::string(picture), 0, 0, width, height}};
}

std::vector<PictureOp> helpIconOps(long long helpTag, double width, double height)
{
    if (helpTag == 1)
        return {PictureOp{"orange_questionmark144", 0, 0, width, height}};
    if (helpTag == 0)
        return {PictureOp{"gray_questionmark144", 0, 0, width, height}};
    return {};
}

const std::string_view kMassOneHelp =
    "These are the net force expressions for mass one. Newton's Second Law states that the net force is equal to the "
    "product of mass and acceleration, that is, ΣF = ma. The equations on the left represent the net force "
    "expressions for both the x and y-directions";
const std::string_view kMassTwoHelp =
    "These are the net force expressions for mass two. Newton's Second Law states that the net force is equal to the "
    "product of mass and acceleration, that is, ΣF = ma. The equations on the left represent the net force "
    "expressions for both the x and y-directions";

} // namespace velmora::forces
