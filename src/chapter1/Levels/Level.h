#pragma once
#include <memory>
#include <string>
#include <vector>

#include "chapter1/Levels/Geometry.h"
#include "chapter1/Levels/JointParams.h"
#include "Share/Camera.h"
#include "engine/art/LevelClip.h"
#include "engine/display/Sprite.h"
#include "engine/physics/World.h"

namespace px {
class Graphics;
}

namespace chapter1 {

class BossBox;
class Game;
class GameObject;
class JointObject;
class LiveObject;
class Player;
class Precipice;
class RollBox;
class Star;
class TaranBox;
class Water;

using Camera = Share::Camera;

// One attempt at a level: the level's art clip, its physics world with every
// body, joint and game object in it, the builders that turn art into bodies,
// and the run of one frame of play. A level class (Level_01 ...) passes its
// number to the constructor, then calls Build with its art, adds its view
// points and extra checkpoints, and builds the rest with the builders. The
// level owns its game objects; they outlive their bodies, so anything that
// holds one may still read it after its body was destroyed.
class Level {
public:
    static constexpr double GRAVITY = 15.0;
    static constexpr double TIMESTEP = 1.0 / 30.0;
    static constexpr double PTM = 30.0;

    static constexpr int POLYGON = 0;
    static constexpr int CIRCLE = 1;
    static constexpr int EDGE = 2;

    // The chapter's last level is its boss fight: no stars, no culling, no
    // right-edge win, no camera movement.
    static constexpr int BOSS_LEVEL = 15;

    static constexpr int PLAY = 0;
    static constexpr int WIN = 1;
    static constexpr int LOSE = 2;

    static constexpr int REVOLUTE = 1;
    static constexpr int PRISMATIC = 2;
    static constexpr int DISTANCE = 3;
    static constexpr int PULLEY = 4;
    static constexpr int GEAR = 6;
    static constexpr int WELD = 8;
    static constexpr int FRICTION_JOINT = 9;
    static constexpr int ROPE = 10;

    // The level being built or played; game objects take it as theirs.
    static Level* inst;
    // The engine's outline drawing on drawUp; nothing in the game sets it.
    static bool debugDraw;
    // The level run, across attempts: the banked score and the checkpoint
    // reached. Only a win or leaving play ends the run (Game::ResetLevelInfo).
    static int score;
    static int checkPoint;

    virtual ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    int id;
    int status = PLAY;
    Game* gameIn = nullptr;
    std::unique_ptr<px::World> world;
    px::Body* ground = nullptr;
    Player* player = nullptr;
    std::shared_ptr<Camera> camera;
    px::Rect frame;
    double leftBorder = 0.0;
    double rightBorder = 0.0;
    std::shared_ptr<px::Sprite> drawUp;
    std::shared_ptr<px::Sprite> drawDown;
    px::MovieClipPtr back1;
    px::MovieClipPtr back2;
    // Their widths, measured the first time they move: they keep them while
    // the level lives, and measuring walks their whole pictures.
    double back1Width = -1;
    double back2Width = -1;
    int scoreBeforeCheckpoint = 0;
    std::vector<px::Point> checkPoints;
    double delay = 0.0;
    std::shared_ptr<px::LevelClip> clip;

    // --- Builders (positions in px; engine vectors in metres) ---
    px::Body* CreateBody(px::Point position, double rotation, px::BodyType bodyType, const Material& material,
                         bool isSensor, const GeomInfo& geomInfo);
    // The body carries the sprite: the level's update moves the sprite with it.
    px::Body* CreateSpriteBody(const px::MovieClipPtr& sprite, px::BodyType bodyType, const Material& material,
                               bool isSensor, const GeomInfo& geomInfo);
    // Rasterises the sprite and gives it a static edge loop of material [0, 0.4, 0].
    px::Body* CreateLandBody(const px::MovieClipPtr& sprite, const GeomInfo& geomInfo);
    // Answers the last polygon or edge fixture made; none for a circle.
    px::Fixture* CreateFixture(px::Body* body, const Material& material, bool isSensor, const GeomInfo& geomInfo);
    // A joint of the kind coded by jointType, carrying a JointObject(draw);
    // none, after one line on stderr, for a code that is no joint kind.
    px::Joint* CreateJoint(int jointType, px::Body* bodyA, px::Body* bodyB, bool collideConnected, bool draw,
                           const JointParams& params);
    // A chain of `count` drawn rope joints from pointA to pointB (px) through
    // new sensor nodes; a missing end body gets a node of its own.
    void CreateRope(px::Point pointA, px::Point pointB, px::Body* bodyA, px::Body* bodyB, int count,
                    double strength);
    void CreateBridgeRope(px::Point pointA, px::Point pointB, int count, double strength);

