/*
 * Tests lists, popups, notices and scene changes as the player meets them. Each test spawns a
 * small screen from scene text in which fields name the child objects they use, then taps or calls
 * it and lets time run. Durations are checked from both sides, with one look shortly before a
 * change is due and one after it.
 */
#include "engine/content/scenes.h"
#include "framework/lists/base_store_element_panel.h"
#include "framework/popups/alert_popup_ui.h"
#include "framework/popups/toast_ui.h"
#include "framework/popups/ui_helper.h"
#include "framework/popups/ui_manager.h"
#include "framework/transition/fake_loading_bar.h"
#include "framework/transition/my_transition.h"
#include "support/framework_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Line and Lines give the templates plain names, under which Prepare registers them for use in
// scene text.
struct Line : BaseElementUI<IBaseDataObject> {};
struct Lines : BaseStoreElementPanel<IBaseDataObject> {};

class ScreensTest : public FrameworkTest {
  void Prepare() override {
    FrameworkTest::Prepare();
    Types::Get().Add<Line, Lines>();
    // This scene brings a MyTransition of its own, which must give way to the one that is already
    // running.
    Documents::Provide("Scenes/Next.yaml", "children: [{name: Later, MyTransition: {}}]");
  }
};

TEST_F(ScreensTest, AListRebuildsItsRowsAndReportsClicksById) {
  const auto list = Spawn<Lines>(R"(
Canvas: {}
Lines: {templateSlot: Row, tfContainer: Rows}
children:
  - name: Rows
    Rect: {}
    Column: {}
    children: [{name: Row, Rect: {}, Image: {}, Button: {}, Line: {btnClick: ., imgHighLight: .}}]
)");
  std::vector<int64_t> clicked;
  list->Init({{1}, {2}, {3}}, {});
  // The second Init replaces the rows of the first, so two highlights are left to find below.
  // HighLightElement takes a position counted from 0, while the click reports the id: the row at 1
  // has id 8.
  list->Init({{7}, {8}}, [&](int64_t id) { clicked.push_back(id); });
  list->HighLightElement(1);
  Tap(list->Elements()[1]->Owner());

  EXPECT_THAT(clicked, ElementsAre(8));
  std::vector<float> highlights;
  for (const auto& image : FindAll<Image>()) highlights.push_back(image->color.a);
  EXPECT_THAT(highlights, ElementsAre(0, 1));
}

TEST_F(ScreensTest, AnAlertRunsTheChosenActionAndThenCloses) {
  Object& top = Spawn(R"(
Canvas: {}
AlertPopupUI: {goMain: Main, tmpTitle: Title, tmpDes: Message, btnOK: OK, btnCancel: Cancel, btnOK2: OK2}
children:
  - name: Main
    Rect: {}
    Row: {}
    children:
      - {name: Title, Text: {}}
      - {name: Message, Text: {}}
      - {name: OK, Rect: {}, Button: {}}
      - {name: Cancel, Rect: {}, Button: {}}
      - {name: OK2, Rect: {}, Button: {}}
)");
  AlertPopupUI& alert = AlertPopupUI::Instance();
  std::string calls;
  alert.OnClose.Add(&top, [&] { calls += " closed"; });
  // The title is a lone blank, which counts as none and gives way to "Alert". With both actions
  // given, the OK2 button stays hidden.
  alert.Show(
      "Sure?", [&] { calls += "ok"; }, [&] { calls += "cancel"; }, " ");
  EXPECT_EQ(top.Find("Title")->Get<Text>()->GetText(), "Alert");
  EXPECT_FALSE(top.Find("OK2")->IsActive());
  Tap(*top.Find("Cancel"));
  EXPECT_EQ(calls, "cancel closed");
  EXPECT_FALSE(top.Find("Main")->IsActive());
}

