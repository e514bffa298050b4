// Windows open inside the screen with the frame a window manager adds around them.
#include "platform/ScreenFit.h"

#include <QDialog>
#include <QScreen>
#include <gtest/gtest.h>

// Placed before its first showing, a dialog is put with room for the frame it does not know
// yet: the frame's top-left is what the move sets, so the frame's bottom stays on the screen
// however large the dialog (a print preview as high as the screen's free area included).
TEST(ScreenFit, ADialogPlacedBeforeItsFrameIsKnownLiesInsideTheScreenWithItsFrame)
{
    QDialog probe;
    ASSERT_NE(probe.screen(), nullptr);
    const QRect available = probe.screen()->availableGeometry();
    const QMargins reserved(4, 30, 4, 4);
    const QSize room = available.marginsRemoved(reserved).size();
    for (const QSize size : {room, room - QSize(10, 5), QSize(room.width() / 2, room.height() - 1),
                             room + QSize(20, 40)}) {
        QDialog dialog;
        dialog.resize(size);
        ui::PlaceOverOwner(dialog, false);
        const QRect framed(dialog.pos(), dialog.size() + QSize(reserved.left() + reserved.right(),
                                                             reserved.top() + reserved.bottom()));
        EXPECT_TRUE(available.contains(framed))
            << size.width() << 'x' << size.height() << ": " << framed.x() << ',' << framed.y() << ' '
            << framed.width() << 'x' << framed.height();
        EXPECT_LE(dialog.height(), room.height());
    }
}
