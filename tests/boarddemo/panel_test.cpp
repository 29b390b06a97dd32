/*
 * Checks the dice and the player panel: which face each die shows after a scripted roll, the count
 * of doubles and its jail message, what Begin does with the typed name, and which panel labels
 * answer a click with a message box. Dice values come from the scripted services in the order they
 * are queued; shownFaces reads the result back from the visible faces. FaceWatchingServices
 * replaces the services for one test to record the faces at the moment a box is raised.
 */
#include "demofixture.h"

namespace {

using Dice = DemoTest;

// The faces of one die that are shown, by number.
std::vector<int> shownFaces(Pendrova* demo, bool firstDie) {
    // Collects every visible face, so a one-element result proves exactly one face shows.
    std::vector<int> out;
    for (int k = 1; k <= 6; ++k)
        if ((firstDie ? demo->die1Face(k) : demo->die2Face(k))->isVisible()) out.push_back(k);
    return out;
}

TEST_F(Dice, TheFirstValueDecidesTheRightHandDieAndEachDieShowsOneFace) {
    click(demo->begin);
    // Values are used in queue order: the first goes to die 1, whose faces stand to the right of
    // die 2's.
    s->queueDice({3, 5});
    click(demo->Roll);
    EXPECT_EQ(shownFaces(demo, true), std::vector<int>{3});
    EXPECT_EQ(shownFaces(demo, false), std::vector<int>{5});
    EXPECT_GT(demo->d1n3->x(), demo->d2n5->x());  // the first die stands on the right

    s->queueDice({6, 1});
    click(demo->Roll);
    EXPECT_EQ(shownFaces(demo, true), std::vector<int>{6});
    EXPECT_EQ(shownFaces(demo, false), std::vector<int>{1});

    // A double shows the same picture on both dice.
    s->queueDice({4, 4});
    click(demo->Roll);
    EXPECT_EQ(demo->d1n4->picture().toImage(), demo->d2n4->picture().toImage());
    EXPECT_EQ(demo->doublescount, 1);
    EXPECT_TRUE(s->boxes.empty());
}

TEST_F(Dice, ExtremeGeneratorValuesStayOnTheDie) {
    click(demo->begin);
    // Raw generator values at the low end and just below 1 must map to faces 1 and 6, never past
    // either end.
    s->randomValues = {0.0f, 0.99999994f};
    click(demo->Roll);
    EXPECT_EQ(shownFaces(demo, true), std::vector<int>{1});
    EXPECT_EQ(shownFaces(demo, false), std::vector<int>{6});
}

// Records which faces were shown at the moment each box came up.
class FaceWatchingServices : public ScriptedServices {
  public:
    Pendrova* demo = nullptr;
    std::vector<std::pair<std::vector<int>, std::vector<int>>> facesAtBox;
    // The snapshot is taken before the base records the box, so it holds the faces as they were
    // when the box came up.
    MsgAnswer msgBox(const QString& text, MsgButtons buttons, const QString& title) override {
        facesAtBox.emplace_back(shownFaces(demo, true), shownFaces(demo, false));
        return ScriptedServices::msgBox(text, buttons, title);
    }
};

TEST_F(Dice, TheThirdDoubleAloneSendsThePlayerToJailAfterItsFacesShow) {
    auto owned = std::make_unique<FaceWatchingServices>();
    FaceWatchingServices* w = owned.get();
    w->demo = demo;
    // setServices installs the watcher and returns the services it replaced, which are put back at
    // the end.
    auto previous = setServices(std::move(owned));
    click(demo->begin);

    struct Roll {
        int die1, die2;
        size_t boxesAfter;
    };
    // After the third double the count stays at 3 until the fourth: the rolls in between are no
    // doubles and bring no message.
    const Roll rolls[] = {
        // clang-format off
        {2, 2, 0},
        {1, 6, 0},
        {5, 5, 0},
        {3, 4, 0},
        {6, 6, 1},
        {2, 5, 1},
        {4, 1, 1},
        {1, 1, 1},
        {2, 3, 1},
        // clang-format on
    };
    // Doubles 2-2, 5-5 and 6-6 bring doublescount to 3 and raise the one box at 6-6; 1-1 takes it
    // to 4 with no box, so the message comes on the third double alone.
    for (const auto& r : rolls) {
        w->queueDice({r.die1, r.die2});
        click(demo->Roll);
        EXPECT_EQ(w->boxes.size(), r.boxesAfter) << r.die1 << r.die2;
    }
    ASSERT_EQ(w->boxes.size(), 1u);
    EXPECT_EQ(w->boxes[0].text, "3 doubles- go to jail");
    EXPECT_EQ(w->boxes[0].title, "Quorvane");
    EXPECT_EQ(w->boxes[0].buttons, MsgButtons::OkOnly);
    // Both dice already show 6 when the box appears, so the faces change before the message.
    EXPECT_EQ(w->facesAtBox[0].first, std::vector<int>{6});
    EXPECT_EQ(w->facesAtBox[0].second, std::vector<int>{6});
    EXPECT_EQ(demo->doublescount, 4);

    // Hiding and showing the window keeps the faces and the count.
    demo->hideForm();
    demo->showForm();
    // The last roll was 2 and 3, and hiding the window did not clear it.
    EXPECT_EQ(shownFaces(demo, true), std::vector<int>{2});
    EXPECT_EQ(shownFaces(demo, false), std::vector<int>{3});
    EXPECT_EQ(demo->doublescount, 4);
    setServices(std::move(previous));
}

using PlayerPanel = DemoTest;

TEST_F(PlayerPanel, BeginPutsTheNameAtTheHeadAndSwapsTheStartControlsForTheDice) {
    // nullptr leaves the box's text untouched; the empty string shows Begin copies an empty name
    // as it is.
    const std::pair<const char*, const char*> names[] = {
        {nullptr, "Player 1"},  // left as it stands
        {"", ""},
        {"Ann Tolvey", "Ann Tolvey"},
    };
    for (const auto& [typed, shown] : names) {
        SCOPED_TRACE(shown);
        // Each name runs in a freshly created demo so one Begin does not carry into the next.
        resetDefaultInstances();
        demo = &DefaultInstance<Pendrova>::get();
        demo->showForm();
        QApplication::setActiveWindow(demo);
        if (typed) {
            demo->player1->clear();
            QTest::keyClicks(demo->player1, typed);
        }
        click(demo->begin);
        EXPECT_EQ(demo->P1name->text(), shown);
        EXPECT_EQ(demo->Money->text(), "1500");
        EXPECT_EQ(demo->Assests->text(), "0");
        EXPECT_TRUE(demo->Roll->isVisible());
        EXPECT_TRUE(demo->Endturn->isVisible());
        EXPECT_FALSE(demo->Endturn->isEnabled());
        EXPECT_FALSE(demo->begin->isVisible());
        EXPECT_FALSE(demo->player1->isVisible());
        EXPECT_FALSE(demo->Player11->isVisible());
    }
    // Rolls and clicks on the greyed End Turn change neither cash nor assets.
    s->queueDice({1, 2, 3, 3});
    click(demo->Roll);
    click(demo->Roll);
    click(demo->Endturn);
    QTest::keyClick(demo->Endturn, Qt::Key_Space);
    EXPECT_EQ(demo->Money->text(), "1500");
    EXPECT_EQ(demo->Assests->text(), "0");
    EXPECT_TRUE(s->boxes.empty());
}

TEST_F(PlayerPanel, EachLinkAnswersWithItsMessageAndTheRestOfThePanelIsSilent) {
    const QString mortgage = "You cann't Mortgage property in this demo";
    const std::pair<QLabel*, QString> links[] = {
        // clang-format off
        {demo->oldm, mortgage},
        {demo->Whitem, mortgage},
        {demo->Angelm, mortgage},
        {demo->Dravom, mortgage},
        {demo->Pentm, mortgage},
        {demo->Kingsm, mortgage},
        {demo->Label5, "assets are the total money you can raise if you sell your houses at 1/2 price and mortgage your properties."},
        {demo->m, "Click on M if you need money and want to mortgage a property."},
        {demo->u, "Click on U if you have a mortgages propertie you want unmortgaged."},
        // clang-format on
    };
    for (const auto& [label, message] : links) {
        s->boxes.clear();
        // The link lies on top of the name it touches, out to its left edge.
        const QRect box = label->geometry();
        // The centre and the left edge both hit the link, so it is stacked above the name label it
        // overlaps and clicks there reach it.
        for (const QPoint p : {box.center(), QPoint(box.left(), box.center().y())})
            EXPECT_EQ(demo->client()->childAt(p), label) << label->objectName().toStdString();
        click(label);
        ASSERT_EQ(s->boxes.size(), 1u) << label->objectName().toStdString();
        EXPECT_EQ(s->boxes[0].text, message);
        EXPECT_EQ(s->boxes[0].title, "Quorvane");
        EXPECT_EQ(s->boxes[0].buttons, MsgButtons::OkOnly);
    }
    s->boxes.clear();
    for (QLabel* silent : {demo->oldu, demo->Whiteu, demo->Angleu, demo->Dravou, demo->pentu,
                           demo->Kingsu, demo->Old, demo->Kings, demo->Label4, demo->P1name})
        click(silent);
    // A press that ends outside a link is no click.
    QTest::mousePress(demo->oldm, Qt::LeftButton);
    // The release lands outside oldm and the other click uses the right button; neither counts as
    // a click.
    QTest::mouseRelease(demo->oldm, Qt::LeftButton, {}, QPoint(-5, -5));
    QTest::mouseClick(demo->oldm, Qt::RightButton);
    EXPECT_TRUE(s->boxes.empty());
    EXPECT_EQ(demo->P1name->text(), "Player 1");
    // Begin was never clicked here, so Money keeps its empty start text.
    EXPECT_EQ(demo->Money->text(), "");
}

}  // namespace
