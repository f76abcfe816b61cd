#include "help/logo.h"

#include "pictures/pictures.h"

namespace velmora::help {

const std::string_view kLogoAnecdote =
    "William Stukeley recorded this conversation with Isaac Newton in the garden of Newton's lodgings in "
    "Kensington, on the fifteenth of April 1726:                        After dinner, the weather being w"
    "arm, we went into the garden and drank thea, under the shade of some apple trees, He told me, he was"
    " just in the same situation, as when formerly, the notion of gravitation came into his mind. It was "
    "occasion'd by the fall of an apple, as he sat in a contemplative mood. Why should that apple always "
    "descend perpendicularly to the ground, thought he to himself. Why should it not go sideways or upwar"
    "ds, but constantly to the earth's centre? Assuredly, the reason is, that the earth draws it. There m"
    "ust be a drawing power in matter: and the sum of the drawing power in the matter of the earth must b"
    "e in the earth's centre, not in any side of the earth. Therefore does this apple fall perpendicularl"
    "y, or towards the centre. If matter thus draws matter, it must be in proportion of its quantity. The"
    "refore the apple draws the earth, as well as the earth draws the apple.";

void paintStretched(std::string_view pictureName, ui::Canvas &c, Graphics &g)
{
    const pictures::Picture pic = pictures::picture(pictureName);
    if (!pic || pic->isNull())
        return;
    g.DrawPicture(*pic, 0, 0, c.Width(), c.Height(), 0, 0, pic->width(), pic->height());
}

} // namespace velmora::help
