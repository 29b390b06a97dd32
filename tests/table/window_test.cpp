#include <QMenuBar>

#include "platform/twips.h"
#include "tablefixture.h"

namespace {

using TableWindow = TableTest;

// The window opens maximized; restored, its client area below the menu bar has the designed size
// and the status bar lies along its bottom edge.
TEST_F(TableWindow, RestoredTheClientAreaBelowTheMenuBarHasItsDesignedSize) {
    ASSERT_TRUE(form->windowState() & Qt::WindowMaximized);
    form->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(form->client()->size(), twSize(9480, 6510));
    EXPECT_EQ(form->client()->y(), form->menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(form->sbStatusBar->geometry().bottom(), form->client()->height() - 1);
    form->showMaximized();
    QApplication::processEvents();
    EXPECT_GT(form->client()->height(), twSize(9480, 6510).height());
}

}  // namespace
