/*
 * Adds the framework's types to the registry it is given, in one batch for each area, such as
 * popups, sound or pools. Some base types, such as BasePopup and ElementBase, are listed beside
 * the types built on them. The row and panel templates of the lists are absent, because a class
 * template is no type until its item type is chosen.
 */
#include "framework/framework_types.h"

#include "framework/core/dont_destroy_object.h"
#include "framework/events/event_dispatcher.h"
#include "framework/lists/toggle_group_button.h"
#include "framework/pools/pool_manager.h"
#include "framework/pools/vfx_skull.h"
#include "framework/popups/alert_popup_ui.h"
#include "framework/popups/toast_ui.h"
#include "framework/popups/tooltip_ui.h"
#include "framework/popups/ui_manager.h"
#include "framework/screen/circle_progress.h"
#include "framework/screen/click_checkers.h"
#include "framework/screen/decorations.h"
#include "framework/screen/device_checker.h"
#include "framework/screen/frame_debug.h"
#include "framework/screen/safe_area.h"
#include "framework/screen/swipe_detector.h"
#include "framework/screen/ui_scaler.h"
#include "framework/shake/trauma_inducer.h"
#include "framework/sound/sound_components.h"
#include "framework/sound/sound_controller.h"
#include "framework/transition/fake_loading_bar.h"
#include "framework/transition/my_transition.h"
#include "framework/tutorial/tutorial_controller.h"
#include "framework/tutorial/tutorial_focus.h"

void AddFrameworkTypes(Types& types) {
  using namespace Pelmo::Pool;
  using Quillmoor::Extension::TutorialMask;
  using Quillmoor::Lobby::Tutorial::MaskTarget;
  using Quillmoor::Lobby::Tutorial::TutorialArrow;

  types.Add<DontDestroyObject, EventDispatcher, MyLib::UI::ToggleGroupButton>();
  // IGamePopup is no component, only a pair of signals that popups inherit, yet it is listed by
  // its own name.
  types.Add<AlertCanvas, AlertPopupUI, ToastUI, TooltipUI, TooltipPanel, BasePopup, Game::UI::UIManager, IGamePopup>();
  types.Add<MyTransition, FakeLoadingBar, GameFakeLoading>();
  types.Add<SoundController, ButtonSound, MusicBG, PopupSound>();
  types.Add<TutorialController, Tutorial, TutorialStep, TutorialStepWithNext, StepClick, StepReading, TutorialMessage,
            TutorialMask, MaskTarget, TutorialArrow, TutorialAnchor, TutorialFocus>();
  // ReturnToPool and VfxSkullReturnToPool are both listed, though one derives from the other: a
  // pool adds the first in code, while a template may carry the second.
  types.Add<ElementBase, ElementPoolBase, ReturnToPool, PoolManager, VfxSkullElement, VfxSkullPool,
            VfxSkullReturnToPool>();
  types.Add<StressReceiver, TraumaInducer, TraumaInducerExample>();
  types.Add<UIScaler, DeviceChecker, SafeArea, SafeAreaDetector, UIShowSmoothTransference, TextureScroller, RotateItem,
            SpriteRendererCircleProgress, FrameDebug, FPS, UIRaycastBlockChecker, MyLib::Logic::AreaClickChecker,
            SwipeDetector>();
}
