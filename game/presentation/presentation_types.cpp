/*
 * Binds the presentation component classes to the names the type registry knows them by, then adds
 * the content checks that go with them. Each class is given as a template argument, so its header
 * is included above; a new component needs both the include and a line here.
 */
#include "game/presentation/presentation_types.h"

#include "engine/reflect/type_registry.h"
#include "game/presentation/animated_text.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/chest_cursed_window.h"
#include "game/presentation/dialogue_window.h"
#include "game/presentation/end_game_window.h"
#include "game/presentation/floating_text_manager.h"
#include "game/presentation/hud_controller.h"
#include "game/presentation/info_item_view.h"
#include "game/presentation/info_window.h"
#include "game/presentation/language_tab.h"
#include "game/presentation/light_proxy_volume.h"
#include "game/presentation/localization_manager.h"
#include "game/presentation/lstring_text.h"
#include "game/presentation/main_menu_window.h"
#include "game/presentation/merchant_window.h"
#include "game/presentation/notification_view.h"
#include "game/presentation/portrait_rect.h"
#include "game/presentation/presentation_content_checks.h"
#include "game/presentation/quest_view.h"
#include "game/presentation/quest_window.h"
#include "game/presentation/screen_notification.h"
#include "game/presentation/settings_parameter_view.h"
#include "game/presentation/settings_window.h"
#include "game/presentation/statistic_window.h"
#include "game/presentation/talent_draw_window.h"
#include "game/presentation/talent_learn_window.h"
#include "game/presentation/talent_node.h"
#include "game/presentation/test_character_movement.h"
#include "game/presentation/ui_manager.h"
#include "game/presentation/universal_button.h"
#include "game/presentation/weapon_hud_view.h"

namespace game {

void RegisterPresentationTypes() {
    auto& types = engine::TypeRegistry::Get();
    // The string is separate from the C++ name: renaming a class does not change it, and changing
    // it alters the name the registry holds.
    types.Register<AudioManager>("AudioManager");
    types.Register<FloatingTextManager>("FloatingTextManager");
    types.Register<LocalizationManager>("LocalizationManager");
    types.Register<UIManager>("UIManager");
    types.Register<LstringText>("LstringText");
    types.Register<UniversalButton>("UniversalButton");
    types.Register<DialogueWindow>("DialogueWindow");
    types.Register<DialogueButtonView>("DialogueButtonView");
    types.Register<ScreenNotification>("ScreenNotification");
    // Its Visit exposes the marker and the conditions; the conditions are plain values inside the
    // component and have no entry of their own here.
    types.Register<NotificationView>("NotificationView");
    // Its Visit exposes the portrait values alone. The landscape layout is read from the UIRect
    // when the component awakes.
    types.Register<PortraitRect>("PortraitRect");
    // Its Visit calls Window::Visit first, so the fields of the base come along under this name;
    // Window itself is not registered here.
    types.Register<MainMenuWindow>("MainMenuWindow");
    types.Register<SettingsWindow>("SettingsWindow");
    types.Register<SettingsParameterView>("SettingsParameterView");
    types.Register<LanguageTab>("LanguageTab");
    types.Register<MerchantWindow>("MerchantWindow");
    // Declared in the merchant window's header, but a component in its own right: the window
    // refers to its slots by reference, so they need their own entry.
    types.Register<MerchantItemView>("MerchantItemView");
    types.Register<ChestCursedWindow>("ChestCursedWindow");
    types.Register<AnimatedText>("AnimatedText");
    types.Register<HUDController>("HUDController");
    types.Register<WeaponHudView>("WeaponHudView");
    types.Register<InfoItemView>("InfoItemView");
    types.Register<InfoMajorGlyphView>("InfoMajorGlyphView");
    types.Register<InfoWindow>("InfoWindow");
    types.Register<StatisticWindow>("StatisticWindow");
    types.Register<EndGameWindow>("EndGameWindow");
    types.Register<TalentDrawWindow>("TalentDrawWindow");
    types.Register<TalentLearnWindow>("TalentLearnWindow");
    types.Register<TalentNode>("TalentNode");
    types.Register<QuestWindow>("QuestWindow");
    types.Register<QuestView>("QuestView");
    types.Register<LightProxyVolume>("LightProxyVolume");
    types.Register<TestCharacterMovement>("TestCharacterMovement");
    // Guarded by its own flag, so the check is added once however often this function runs.
    AddPresentationContentChecks();
}

}  // namespace game
