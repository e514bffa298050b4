// The file tools reached through the photographs form's menu: enabled while the form
// holds no edits (the collection copy always), and run on the view's filter.
#include "../PhotographsFixture.h"

#include "tableau/Zelle.h"

using namespace photostest;

namespace {
class PhotoToolsMenuTest : public PhotographsTest {};
} // namespace

TEST_F(PhotoToolsMenuTest, TheToolsRunFromTheMenuWhileTheFormIsUnchanged)
{
    const int tools[] = {33017, 33110, 33106, 33123, 33134, 33612, 33613, 33111,
                         32901, 33127, 33126, 33159, 33105, 33648, 33135};
    for (int id : tools)
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(33347));

    host->QueueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(main->SendCommand(33127));
    EXPECT_EQ(view->PhotographsSet()->m_strFilter, "[SelectionTemp]=true");
    EXPECT_EQ(view->RecordCount(), "1");
    EXPECT_EQ(view->PhotographsSet()->m_URL, "");

    Type(CPhotographsFormView::IDC_LOCALITY, "typed");
    for (int id : tools)
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(33347));
}
