/*
 * Builds the main menu's nodes in two stages. BuildMainMenu makes the root, with its manager and
 * the pool of notices; later the manager's BuildPager and BuildBars add the pages, the header and
 * the footer. While nodes are built, Into writes them into the fields of the components that drive
 * them, and the clips those components play are attached beside them. The order of the pages, of
 * kTabs and of the tab indices has to agree, since a tab is tied to its page by index alone.
 */
#include "engine/anim/Animation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/NameScope.h"
#include "look/Kit.h"
#include "menu/RegisterMenu.h"
#include "menu/api/MenuSlots.h"
#include "menu/frame/MainMenuContent.h"
#include "menu/frame/MainMenuFooterHighlighter.h"
#include "menu/frame/MainMenuFooterTab.h"
#include "menu/frame/MainMenuManagement.h"
#include "menu/frame/MenuMetrics.h"
#include "menu/frame/MenuSlot.h"
#include "menu/frame/NoticePlace.h"
#include "menu/header/HeaderLayout.h"
#include "menu/home/MainMenuHome.h"

namespace yumbo {

using namespace look;

namespace {

// Used in turn: PopUpNotification goes round the pool, so a sixth notice takes the first slot
// again.
constexpr int kNoticeSlots = 5;
// Above every screen, however late that opens.
constexpr SortKey kNoticeSorting{SortingLayer::Top, 9000};

struct TabFace {
    const char* name;
    const char* icon;
};

// The name is also the key of the tab's caption.
constexpr TabFace kTabs[] = {{"ShopTab", "ui/coin"},
                             {"LivesTab", "ui/heart"},
                             {"HomeTab", "ui/house"},
                             {"TeamTab", "ui/shield"},
                             {"LeaderBoardTab", "ui/trophy"}};
constexpr float kHighlightHeight = 240;
// The highlight runs on below the screen, to hide its lower corners.
constexpr float kHighlightFoot = 70;

Element Notice() {
    return Stack(Column(Paragraph().FontSize(46).MaxWidth(820))
                     .Named("PopUpText")
                     .Hug()
                     .Background("ui/pill")
                     .Pad({48, 14, 48, 18})
                     .Hidden())
        .On(Middle)
        .With<NoticePlace>()
        .Do([](Node& slot) {
            // One Play drives the whole life of a notice: it shows at 0, starts to rise and fade
            // at 2.1 s and is hidden at 2.6 s. The 70 units of the rise must match
            // NoticePlace::kDrift, which reserves room for them.
            Node& text = slot.Child(0);
            slot.Add<Animation>().AddClip(Clip("Notice")
                                              .Show(text, {{0, true}, {2.6f, false}})
                                              .PopIn(text, 0, 0.25f)
                                              .Move(text, {{2.1f, {0, 0}}, {2.6f, {0, 70}, Ease::InQuad}})
                                              .Fade(text, {{2.1f, 1}, {2.6f, 0}}));
        });
}

Element SidePage(const char* slot, Ref<Node>& page) {
    const Element content = MenuSlot(slot)
                                .Cover({0, kMenuHeaderHeight, 0, kMenuFooterHeight})
                                .SetUp([](Node& node) { node.Add<ui::NameScope>(); })
                                .Into(page);
    return Element("Holder").Add(Scenery("ui/page").BlocksTaps(),
                                 Bar(Secondary).Height(kMenuHeaderHeight + 20).At(Top, {0, 20}), content);
}

// Spans the shares `left` to `right` of the parent's width, and all its height.
Element Spanning(float left, float right, const Element& element, Insets margins = {}) {
    return element.Cover(margins).SetUp([=](Node& node) { ui::RectOf(node).SetAnchors({left, 0}, {right, 1}); });
}

}  // namespace

Element MenuFooterTab(int index) {
    // The index isn't checked: it must lie in 0 to 4, the range of kTabs.
    const TabFace& face = kTabs[index];
    return Element(face.name,
                   [=](Node& node) {
                       auto& tab = node.Add<MainMenuFooterTab>(index);
                       const Element chosen =
                           Stack(Picture(face.icon).Named("Icon").Size(184).At(Bottom, {0, 86}),
                                 Label(face.name).FontSize(52).Height(70).MaxWidth(300).At(Bottom, {0, 20}));
                       Build(node, chosen.Cover().Into(tab._activeIcon));
                       Build(node, Picture(face.icon).Size(124).On(Middle, {0, -6}).Into(tab._deactiveIcon));
                       Build(node, Badge().On(Top, {52, -38}).Into(tab._knob).Into(tab._textKnob).Hidden());
                       // The clip dereferences _activeIcon and its first child, the large icon, so
                       // that group has to be built before this.
                       node.Add<Animation>().AddClip(Clip("Chosen")
                                                         .SlideIn(*tab._activeIcon, {0, -50}, 0, 0.3f)
                                                         .Squash(tab._activeIcon->Child(0), 0.1f, 0.35f));
                   })
        .FillHeight()
        .OnTap({})
        .Silent();
}

Element MenuFooter() {
    std::vector<Element> tabs;
    for (int index = 0; index < MainMenuContent::TAB_COUNT; ++index) tabs.push_back(MenuFooterTab(index));

    // The tabs share out the footer's width in proportion to their own.
    constexpr float active = MainMenuFooterTab::kActiveWidth;
    // With one tab at 360 and four at 177 the row adds up to 1068, so the chosen tab takes 360 /
    // 1068, about 0.337 of the width.
    constexpr float share = active / (active + (MainMenuContent::TAB_COUNT - 1) * MainMenuFooterTab::kDeactiveWidth);
    // The top margin is 180 - 240 = -60, which lets the highlight stand 60 units above the footer.
    const Insets tall{0, kMenuFooterHeight - kHighlightHeight, 0, -kHighlightFoot};
    return Element("Footer",
                   [=](Node& node) {
                       auto& slider = node.Add<MainMenuFooterHighlighter>();
                       Build(node, Element("Bar").Background("ui/bar_night").Cover({0, 0, 0, -40}));
                       slider._left = Build(node, Spanning(0, share, Element("Left"), tall));
                       // From Left to Right is 1 - share, or 708 / 1068 of the width. A quarter of
                       // that, one page's step, is 177 / 1068, just the width of an unchosen tab,
                       // so at rest the highlight lies on the chosen one.
                       slider._right = Build(node, Spanning(1 - share, 1, Element("Right"), tall));
                       slider._highlightTransform =
                           Build(node, Spanning(0, share, Element("Highlight").Background("ui/tile_blue"), tall));
                       // PlayHeart plays this clip. It finds its target by name, so the name must
                       // stay the one in kTabs.
                       node.Add<Animation>().AddClip(Clip("Heart").Pulse("LivesTab"));
                   })
        .Add(Row(tabs).Gap(0).Cover())
        .Height(kMenuFooterHeight)
        .FillWidth()
        .At(Bottom);
}

void BuildMainMenu(Node& node) {
    auto& menu = node.Add<MainMenuManagement>();
    node.Add<ui::NameScope>();
    ui::RectOf(node).Stretch();
    const std::vector slots(kNoticeSlots, Notice().Into(menu._popupPool));
    menu._notices =
        Build(node, Element("Notices").Add(slots).Cover().IgnoresTaps().With<ui::CanvasLayer>(kNoticeSorting));
}

void MainMenuManagement::BuildPager() {
    // The pager hears of a drag before its scroll view does, so that it can first finish a move under way.
    _pager =
        Build(GetNode(), Element("Pager").Cover().With<MainMenuContent>().With<ui::ScrollView>(ui::Axis::Horizontal));
    auto& pager = _pager->Require<MainMenuContent>();
    auto& scroll = _pager->Require<ui::ScrollView>();
    scroll.SetPageCount(MainMenuContent::TAB_COUNT);
    // With both off, the view stops where the drag leaves it and doesn't pass the outer pages, so
    // it is left to the pager to bring it to a whole page.
    scroll.SetInertia(false);
    scroll.SetElastic(false);

    const Element home = Element("Home").Do([](Node& node) { LayOut(node.Add<MainMenuHome>()); }).Into(pager._home);
    std::vector pages{SidePage(MenuSlots::kShopPage, pager._shop), SidePage(MenuSlots::kLivesPage, pager._lives), home,
                      SidePage(MenuSlots::kTeamPage, pager._team),
                      SidePage(MenuSlots::kLeaderBoardPage, pager._leaderboard)};
    constexpr float width = 1.0f / MainMenuContent::TAB_COUNT;
    // The left edge moves on by a fifth of the strip per page, so home, the third, spans about 0.4
    // to 0.6.
    for (float left = 0; Element & page : pages) {
        page = Spanning(left, left + width, page.Clipped());
        left += width;
    }
    Build(*_pager, Element("Pages").Add(pages));
}

// The footer's tabs look up the pager's service as they wake, so BuildPager has to run first.
void MainMenuManagement::BuildBars() {
    _header = Build(GetNode(), MenuHeader().At(Top));
    Build(GetNode(), MenuFooter());
}

}  // namespace yumbo
