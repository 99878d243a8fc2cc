// The board: the cat units of the board model by slot, and the operations
// that change both: buying, selling, merging two equal cats (by drag or,
// while the booster runs, automatically), and the wild cat that comes after
// enough merges. The rules themselves are BoardPlay's; this shows their
// results. Units come from a pool.
//
// One controller exists while the board scene is open (Instance); the
// static operations do nothing without one.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "CatManager.h"
#include "Component.h"
#include "Vector.h"
#include "pool/ObjectPool.h"
#include "ui/FullScreenWatch.h"

namespace Engine {
class Scene;
}

namespace Velkgame::Board {

class CatContainer;
class UnitCat;

class CatController : public Engine::Component {
public:
    static constexpr std::string_view TAG = "[CatController]";
    static constexpr std::string_view ReleasedCatName = "0-0";
    // The caption on the shop, so a player knows a cat dropped there is sold.
    static constexpr const char* ShopLabelText = "$board.sell";

    static CatController* Instance();

    // Builds the board objects of the scene "game": the room, the play area
    // with this controller, the shop, the cattery, the lucky cat, the output
    // flights and the camera fitter.
    static void CreateBoard(Engine::Scene& scene);

    static void BuyWaitingCat();
    // A cat the board model already holds, shown at a random place.
    static void ShowNewCat(Cat::CatSlot slot);
    // The lucky cat's gift: the cat appears at the lucky cat and flies to
    // its place on the board (lands there at once with reduced motion, or
    // when a full screen opens during the flight).
    static void ShowGiftedCat(Cat::CatSlot slot);
    static constexpr float GiftFlightSeconds = 0.6f;
    static void SellCatByIndex(int catIndex, double rate);
    // The unit of a slot the board model has already let go.
    static void ForgetCat(int catIndex);
    static std::string GetCatIcon(int catId);

    float _mergeSpeed1 = 20;
    float _mergeSpeed2 = 10;
    float _autoMergeInterval = 1;

    Cat::CatManager& Manager() const { return Cat::CatManager::Instance(); }
    Core::ObjectPool<UnitCat*>& Pool() { return *_pool; }
    std::string GetCatSprite(int catId) const;
    const std::map<int, UnitCat*>& Units() const { return _catDict; }
    UnitCat* UnitAt(int catIndex) const;
    CatContainer* Container() const;

    void MergeCats(UnitCat* cat1, UnitCat* cat2);
    void RemoveCat(UnitCat* unit);
    void RemoveCat(int catIndex);
    void SellCat(UnitCat* unit, double rate);
    void SellCat(int catIndex, double rate);
    // A place for a new cat: the first of up to PlaceCandidates random
    // places of the play area with ClearRoom to its nearest cat, else the
    // one whose nearest cat is farthest.
    Engine::Vec2 GenRandomSafePosition();
    static constexpr int PlaceCandidates = 12;
    // Two cats this far apart (world units) do not overlap: a cat is 0.9 by 1.1.
    static constexpr float ClearRoom = 1.2f;
    void CheckWildCat();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitCats();
    void AddWaitingCat();
    void AddCatInstantly(int catIndex, int catId, Engine::Vec2 position);
    // The unit back to the pool, the board model untouched.
    void ReleaseUnit(UnitCat* unit);
    void TryMergeCatsAutomatically();
    // A cat of a merge and where it stood before the bump.
    struct MergePartner {
        UnitCat* unit;
        Engine::Vec2 from;
    };
    void FinishMerge(MergePartner partner1, MergePartner partner2, int mergedId);

    // The distance from `place` to the nearest cat on the board.
    float RoomAt(Engine::Vec2 place) const;
    std::map<int, UnitCat*> _catDict;
    std::unique_ptr<Core::ObjectPool<UnitCat*>> _pool;
    // The gifted cats on their way to their places.
    std::set<UnitCat*> _giftFlights;
    Core::FullScreenWatch _fullScreens;
    float _timerAuto = 0;
    bool _closing = false;
};

}  // namespace Velkgame::Board