    // --- Factories of game objects (a later chapter builds its own kinds) ---
    virtual Player* CreatePlayer(const px::MovieClipPtr& s);
    virtual Water* CreateWater(const px::MovieClipPtr& s);
    virtual Star* CreateStar(const px::MovieClipPtr& s, int score);
    // The enemies and the boss (built with their own classes). Culled
    // factories answer none for art at or left of the checkpoint reached,
    // and the art is then gone from the clip.
    virtual RollBox* CreateRollBox(const px::MovieClipPtr& s, double x1, double x2, int startPhase = 1);
    virtual TaranBox* CreateTaranBox(const px::MovieClipPtr& s, double x1, double x2, int startPhase = 1);
    virtual BossBox* CreateBossBox(const px::MovieClipPtr& s, double x1, double x2, int startPhase = 1);
    // A fall zone from convex polygons in level pixels.
    virtual Precipice* CreatePrecipice(const std::vector<std::vector<px::Point>>& geomInfo);

    static px::Vec2 PTV(px::Point p) { return {p.x / PTM, p.y / PTM}; }
    static px::Vec2 CTV(double x, double y) { return {x / PTM, y / PTM}; }
    // The group index has no engine counterpart: the game always passes 0.
    static void SetCollision(const std::vector<px::Body*>& bodies, int groupIndex = 0, int categoryBits = 1,
                             int maskBits = 0xFFFF);
    static void SetDensity(px::Body* body, double density);
    static void SetFriction(px::Body* body, double friction);
    px::Body* GetBodyAtPoint(px::Vec2 point, bool includeStatic = true) const;
    void DrawJoint(const px::Joint& joint);
    static void DrawRope(px::Graphics& graphics, double x1, double y1, double x2, double y2, double shift = 0);

    // --- The level kit: the recurring shapes, read off the map by name ---
    // A cart: a plank on wheels, each wheel pinned to the plank at its origin.
    struct Cart {
        px::Body* plane = nullptr;
        std::vector<px::Body*> wheels;
    };
    // The first point of a named outline of the map (a marker on the level
    // data), in level pixels; (0, 0) after one line on stderr when the map
    // has none.
    px::Point MapPoint(const std::string& name) const;
    // The art child's own outline from the map: an edge loop for a loop or a
    // point list, a polygon list for pieces. A child carrying more than one
    // body has further outlines (index 1 on: the map's groups, rising).
    GeomInfo OutlineOf(const std::string& name, std::size_t index = 0) const;
    // The land child of that name with its outline as its edge loop.
    px::Body* CreateLand(const std::string& name, std::size_t index = 0);
    // A body on the art child of that name with its outline from the map.
    px::Body* CreateArtBody(const std::string& name, px::BodyType bodyType, const Material& material,
                            bool isSensor = false);
    // A body on the art child of that name with a given shape.
    px::Body* CreateShapedBody(const std::string& name, px::BodyType bodyType, const Material& material,
                               const GeomInfo& shape);
    // A dynamic plank (or post) of w x h on the art child of that name.
    px::Body* CreatePlank(const std::string& name, const Material& material, const GeomInfo& plank,
                          px::BodyType bodyType = px::BodyType::Dynamic);
    Cart CreateCart(const std::string& plane, const Material& planeMaterial, const GeomInfo& planeShape,
                    const std::vector<std::string>& wheels, const Material& wheelMaterial, double wheelDiameter);
    // A rope hung from the body found at its top point (a node of a rope
    // bridge, say) down to `bottomBody` (none: a new node at the bottom).
    void HangRope(px::Point top, px::Point bottom, px::Body* bottomBody, int count, double strength);
    // A rope tying the bodies found at its two end points.
    void TieRope(px::Point a, px::Point b, int count, double strength);
    // The attempt can no longer be won once the art lies inside the region.
    void NoWayWhenIn(const px::DisplayObject& art, const Region& region);

    // --- The rules its creatures follow where chapters differ ---
    enum JumpMode { IMPULSE_JUMP, VELOCITY_JUMP };
    // What a counted contact with another creature makes of a crush sum
    // where it is reset.
    static constexpr double CREATURE_TOUCH_CRUSH_SUM = -100.0;
    // Impulse: an upward impulse adds to the speed; velocity: the upward speed is set.
    virtual JumpMode JumpModeOf(const LiveObject&) const { return IMPULSE_JUMP; }
    // Whether touching another creature resets the crush sum.
    virtual bool CreatureTouchResetsCrush() const { return false; }
    // Whether a landing within the jump delay after a jump counts.
    virtual bool LandingAwaitsJumpDelay() const { return false; }
    // Where a drowned creature's bubbles go in the art: on top of it all.
    virtual void PlaceBubbles(const px::MovieClipPtr& bubbles) { clip->addChild(bubbles); }

