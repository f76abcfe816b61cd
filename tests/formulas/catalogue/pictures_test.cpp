// Every equation of the thirteen sections names a picture that the picture
// library has and can load (spellings such as "Paralle" included), so no
// equation shows an empty picture area.
#include "formulas/catalogue/catalogue.h"
#include "pictures/pictures.h"

#include <gtest/gtest.h>

namespace {

using namespace velmora::formulas;

TEST(CataloguePictures, EveryEquationPictureLoads)
{
    for (const Section *s : sections()) {
        for (const Equation &e : s->equations) {
            EXPECT_TRUE(velmora::pictures::isNamedPicture(e.picture)) << e.picture;
            const velmora::pictures::Picture p = velmora::pictures::picture(e.picture);
            ASSERT_NE(p, nullptr) << e.picture;
            EXPECT_FALSE(p->isNull()) << e.picture;
        }
    }
}

} // namespace
