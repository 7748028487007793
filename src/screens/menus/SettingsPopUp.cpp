/*
 * Builds the settings pop-up: three switches, a row of languages, and buttons for sharing, privacy
 * and outside links. The code makes the nodes and hands them to SettingsPanelController, whose
 * methods most of the buttons call and which has the icons for on and off to show. WhenShown
 * carries that back to the look: when an icon is shown, its slider follows, and when the links are
 * shown, their addresses are checked again. Portrait stacks the parts in one card, while landscape
 * puts the switches on the left and the languages on the right.
 */
#include "screens/menus/SettingsPopUp.h"

#include "menus/links/Linker.h"
#include "menus/settings/SettingsPanelController.h"
#include "platform/ui/Camera.h"
#include "platform/ui/ScrollView.h"
#include "screens/common/Background.h"
#include "screens/kit/Kit.h"
#include "screens/menus/WhenShown.h"
#include "ui/toolkit/ScrollRectEnsureVisible.h"

namespace quillet {
namespace {

using Settings = SettingsPanelController;

constexpr float kColumnWidth = 800;
constexpr float kSlateHeight = 200;
constexpr float kSlateWidth = 240;  // each slate makes itself as wide
// Has to match the number of AddSlate calls below: the row's width and its scale are worked out
// from it, so a fifth language without a change here would not fit.
constexpr int kLanguageCount = 4;
// The row holds every language at once, scaled down to the column: a player sees each choice
// without scrolling, and no slate is cut by the row's edge.
constexpr float kRowWidth = kSlateWidth * kLanguageCount;
// Beside the switches, both columns are narrower, so that the card keeps clear of the screen's
// sides.
constexpr Vec2 kLandscapeCard{1640, 660};
constexpr float kLandscapeColumnScale = 0.9f;
// A column is 800 * 0.9 = 720 wide, so at 390 from the centre it runs from 30 to 750. That leaves
// 60 between the columns and 70 at the side of the card, whose half is 820.
constexpr float kLandscapeColumnX = 390;
constexpr float kArrowOutset = 10;

// The nodes on and off are two icons in the same spot, both hidden at first, so one of them has to
// be shown before the row tells its state.
struct SwitchRow {
  Node& row;
  kit::ButtonWidget button;
  Node& on;
  Node& off;
};

SwitchRow AddSwitch(Node& column, const char* name, const char* text, const char* onGlyph,
                    const char* offGlyph) {
  Node& row = kit::Well(column, {kColumnWidth, 136}).Named(std::string(name) + "Row");
  kit::Label(row, text, 50).Stretch({136, 0, 220, 0}).Aligned(kLeft);
  const auto button = kit::Switch(row, name).At(kRight, {-112, 0});
  // Takes the slider from the button, so the button has to be made first. The inner function runs
  // after AddSwitch has returned, and so keeps its own copies of the slider's pointer and of the
  // state.
  const auto look = [&, slider = button.node().Get<kit::SwitchLook>()](const char* glyph,
                                                                       bool on) -> Node& {
    Node& icon =
        kit::Icon(row, glyph, 72, on ? palette::kInk : palette::kSlate).At(kLeft, {72, 0}).Hidden();
    return WhenShown(icon, [slider, on](bool shown) {
      if (shown) slider->Show(on);
    });
  };
  return {row, button, look(onGlyph, true), look(offGlyph, false)};
}

void AddSwitches(Node& card, Settings& popUp) {
  Node& column = kit::Column(card, 20)
                     .At(kTop, {0, -344})
                     .InLandscape(kCentre, {-kLandscapeColumnX, -24}, kLandscapeColumnScale);
  SwitchRow sound =
      AddSwitch(column, "Sound", "<SETTINGS_SOUND>", "glyph/sound", "glyph/sound_off");
  popUp.SoundObject = sound.button.OnClick(popUp, &Settings::Button_Sound);
  popUp.Sound_Active = sound.on;
  popUp.Sound_Inactive = sound.off;

  SwitchRow music =
      AddSwitch(column, "Music", "<SETTINGS_MUSIC>", "glyph/music", "glyph/music_off");
  popUp.MusicButton = music.button.OnClick(popUp, &Settings::Button_Music);
  popUp.Music_Active = music.on;
  popUp.Music_Inactive = music.off;
  popUp.MusicRow = music.row;

  SwitchRow bell = AddSwitch(column, "Notifications", "<SETTINGS_NOTIFICATIONS>", "glyph/bell",
                             "glyph/bell_off");
  popUp.NotificationsButton = bell.button.OnClick(popUp, &Settings::Button_Notifications);
  popUp.Notifications_Active = bell.on;
  popUp.Notifications_Inactive = bell.off;
}

Node& AddSlateLook(Node& body, const char* flag, const char* name, Color face, Color ink) {
  // The 7 on either side leaves a gap of 14 between neighbouring slates.
  Node& look = kit::Well(body, {}, face).Stretch({7, 0, 7, 0});
  kit::Icon(look, flag, 112).At(kCentre, {0, 30});
  kit::Label(look, name, 42, ink).Span(kBottomLeft, {1, 0.38f}, {10, 12, 10, 0});
  return look;
}

// Each language goes by its own name.
void AddSlate(Node& row, Settings& popUp, Language language, const char* flag, const char* name) {
  auto button = kit::Pressable(row, EnumName(language), {0, kSlateHeight});
  auto& slate = button.node().Add<LangSlate>();
  slate.myLE = button.node().Add<LayoutElement>();
  slate.myCG = button.node().Add<CanvasGroup>();
  slate.MainRT = button.body->AddChild("Main").Sized({0, kSlateHeight});
  // Both looks fill the same spot with the same flag and name and differ only in colour, so
  // changing from one to the other moves nothing.
  slate.ActiveGO = AddSlateLook(*slate.MainRT, flag, name, palette::kSky, kWhite);
  slate.InactiveGO = AddSlateLook(*slate.MainRT, flag, name, palette::kSand, palette::kInk);
  button.OnClick(popUp, [&popUp, &slate] { popUp.Button_ChangeLanguage(slate); });
  popUp.lang_Dict.Add(language, slate);
}

Node& AddScrollHint(Node& parent, ScrollView& view, const char* name, const char* glyph, Vec2 end) {
  // Turns an end into a direction: x = 0 gives -10 and x = 1 gives 10, so both arrows stand a
  // little outside the row.
  const Vec2 outward{(end.x * 2 - 1) * kArrowOutset, 0};
  return kit::ScrollHint(parent, view, name, glyph, kHorizontal, end.x).At(end, outward);
}

void AddLanguages(Node& card, Settings& popUp) {
  Node& place = card.AddChild("Languages").At(kTop, {0, -776}).Sized({kColumnWidth, kSlateHeight});
  kit::PlaceInLandscape(place, kCentre, {kLandscapeColumnX, 40}, kLandscapeColumnScale);
  kit::Label(place, "<SETTINGS_LANGUAGE>", 44, palette::kSlate).At(kTop, {0, 44});
  Node& fitted = place.AddChild("Row").At(kCentre).Sized({kRowWidth, kSlateHeight});
  // 800 / 960 is about 0.83, so a slate 240 wide takes up 200 of the column.
  fitted.SetScale(kColumnWidth / kRowWidth);
  const auto view = kit::ScrollList(fitted, kHorizontal, 0).Stretch();
  Node& row = *view->content;
  row.Get<LinearLayout>()->controlWidth = true;
  row.AddChild("Spacer");
  AddSlate(row, popUp, Language::English, "icon/flag_en", "English");
  AddSlate(row, popUp, Language::Spanish, "icon/flag_es", "Español");
  AddSlate(row, popUp, Language::French, "icon/flag_fr", "Français");
  AddSlate(row, popUp, Language::German, "icon/flag_de", "Deutsch");
  row.AddChild("Spacer");

  // With every slate in view, the row neither moves to centre the chosen one nor fades its ends.
  auto& centring = view.node().Add<ScrollRectEnsureVisible>();
  centring._LockX = true;
  centring._LockY = true;
  centring._MaskTransform = view;
  centring.Curve = {{0, 0}, {0.42f, 1}, {1, 1}};
  kit::WhenResized(popUp.node(), [&centring, &root = popUp.node()] {
    // The camera sees twice its orthographic size in height, so dividing by the root's height
    // turns the row's width into world units. If the view were 10 units high and the root 1920,
    // the result would be 960 * 10 / 1920 = 5. It depends on the root's height, hence the new sum
    // on a resize.
    centring.alphaMaskSize = kRowWidth * Camera::kOrthographicSize * 2 / root.Size().y;
  });
  popUp.lang_scrollRect = centring;
  popUp.langLeftArrow = AddScrollHint(place, *view, "EarlierLanguages", "glyph/arrow_left", kLeft);
  popUp.langRightArrow = AddScrollHint(place, *view, "MoreLanguages", "glyph/arrow_right", kRight);
}

// Shown only once its address is a real one.
void AddLink(Node& row, const char* name, const char* glyph, std::string LinkerSettings::*address,
             void (Linker_Template::*open)()) {
  // The address decides whether the button shows, and open is what a press calls, so a caller has
  // to pass two that belong together.
  Node& button = kit::RoundButton(row, name, glyph, 96).OnClick([open] { (Linker::i()->*open)(); });
  // Watches the row and not the button: a button that was hidden by this check would not be shown
  // again by itself, while the row still is, and the check then runs anew.
  WhenShown(row, [&button, address](bool shown) {
    if (shown) button.SetActive(Linker::Offers(address));
  });
}

void AddButtons(Node& card, Settings& popUp) {
  constexpr float kShareWidest = 520;
  Node& row =
      kit::Row(card, 20).At(kBottom, {0, 138}).InLandscape(kCentre, {kLandscapeColumnX, -182});
  const Vec2 size{390, 132};
  const auto share = kit::Button(row, "Share", "<SETTINGS_SHARE>")
                         .Sized(size)
                         .WithIcon("glyph/share")
                         .OnClick(popUp, &Settings::ShareButton);
  // Translated texts differ in length, so the button may widen from 390 up to 520.
  kit::GrowWithText(share, *share.label, kShareWidest);
  popUp.Privacy_GO = kit::Button(row, "Privacy", "<SETTINGS_PRIVACY>", palette::kPlum)
                         .Sized(size)
                         .OnClick(popUp, &Settings::UpdateGDPR);

  Node& links = kit::Row(card, 24).Named("Links").At(kBottom);
  AddLink(links, "StorePage", "glyph/star", &LinkerSettings::AndroidBrowserURL,
          &Linker::OPEN_MARKET_LINK);
  AddLink(links, "SocialPage", "glyph/heart", &LinkerSettings::FBBrowserURL, &Linker::OPEN_FB_LINK);
  AddLink(links, "Messages", "glyph/mail", &LinkerSettings::TwitterBrosserURL,
          &Linker::OPEN_TWITTER_LINK);
}

}  // namespace

Node& BuildSettingsPopUp(Node& parent) {
  kit::DialogFrame frame = kit::Dialog(parent, "SettingsPopUp", Layer::kSettings, "<SETTINGS>", {});
  // The dialog is made without a size of its own; the card's size is set here, to suit the way the
  // screen is held.
  kit::WhenTurned(frame.card, [&card = frame.card](bool landscape) {
    card.SetSize(landscape ? kLandscapeCard : Vec2{920, 1130});
  });
  auto& popUp = frame.root.Add<Settings>();
  popUp.AndroidBackClosable = true;
  popUp.AnimPanel = frame.panel;
  // Depends on kit::Dialog giving its root a child named Content.
  popUp.contentCG = frame.root.Find("Content")->GetOrAdd<CanvasGroup>();
  Node& landscape = kit::ScreenCanvas(frame.root, "Landscape", Layer::kBoardHiddenUnderTheHeader);
  BuildBackgroundMirror(landscape);
  popUp.landscapeCG = landscape.Get<CanvasGroup>();
  landscape.SetActive(false);
  popUp.closeBtn = frame.close.OnClick(popUp, &Settings::ClosePopUp);
  AddSwitches(frame.card, popUp);
  AddLanguages(frame.card, popUp);
  AddButtons(frame.card, popUp);
  return frame.root;
}

}  // namespace quillet