    // --- The run ---
    // One frame of play; a level class's override runs this first.
    virtual void Update();
    void Win();
    void Lose();
    // The attempt can no longer be won: lost after 1.5 s, with "NeedReset".
    void NoWay();
    void CreateCheckPoint(px::Point point);
    // Whether the art lies ahead of the checkpoint reached; art that does not
    // is removed from the clip.
    bool OverCheckPoint(const px::DisplayObjectPtr& sprite);
    void EarnScore(int points);
    void PutIntoLevelScore();

    // --- For game objects and level classes ---
    // The level keeps the object for its whole life.
    template <class T>
    T* Adopt(std::unique_ptr<T> object) {
        T* raw = object.get();
        objects_.push_back(std::move(object));
        return raw;
    }
    // The objects the level keeps, oldest first.
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    // The named child of the level's art (a stand-in, after one line on
    // stderr, when the art lacks it).
    px::MovieClipPtr Child(const std::string& name) const;
    // A new instance of a symbol of the chapter's art package.
    px::MovieClipPtr CreateArt(const std::string& symbol) const;
    // Whether the art child is one of the level's stars.
    virtual bool IsStarArt(const px::DisplayObject& child) const;
    // The chapter's art package ("c4" for chapter 1).
    virtual std::string ArtPackage() const { return "c4"; }
    bool IsBossLevel() const { return id == BOSS_LEVEL; }
    // The boss of a fifteenth level, whose health the overlay shows; none
    // elsewhere.
    virtual const LiveObject* Boss() const { return nullptr; }

protected:
    explicit Level(int id);
    // The base's construction: world, frame, walls, ball, checkpoint 0,
    // backgrounds, drawing layers, camera. Called by the level class right
    // after the constructor, so that the chapter's factories are reached.
    void Build(std::shared_ptr<px::LevelClip> art);
    // The level's art by its map name (aLevel_01 ...).
    static std::shared_ptr<px::LevelClip> LevelArt(const std::string& mapName);

    void AllReadyInit();
    void CreateStars();
    // The two walls of the frame; chapter 3 filters them.
    virtual void CreateFrameWalls();
    // The wall left of a resumed checkpoint.
    virtual void CreateCheckPointWall(double x);
    // Moves the parallax layers after the camera: each is pinned to its
    // screen edge and shifted left by ParallaxRange(its width) times
    // ParallaxProgress, through PlaceBackground.
    virtual void MoveBackgrounds();
    // How far the view has crossed the frame, 0 to 1.
    virtual double ParallaxProgress() const;
    // How far a layer of that width scrolls from the frame's left end to its right.
    virtual double ParallaxRange(double layerWidth) const { return layerWidth - 640; }
    virtual void PlaceBackground(px::DisplayObject& layer, double x, double y) const { layer.setPosition(x, y); }

    // --- What a later chapter does its own way ---
    // Called once the world stands, before anything is built in it.
    virtual void WatchContacts() {}
    // Called on every art child a body is bound to, before the body is
    // built at its place (a chapter drawn on whole pixels snaps it there).
    virtual void SnapArt(px::DisplayObject&) const {}
    // A checkpoint's flag, lowered on its first frame, raised on frame 20.
    virtual px::MovieClipPtr CreateCheckFlag() const { return CreateArt("CheckFlag"); }
    // The ball's face on passing a checkpoint, and when the level is lost for want of a way.
    virtual void ShowCheckPointFace();
    virtual void ShowNoWayFace();

private:
    // What the camera reads of the level.
    class CameraView : public Share::CameraLevel {
    public:
        explicit CameraView(const Level& level) : level_(level) {}
        const px::DisplayObject* playerSprite() const override;
        double leftBorder() const override { return level_.leftBorder; }
        px::Rect frame() const override { return level_.frame; }

    private:
        const Level& level_;
    };

    void SyncSprite(const px::Body& body, px::DisplayObject& sprite) const;
    void UpdateObjects();
    void TestRightEdge();
    void TestCheckPoints();
    void RealWin();
    void RealLose();
    // Hands a real handler to the advert gate, held so that it never acts on
    // a level that has gone.
    void PassAdvertGate(void (Level::*handler)());
    void HoldGamePause();
    void ReleaseGamePause();

    std::unique_ptr<CameraView> cameraView_;
    std::vector<std::unique_ptr<JointObject>> jointObjects_;
    std::vector<px::DisplayObjectPtr> boundSprites_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    // Expires with the level: advert handlers check it.
    std::shared_ptr<char> life_ = std::make_shared<char>();
    bool holdsPause_ = false;
    long updates_ = 0;
    bool noWayDisarmed_ = false;
};

} // namespace chapter1
