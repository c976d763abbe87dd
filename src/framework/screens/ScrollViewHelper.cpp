/*
 * Works out where a scroll view must stand for a point of its content to be centred, and moves it
 * there at once or over several frames. An item is first turned into a point, so both routes share
 * the same calculation. The coroutine forms fix their target before the first frame, so content
 * that moves or resizes during the scroll is not followed.
 */
#include "framework/screens/ScrollViewHelper.h"

#include "engine/core/Time.h"
#include "engine/core/Wait.h"

namespace yumbo::ScrollViewHelper {

Vec2 CalculateFocusedScrollPosition(ui::ScrollView& scrollView, Vec2 focusPoint) {
    const Vec2 scale = scrollView.Content().GetNode().LocalScale();
    const Vec2 viewport = scrollView.Viewport().Size();
    const Vec2 range = scrollView.Content().Size() * scale - viewport;
    // With a viewport of 400 and scaled content of 1000, the range is 600: a point at 500 gives
    // (500 - 200) / 600 = 0.5, while one at 100 gives a negative offset, clamped to 0.
    const Vec2 offset = focusPoint * scale - viewport * 0.5f;

    Vec2 position = scrollView.NormalizedPosition();
    if (scrollView.Horizontal() && range.x > 0) position.x = Clamp01(offset.x / range.x);
    if (scrollView.Vertical() && range.y > 0) position.y = Clamp01(offset.y / range.y);
    return position;
}

Vec2 CalculateFocusedScrollPosition(ui::ScrollView& scrollView, ui::RectTransform& item) {
    ui::RectTransform& content = scrollView.Content();
    const Vec2 center = content.GetNode().ToLocal(item.WorldCenter());
    // The local centre is measured from the content's pivot, so the pivot's own offset is added to
    // count from the bottom left.
    return CalculateFocusedScrollPosition(scrollView, center + content.Size() * content.Pivot());
}

void FocusAtPoint(ui::ScrollView& scrollView, Vec2 focusPoint) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void FocusOnItem(ui::ScrollView& scrollView, ui::RectTransform& item) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

Task<> LerpToScrollPositionCoroutine(Ref<ui::ScrollView> scrollView, Vec2 targetNormalizedPos, float speed) {
    const Vec2 start = scrollView->NormalizedPosition();
    // The speed must be above zero, or t never reaches 1.
    for (float t = 0; t < 1; t += speed * Time::UnscaledDelta()) {
        // Fast at first, then slower: at t = 0.5 the view has gone 0.75 of the way.
        scrollView->SetNormalizedPosition(Mix(start, targetNormalizedPos, 1 - (1 - t) * (1 - t)));
        co_await NextFrame();
    }
    // The loop ends without drawing t = 1, so the exact target is set here.
    scrollView->SetNormalizedPosition(targetNormalizedPos);
}

Task<> FocusAtPointCoroutine(ui::ScrollView& scrollView, Vec2 focusPoint, float speed) {
    return LerpToScrollPositionCoroutine(scrollView, CalculateFocusedScrollPosition(scrollView, focusPoint), speed);
}

Task<> FocusOnItemCoroutine(ui::ScrollView& scrollView, ui::RectTransform& item, float speed) {
    return LerpToScrollPositionCoroutine(scrollView, CalculateFocusedScrollPosition(scrollView, item), speed);
}

}  // namespace yumbo::ScrollViewHelper