// As one that a scene lacks, made empty by Instance: the player is told nothing, so the log must say what.
TEST_F(ScreensTest, AnAlertWithoutItsPartsLogsEachMessageThatItCouldNotShow) {
  std::vector<std::string> errors;
  Log::Listen([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  AlertPopupUI& alert = AlertPopupUI::Instance();
  alert.Show("Part of the save was set aside", {});
  alert.Show("Leave the battle?", {}, Action{});
  Frames();
  EXPECT_THAT(errors, ElementsAre(HasSubstr("Part of the save was set aside"), HasSubstr("Leave the battle?")));
}

TEST_F(ScreensTest, ANewNoticeRestartsTheRise) {
  Object& notice =
      Spawn("{ToastUI: {goMain: N, tmpContent: N}, children: [{name: N, position: [0, 5], Image: {}, Text: {}}]}")
          .Child(0);
  ToastUI::Instance().Show("one");
  RunFor(1);
  // Puts the notice back to its start at 5 and begins the time again. Without that it would be
  // gone 0.6 seconds from now, since a rise is over within 1.6; instead it is still there after a
  // full second.
  ToastUI::Instance().Show("two");
  EXPECT_EQ(notice.localPosition.y, 5);
  RunFor(1);
  EXPECT_TRUE(notice.IsActive());
  RunFor(0.6);
  EXPECT_FALSE(notice.IsActive());
  EXPECT_EQ(notice.localPosition.y, 105);
}

TEST_F(ScreensTest, AZoomIgnoresCallsWhileItRunsAndRestoresTheScale) {
  Object& popup = Spawn("{active: false, scale: 2}");
  UIHelper::ZoomIn(popup);
  // Ignored altogether because the zoom in is still running: the popup stays open and the callback
  // must not run later either.
  UIHelper::ZoomOut(popup, [] { ADD_FAILURE(); });
  RunFor(1);
  EXPECT_TRUE(popup.IsActive());
  UIHelper::ZoomOut(popup);
  RunFor(1);
  EXPECT_FALSE(popup.IsActive());
  // Zooming out shrinks the popup, so its own scale of 2 has to be put back for the next opening.
  EXPECT_EQ(popup.localScale.x, 2);
}

TEST_F(ScreensTest, OpeningAScreenClosesThePopupsAndAllButStaticScreens) {
  const auto manager = Spawn<Game::UI::UIManager>(R"(
UIManager: {basePopups: [B, A, P], defaultPopupTitle: A}
children:
  - {name: B, BasePopup: {title: B}}
  - {name: A, BasePopup: {title: A, isStaticScreen: true}}
  - {name: P, BasePopup: {title: P}}
)");
  Frames();
  manager->OpenPopup("P");
  manager->OpenScreen("B");
  // No popup is left to go back from, so this must change nothing. P was closed by OpenScreen, and
  // A stays because it is static. The check also fixes the order in which FindAll meets the two, A
  // before B.
  manager->PopupBack();
  std::string open;
  for (const auto& popup : FindAll<BasePopup>()) open += popup->title;
  EXPECT_EQ(open, "AB");
}

TEST_F(ScreensTest, TheCoverHoldsTheOldSceneForItsTimeAndTheFirstServiceStays) {
  const auto transition = Spawn<MyTransition>("{MyTransition: {goHide: [Cover]}, children: [{name: Cover}]}");
  const Object& cover = transition->Owner().Child(0);
  EXPECT_FALSE(cover.IsActive());
  transition->LoadScene("Next");
  // The old scene is still active after 0.98 seconds. At 2.38 the new one is there but still
  // covered, and by 2.68 the cover is gone.
  RunFor(0.98);
  EXPECT_EQ(Scenes::ActiveName(), "");
  RunFor(1.4);
  EXPECT_EQ(Scenes::ActiveName(), "Next");
  EXPECT_TRUE(cover.IsActive());
  RunFor(0.3);
  EXPECT_FALSE(cover.IsActive());
  EXPECT_THAT(FindAll<MyTransition>(), ElementsAre(transition));
}

TEST_F(ScreensTest, TheLoadingBarFillsOverItsTimeAndMovesOn) {
  const auto label =
      Spawn<Text>("{Image: {}, Text: {}, FakeLoadingBar: {imgForeGround: ., tmpProcessing: ., sceneNameNext: Next}}");
  // The bar starts at 15 percent, not at 0, and is full shortly before the four seconds after
  // which the next scene loads.
  Frames();
  EXPECT_EQ(label->GetText(), "STR_LOADING15%");
  RunFor(3.98);
  EXPECT_EQ(label->GetText(), "STR_LOADING100%");
  RunFor(0.1);
  EXPECT_EQ(Scenes::ActiveName(), "Next");
}

}  // namespace
