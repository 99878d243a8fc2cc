/*
 * Plays the show of a merge as tweens that go on by themselves after Play returns. The new cat
 * itself is scaled, while the sparks and the glow are separate sprites that destroy their own
 * objects once they have faded out. Nothing here changes the board's state, so a merge is complete
 * whether or not this runs.
 */
#include "MergeEffects.h"

#include <cmath>
#include <numbers>
#include <string>

#include "GameObject.h"
#include "UnitCat.h"
#include "feel/PlayFeel.h"
#include "render/SpriteRenderer.h"
#include "tween/Tweens.h"

namespace Velkgame::Board {
namespace {

constexpr float kPopFrom = 0.55f;
constexpr float kPopOver = 1.18f;
constexpr float kSparkSize = 0.26f;
constexpr float kSparkReach = 0.9f;  // world units from the merge point
constexpr float kGlowSize = 2.2f;
// The sparks are drawn over every cat, the glow under them all.
constexpr int kSparkOrder = UnitCat::DragSortingOrder + 10;
// Cats are ordered by -100 times their y, so a cat would have to stand above y 285 to fall under
// the glow.
constexpr int kGlowOrder = -28500;
constexpr Engine::Color kSparkColours[] = {{1, 0.82f, 0.4f, 1}, {1, 0.6f, 0.24f, 1}, {1, 1, 1, 1}};

Engine::SpriteRenderer* Piece(const char* name, const char* picture, Engine::Vec2 at, float size, int order)
{
    // A root of the board scene, so it goes when the scene closes.
    auto* object = Engine::GameObject::Create(name, nullptr);
    object->SetPosition(at);
    auto* sprite = object->AddComponent<Engine::SpriteRenderer>();
    sprite->picture = picture;
    sprite->size = {size, size};
    sprite->sortingOrder = order;
    return sprite;
}

// Grows from 0.55 to 1.18 in 0.144 s, then settles at 1 in 0.096 s. The last scale has to be 1, or
// the cat would keep a wrong size.
void Pop(UnitCat& born)
{
    Engine::GameObject* cat = born.gameObject();
    cat->localScale = {kPopFrom, kPopFrom};
    auto pop = Engine::Tweens::Sequence();
    pop.Append(Engine::Tweens::Scale(cat, {kPopOver, kPopOver}, MergeEffects::PopSeconds * 0.6)
                   .SetEase(Engine::Ease::OutQuad))
        .Append(Engine::Tweens::Scale(cat, {1, 1}, MergeEffects::PopSeconds * 0.4).SetEase(Engine::Ease::InOutQuad));
}

void Burst(Engine::Vec2 at)
{
    for (int i = 0; i < MergeEffects::SparkCount; ++i) {
        // An uneven ring without drawing from the shared random generator,
        // whose sequence the board's rules own.
        const float jitter = std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
        // Ten sparks stand 36 degrees apart, each pushed on by less than 0.6 of a step, so they
        // keep their order round the ring. Spark 1 has jitter 0.618 and flies at about 49 degrees.
        const float angle = (static_cast<float>(i) + jitter * 0.6f) * 2 * std::numbers::pi_v<float> /
                            static_cast<float>(MergeEffects::SparkCount);
        // Reach runs from 0.54 to just under 0.9. The size below uses the opposite of the jitter,
        // so the sparks that fly farthest are the smallest.
        const float reach = kSparkReach * (0.6f + 0.4f * jitter);
        Engine::SpriteRenderer* spark =
            Piece("spark", "Board/spark", at, kSparkSize * (0.7f + 0.5f * (1 - jitter)), kSparkOrder);
        // The 3 is the length of kSparkColours and has to change with it.
        spark->color = kSparkColours[i % 3];
        Engine::GameObject* node = spark->gameObject();
        const Engine::Vec2 to{at.x + std::cos(angle) * reach, at.y + std::sin(angle) * reach};
        Engine::Tweens::Move(node, to, MergeEffects::SparkSeconds).SetEase(Engine::Ease::OutQuad);
        // The fade lasts as long as the move, so the object is destroyed when the spark has
        // arrived.
        Engine::Tweens::Fade(Engine::AlphaOf(*spark), 0, MergeEffects::SparkSeconds)
            .SetEase(Engine::Ease::InQuad)
            .OnComplete([node] { Engine::GameObject::Destroy(node); });
    }
}

void Glow(Engine::Vec2 at)
{
    Engine::SpriteRenderer* glow = Piece("glow", "Board/glow", at, kGlowSize, kGlowOrder);
    Engine::GameObject* node = glow->gameObject();
    node->localScale = {0.4f, 0.4f};
    // With its size of 2.2 the glow spreads from 0.88 to 2.64 world units.
    Engine::Tweens::Scale(node, {1.2f, 1.2f}, MergeEffects::GlowSeconds).SetEase(Engine::Ease::OutQuad);
    Engine::Tweens::Fade(Engine::AlphaOf(*glow), 0, MergeEffects::GlowSeconds)
        .SetEase(Engine::Ease::InQuad)
        .OnComplete([node] { Engine::GameObject::Destroy(node); });
}

}  // namespace

void MergeEffects::Play(UnitCat& born, bool newKind)
{
    // Returns before Pop shrinks the cat, so the cat keeps its full size.
    if (Core::PlayFeel::IsReducedMotion()) return;
    const Engine::Vec2 at = born.gameObject()->Position();
    Pop(born);
    Burst(at);
    if (newKind) Glow(at);
}

}  // namespace Velkgame::Board
