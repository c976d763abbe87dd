#include "support/ScreensTest.h"

#include "engine/core/Input.h"
#include "framework/screens/FUIManagement.h"
#include "gameflow/api/IMainCanvasManagement.h"

namespace yumbo {
namespace {

// Hands out its own node as both canvases and merely remembers the lock, so locking blocks no
// input here.
class BareMainCanvas : public Component, public IMainCanvasManagement {
public:
    Node& BackgroundCanvas() const override { return GetNode(); }
    Node& ForegroundCanvas() const override { return GetNode(); }
    bool IsLockInputScreen() const override { return _isLocked; }
    void SetInputLockState(bool locked) override { _isLocked = locked; }

private:
    bool _isLocked = false;
};

ui::Canvas& MakeCanvas(const std::string& tag, int order) {
    Node& node = Node::Create(tag);
    node.SetTag(tag);
    return node.Add<ui::Canvas>(SortKey{SortingLayer::Top, order});
}

}  // namespace

ScreensTest::ScreensTest()
    : mainCanvas(MakeCanvas(FUIManagement::kMainCanvasTag, 0)),
      screenCanvas(MakeCanvas(FUIManagement::kScreenCanvasTag, 1)),
      backdrop(screenCanvas.GetNode().AddChild("Backdrop")) {
    mainCanvas.GetNode().Add<BareMainCanvas>();
    backdrop.SetActive(false);
    // Created last, so the canvases with its tags are already there.
    Node::Create("UIManagement").Add<FUIManagement>();
    RunFrames();
}

void ScreensTest::PressBack() {
    Input::Push({.type = RawInput::Type::KeyDown, .key = Key::Back});
    RunFrames();
}

}  // namespace yumbo
