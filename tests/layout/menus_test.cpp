#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>

#include "boarddemo/pendrova.h"
#include "support/scriptedservices.h"
#include "table/frmmain.h"

namespace {

class Menus : public ::testing::Test {
  protected:
    void TearDown() override {
        DefaultInstance<Pendrova>::reset();
        DefaultInstance<frmMain>::reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ScriptedServicesScope s;
};

// The menu bar and every drop-down menu show one font: the system's menu face at 8 points. The
// menus the bar makes by itself (for the menus that do not fit on it) show it too.
TEST_F(Menus, TheBarAndEveryDropDownShowTheMenuFont) {
    frmMain& table = DefaultInstance<frmMain>::get();
    Pendrova& demo = DefaultInstance<Pendrova>::get();
    for (QMainWindow* window :
         {static_cast<QMainWindow*>(&table), static_cast<QMainWindow*>(&demo)}) {
        const QString name = window->objectName();
        QMenuBar* bar = window->menuBar();
        EXPECT_EQ(bar->font().family(), "MS Sans Serif") << name.toStdString();
        EXPECT_DOUBLE_EQ(bar->font().pointSizeF(), 8) << name.toStdString();
        const QList<QMenu*> menus = bar->findChildren<QMenu*>();
        ASSERT_FALSE(menus.isEmpty());
        for (QMenu* menu : menus) {
            menu->ensurePolished();  // as before it is first shown
            const std::string where = (name + " " + menu->objectName()).toStdString();
            EXPECT_EQ(menu->font(), bar->font()) << where;
            EXPECT_EQ(QFontInfo(menu->font()).family(), QFontInfo(bar->font()).family()) << where;
        }
    }
}

// Which pixels of a menu item's check column differ from the menu's background.
QImage checkMarkShape(QMenu* menu, QAction* item) {
    menu->adjustSize();
    const QImage image = menu->grab().toImage();
    const QRect row = menu->actionGeometry(item);
    // The square at the row's left end, inside the menu's frame.
    const QRect column(row.left() + 1, row.top() + 1, row.height() - 2, row.height() - 2);
    const QRgb background = image.pixel(column.topLeft());
    QImage shape(column.size(), QImage::Format_Mono);
    for (int y = 0; y < column.height(); ++y)
        for (int x = 0; x < column.width(); ++x)
            shape.setPixel(x, y, image.pixel(column.topLeft() + QPoint(x, y)) != background);
    return shape;
}

// A marked item shows the same tick whether it can be chosen or is greyed.
TEST_F(Menus, EnabledAndGreyedItemsShowOneKindOfCheckMark) {
    frmMain& table = DefaultInstance<frmMain>::get();
    ASSERT_TRUE(table.mnu200->checked() && table.mnu200->enabled());
    ASSERT_TRUE(table.mnuFish->checked() && !table.mnuFish->enabled());
    ASSERT_TRUE(table.mnusit16->checked() && !table.mnusit16->enabled());
    const QImage enabled = checkMarkShape(table.mnustartingmoney->menu(), table.mnu200->action());
    EXPECT_GT(enabled.width(), 0);
    EXPECT_EQ(checkMarkShape(table.mnucardbacks->menu(), table.mnuFish->action()), enabled);
    EXPECT_EQ(checkMarkShape(table.mnudiff->menu(), table.mnusit16->action()), enabled);
    // An item without a mark shows nothing there.
    const QImage unmarked = checkMarkShape(table.mnustartingmoney->menu(), table.mnu100->action());
    EXPECT_NE(unmarked, enabled);
}

}  // namespace
