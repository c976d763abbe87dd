/*
 * Holds one direction and tests blasts against it: IsBlastItem asks GetDirectionOfCell on which
 * side of the compass a blasted cell lies. The callback that Initialize binds to the moves first
 * snaps arrow and marks to the direction held, then steps it on and starts the two tweens.
 * _currentDirection therefore changes at once, while the picture catches up.
 */
#include "items/turning/Compass.h"

#include "engine/scene/Node.h"

namespace yumbo {
namespace {

constexpr int kDirectionCount = 4;

}  // namespace

void Compass::Initialize(int itemSubType) {
    // The sub-type is the direction's own number, North 1 to West 4, and SubType() gives the same
    // number back.
    _currentDirection = static_cast<DirectionType>(Checked(itemSubType, 1, kDirectionCount));
    SetCompassView();
    ChangeAfterEachMove(Bind(this, &Compass::ChangeCompassState));
}

void Compass::SetCompassView() {
    // Both tweens stop first, or a half-played turn would go on moving what is set here.
    _arrowAnimSequence.Kill();
    _lightingSequence.Kill();
    for (const CompassDirections& entry : _directionSprites) {
        const bool isCurrent = entry._directionType == _currentDirection;
        entry._directionSprite->SetOpacity(isCurrent ? 1 : 0);
        entry._directionSprite->SetLocalScale(1);
        if (isCurrent) _arrowTransform->SetLocalRotation(entry._arrowEulerAngle);
    }
}

// _directionSprites must hold an entry for the direction asked for.
Node& Compass::MarkOf(DirectionType direction) const {
    return *std::ranges::find(_directionSprites, direction, &CompassDirections::_directionType)->_directionSprite;
}

DirectionType Compass::GetDirectionOfCell(const ICellController& blastedCell) const {
    const GridIndex step = blastedCell.Index() - _parentCell->Index();
    // Only the four edge neighbours pass: a step of (1, 0) gives 1, a diagonal (1, 1) gives 2 and
    // the compass's own cell 0.
    if (step.SqrMagnitude() != 1) return DirectionType::None;
    if (step.x != 0) return step.x > 0 ? DirectionType::East : DirectionType::West;
    return step.y > 0 ? DirectionType::North : DirectionType::South;
}

bool Compass::IsBlastItem(ICellController&, EColor, bool, const CellStack* blastedCells) {
    return blastedCells && std::ranges::any_of(*blastedCells, [this](const ICellController* cell) {
               return GetDirectionOfCell(*cell) == _currentDirection;
           });
}

bool Compass::OnCollectItem(ICellController&, bool, Item*) {
    SpawnEffect(COMPASS_PARTICLE);
    DestroyItem(true, true);
    return true;
}

void Compass::DestroyItem(bool, bool isCountAsObjective) {
    ReportWithoutFlight(isCountAsObjective);
    DisableSceneObject();
}

void Compass::ChangeCompassState() {
    // Puts the arrow at the exact angle of the old direction, since ArrowAnimation turns it
    // relative to where it stands.
    SetCompassView();
    const DirectionType perviousDirection = _currentDirection;
    // East goes to South, 2 % 4 + 1 = 3, and West wraps to North, 4 % 4 + 1 = 1.
    _currentDirection = static_cast<DirectionType>(SubType() % kDirectionCount + 1);
    ChangeCompassView(perviousDirection);
}

void Compass::ChangeCompassView(DirectionType perviousDirection) {
    ArrowAnimation();
    LightingAnimation(perviousDirection);
}

void Compass::ArrowAnimation() {
    Node& arrow = *_arrowTransform;
    const float from = arrow.LocalRotation();
    // From 0 the arrow overshoots to -105, swings back to -80 and on to -100, and settles at -90.
    _arrowAnimSequence = Tween::Sequence()
                             .Append(Tween::Rotate(arrow, from - 105, 0.27f))
                             .Append(Tween::Rotate(arrow, from - 80, 0.1f))
                             .Append(Tween::Rotate(arrow, from - 100, 0.1f))
                             .Append(Tween::Rotate(arrow, from - 90, 0.1f));
}

void Compass::LightingAnimation(DirectionType perviousDirection) {
    Node& mark = MarkOf(_currentDirection);
    mark.SetLocalScale(1.5f);
    _lightingSequence = Tween::Sequence()
                            .Append(Tween::Fade(MarkOf(perviousDirection), 0, 0.25f))
                            .Append(Tween::Fade(mark, 1, 0.3f))
                            .Join(Tween::Scale(mark, 1, 0.3f));
}

}  // namespace yumbo
