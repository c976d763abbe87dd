// Every clip that the screens declare, posed through on every screen and page of the gallery: each must move something
// that is on the screen, and call back into something that is still there.
#include <map>

#include "drive/Gallery.h"
#include "engine/anim/Animation.h"
#include "engine/core/Local.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"
#include "support/SlowBuild.h"

namespace yumbo {
namespace {

using testing::IsEmpty;

// What the exhibits showed of one clip, known by its node's name and its own.
struct Verdict {
    bool keyed = false;
    bool moved = false;
    std::vector<std::string> stillOn;  // exhibits where its nodes were on the screen and nothing changed
};

class ClipsTest : public GameTest {
protected:
    void Review(const Exhibit& exhibit) {
        for (Node* root : Local<Scene>().Roots()) {
            for (Animation* animation : root->GetAllInChildren<Animation>(false)) {
                for (const std::string& name : animation->ClipNames()) Note(exhibit, *animation, name);
            }
        }
    }

    void Note(const Exhibit& exhibit, Animation& animation, const std::string& name) {
        const std::string key = animation.GetNode().Name() + "/" + name;
        const ClipReview review = animation.Review(name);
        Verdict& verdict = verdicts[key];
        verdict.keyed |= review.keyed;
        verdict.moved |= review.moves;
        if (review.keyed && review.seen && !review.moves) verdict.stillOn.push_back(exhibit.name);
        for (const std::string& target : review.lostTargets) faults.push_back(key + " finds no " + target);
        if (review.deadEvents > 0)
            faults.push_back(fmt::format("{} on {}: {} of {} events call nothing", key, exhibit.name, review.deadEvents,
                                         review.events));
    }

    std::map<std::string, Verdict> verdicts;
    std::vector<std::string> faults;
};

// A slow build walks a part of the gallery.
GalleryShare Share() { return kSlowBuild ? GalleryShare{0, 5} : GalleryShare{}; }

TEST_F(ClipsTest, EveryClipMovesSomethingOnTheScreenAndCallsBackIntoWhatIsThere) {
    Launch();
    // Labels and texts are the languages' tests' business.
    WriteGallery(*game, {}, Share(), [this](const Exhibit& each) { Review(each); });

    int moving = 0;
    int unseen = 0;
    for (const auto& [key, verdict] : verdicts) {
        moving += verdict.moved;
        unseen += verdict.keyed && !verdict.moved && verdict.stillOn.empty();
        if (verdict.keyed && !verdict.moved && !verdict.stillOn.empty()) {
            faults.push_back(key + " moves nothing on the screen, as on " + verdict.stillOn.front());
        }
    }
    // The menu, the heads-up display, popups, chests and live events all have clips of their own.
    EXPECT_GT(moving, 40);
    EXPECT_THAT(faults, IsEmpty());
    RecordProperty("clips", static_cast<int>(verdicts.size()));
    RecordProperty("moving", moving);
    RecordProperty("unseen", unseen);
}

}  // namespace
}  // namespace yumbo
