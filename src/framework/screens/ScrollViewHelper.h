#pragma once

// Brings a point or an item of a scroll view's content to the middle of its window. Points are in the content's own
// units, from its bottom left; positions are normalised.

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/ScrollView.h"

namespace yumbo::ScrollViewHelper {

// An axis that does not scroll, or along which the content fits, keeps its position.
Vec2 CalculateFocusedScrollPosition(ui::ScrollView& scrollView, Vec2 focusPoint);
Vec2 CalculateFocusedScrollPosition(ui::ScrollView& scrollView, ui::RectTransform& item);

void FocusAtPoint(ui::ScrollView& scrollView, Vec2 focusPoint);
void FocusOnItem(ui::ScrollView& scrollView, ui::RectTransform& item);

// These ease out over 1 / speed seconds of real time.
Task<> LerpToScrollPositionCoroutine(Ref<ui::ScrollView> scrollView, Vec2 targetNormalizedPos, float speed);
Task<> FocusAtPointCoroutine(ui::ScrollView& scrollView, Vec2 focusPoint, float speed);
Task<> FocusOnItemCoroutine(ui::ScrollView& scrollView, ui::RectTransform& item, float speed);

}  // namespace yumbo::ScrollViewHelper
