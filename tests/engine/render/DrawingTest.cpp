/*
 * Draws small scenes and compares single pixels, or the area that is lit, with what the scene
 * should give. The frame is 200 by 100 pixels; shows() and at() count from its middle with y
 * upwards, while litArea() and the screen pass count from the top left. At height 0 one unit is
 * one pixel, because the camera hangs 50 above it. A test sets up its objects, calls draw() and
 * reads the frame, which stays the same until the next draw or capture. The last test uses no
 * drawing and checks the camera's conversions alone.
 */
#include "support/DrawingTest.h"

#include <fstream>

#include "engine/Engine.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextRenderer.h"
#include "engine/system/Application.h"

namespace lirrow {
namespace {

Picture painted(int side, const std::function<Color(int x, int fromTop)>& colorAt) {
    Pixels pixels(side, side);
    for (int i = 0; i < side * side; ++i) pixels.set(i % side, i / side, colorAt(i % side, i / side));
    return Picture(std::move(pixels));
}

class Drawing : public DrawingTest {
protected:
    /// Red at the top left, green at the top right, blue below.
    Picture flag = painted(40, [](int x, int y) { return y >= 20 ? blue : x < 20 ? red : green; });

    /// The box round everything that is not black, in pixels from the top left.
    Rect litArea() const {
        Vec2 low{infinity, infinity}, high;
        for (int i = 0; i < frame.width * frame.height; ++i) {
            const Vec2 point{i % frame.width, i / frame.width};
            // Only the red part is looked at, so pure green and pure blue count as dark. Tests
            // rely on this to leave such objects out of the box.
            if (frame.at(i % frame.width, i / frame.width).r < 0.2f) continue;
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            // A pixel covers one unit, so the far edge is one past its index. Otherwise the width
            // would come out one too small.
            high = {std::max(high.x, point.x + 1), std::max(high.y, point.y + 1)};
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
};

TEST_F(Drawing, SpritesStandUprightAndShrinkWithDepthHoweverFarTheJourneyHasGone) {
    // So far out, coordinates are large compared with a pixel, and the picture must be just as
    // exact as at the start.
    camera.object().setZ(19000);
    addSprite(root(), "Near", flag, {.at = {-50, 0, 19000}, .width = 40});
    // At y = -50 it is 100 below the camera, twice the usual distance, so everything halves: x =
    // 100 shows at 50 and the width of 40 becomes 20. Its foot stands on the middle line.
    addTurnedSprite(root(), "Far", flag, {.at = {100, -50, 19000}, .width = 40, .pivot = foot});
    addSquare({.at = {0, 60, 19000}, .width = 500});  // behind the camera
    draw();
    EXPECT_TRUE(shows(-70, 19, red));
    EXPECT_TRUE(shows(-31, 19, green));
    EXPECT_TRUE(shows(-50, -20, blue));
    EXPECT_TRUE(shows(-71, 19, black));
    EXPECT_TRUE(shows(41, 18, red));
    EXPECT_TRUE(shows(50, 1, blue));
    EXPECT_TRUE(shows(61, 18, black));
}

TEST_F(Drawing, LayerGoesBeforeOrderBeforeDepthBeforeAge) {
    // Each first look wins by one rule while losing by those that rank below it, or by being
    // older. In the last pair it is off to the side and so farther from the camera in a straight
    // line, which shows that height decides and not distance.
    const std::pair<SpriteLook, SpriteLook> frontAndBack[] = {
        {{.at = {0, -9, 0}, .layer = SortingLayer::Character, .order = -5}, {}},
        {{.at = {0, -9, 0}, .order = 1}, {}},
        {{.at = {15, 0, 15}}, {.at = {0, -1, 0}}},
    };
    for (const auto& [frontLook, backLook] : frontAndBack) {
        auto &front = addSquare(frontLook), &back = addSquare(backLook);
        front.color = red;
        draw();
        EXPECT_TRUE(shows(0, 0, red));
        front.object().destroyNow();
        back.object().destroyNow();
    }
    auto& older = addSquare({.at = {0, 0, -10}});
    addSquare({.color = green});
    // Switching the older square off and on must not make it count as newer, so the green one
    // stays in front.
    older.setEnabled(false);
    run();
    older.setEnabled(true);
    draw();
    EXPECT_TRUE(shows(0, 0, green));
}

TEST_F(Drawing, BlendsTintsAndClampsColoursInOneDrawCall) {
    camera.background = {0, 0, 0.5};
    addSquare({.at = {-75, 0, 0}, .color = red.withAlpha(0.5)});
    addSquare({.at = {-25, 0, 0}, .color = red.withAlpha(0.5), .blend = Blend::Additive});
    // The tint counts double: (0.25, 0.5, 0) at alpha 0.25 acts as (0.5, 1, 0) at 0.5. Over the
    // blue of 0.5 this gives (0.25, 0.5, 0.25).
    addSquare({.at = {25, 0, 0}}).material.tintColor = {0.25, 0.5, 0, 0.25};
    // Colours are clamped to 0 to 1 before blending; otherwise the huge alpha would ruin the mix.
    addSquare({.at = {75, 0, 0}, .color = {255, -3, 0.5, 255}});
    addSprite(root(), "Other picture", flag, {.at = {0, 0, 40}, .width = 10});
    draw();
    EXPECT_TRUE(shows(-75, 0, {0.5, 0, 0.25}));
    EXPECT_TRUE(shows(-25, 0, {0.5, 0, 0.5}));
    EXPECT_TRUE(shows(25, 0, {0.25, 0.5, 0.25}));
    EXPECT_TRUE(shows(75, 0, {1, 0, 0.5}));
    // Different blends, tints and pictures still share one call, so none of them may need a change
    // of state between sprites.
    EXPECT_EQ(Rendering::drawCallCount(), 1);
}

TEST_F(Drawing, AMaskRevealsFromTheFootWithASoftEdge) {
    Material& material = addSquare({.width = 100}).material;
    material.masked = true;
    material.alphaWidth = 0.2f;
    // At pivot 0 nothing shows, not even the foot, and at 1 everything does. At 0.5 the middle is
    // just under half, as the pixel's centre lies slightly above the exact middle.
    for (const auto& [pivot, bottom, middle, top] :
         {std::array{0.f, 0.f, 0.f, 0.f}, {0.5f, 1, 0.48f, 0}, {1, 1, 1, 1}}) {
        material.alphaPivot = pivot;
        draw();
        EXPECT_TRUE(shows(0, -50, white * bottom) && shows(0, 0, white * middle) && shows(0, 49, white * top)) << pivot;
    }
}

TEST_F(Drawing, ARepeatingPictureSlidesAndComesRound) {
    auto& sheet = add<MeshRenderer>();
    sheet.mesh = Mesh::quad({80, 80});
    // The whole 1000 rounds drop out and leave a quarter of 80, so the picture slides 20 to the
    // left. At x = 30 it has come round to red again.
    sheet.material = {.picture = flag, .textureOffset = {1000.25, 0}, .repeats = true};
    draw();
    EXPECT_TRUE(shows(-30, 20, red));
    EXPECT_TRUE(shows(0, 20, green));
    EXPECT_TRUE(shows(30, 20, red));
}

TEST_F(Drawing, AWideAreaOfColourIsDitheredWhilePicturesAndClearPixelsAreNot) {
    // Halfway between two of the 255 steps, so no single pixel can show it and only an average
    // over dithered pixels can.
    constexpr float level = 20.5f / 255;
    const Color faint{level, level, level};
    // Plain colour so wide that it is drawn without a texture; it reaches from far off the left edge to x = -60.
    auto& wide = add<MeshRenderer>({-260, 0, 0});
    wide.mesh = Mesh::quad({400, 400});
    wide.material.color = faint;
    addSquare({.at = {-30, 0, 0}, .width = 40, .color = faint});
    addSprite(root(), "Faint", painted(8, [](int x, int y) { return x == y ? white : Color{}; }),
              {.at = {50, 0, 0}, .width = 80});
    draw();
    float sum = 0, stray = 0, lowest = 1, highest = 0;
    for (int i = 0; i < 400; ++i) {
        // Averages 20 by 20 pixels of the wide area.
        sum += at(-90 + i % 20, i / 20).r;
        // These pixels lie in a clear part of the picture, off its white diagonal. Any dithering
        // there would show as specks.
        stray += at(68 + i % 20, 18 + i / 20).r;
        const float small = at(-40 + i % 20, i / 20 - 10).r;
        lowest = std::min(lowest, small);
        highest = std::max(highest, small);
    }
    EXPECT_NEAR(sum / 400, level, 0.15f / 255);
    EXPECT_NEAR(lowest, level, 0.6f / 255);
    // The small square must be even, though it may be off by the rounding of half a step.
    EXPECT_EQ(lowest, highest);
    EXPECT_EQ(stray, 0);
}

TEST_F(Drawing, FineArtShownSmallIsCalmAndASpeckKeepsItsLightAsItMoves) {
    addSprite(root(), "Stripes", painted(255, [](int x, int) { return x % 2 ? white : black; }),
              {.at = {-50, 0, 0}, .width = 23});
    Object& speck = addSquare({.width = 0.7f}).object();
    for (const float x : {0.f, 0.3f, 0.5f}) {
        speck.setX(x);
        draw();
        float light = 0;
        for (int i = 0; i < 36; ++i) light += at(i % 6 - 3, i / 6 - 3).r;
        // The speck covers 0.7 * 0.7 = 0.49 of a pixel. However it lies across the pixels, the
        // light summed around it must stay the same, or it would flicker as it moves.
        EXPECT_NEAR(light, 0.49f, 0.03f);
    }
    // About eleven stripes fall on each pixel, so each should be near the average of black and
    // white. The outermost pixels are left out.
    for (int x = -58; x < -42; ++x) EXPECT_NEAR(at(x, 0).r, 0.5f, 0.1f);
}

TEST_F(Drawing, ALineRunsThroughItsPointsAndFades) {
    auto& line = add<LineRenderer>({0, 0, 20});
    line.inWorldSpace = false;
    // The doubled middle point makes a piece without length, which has no direction of its own and
    // must not break the line.
    line.points = {{-50, 0, 0}, {0, 0, 0}, {0, 0, 0}, {50, 0, 0}};
    line.startWidth = line.endWidth = 10;
    line.startColor = red;
    line.endColor = blue;
    // A line without points must be drawn as nothing and do no harm.
    add<LineRenderer>();
    draw();
    EXPECT_TRUE(shows(-49, 24, red));
    EXPECT_TRUE(shows(0, 15, {0.5, 0, 0.5}));
    EXPECT_TRUE(shows(-49, 25, black));
}

TEST_F(Drawing, ATrailIsAsLongAsItsTimeAndCanBeWiped) {
    auto& trail = add<TrailRenderer>({-60, 0, 0});
    trail.time = 0.5f;
    trail.width = {{0, 6}};
    trail.color = {{0, white}};
    for (int step = 0; step < 60; ++step) {
        run();
        trail.object().move({2, 0, 0});
    }
    draw();
    EXPECT_NEAR(litArea().x, 100, 1);
    // Half a second is 30 frames of 2 units, so the trail is 60 long and ends at x = 0, which is
    // 100 pixels from the left.
    EXPECT_NEAR(litArea().width, 60, 1);
    trail.time = 0;
    draw();
    EXPECT_TRUE(shows(50, 0, black));
}

TEST_F(Drawing, ParticlesTakeTheirSizeAndColourFromTheirAgeAndLieAlongTheirWay) {
    auto& system = add<ParticleSystem>();
    system.rate = 0;
    system.sizeOverLife = {{0, 1}, {1, 0}};
    system.colorOverLife = {{0, blue}, {1, red}};
    // Stops time, so the age set by hand below is still exact when drawn.
    system.playbackSpeed = 0;
    system.stretch = 2;
    system.emit(1);
    // Halfway through its life, the size of 20 shrinks to 10 and the colour lies midway between
    // blue and red. The velocity points along z, so the stretched side of 40 stands upright.
    system.particles()[0] = {.position = {30, 0, 0}, .velocity = {0, 0, 15}, .age = 1, .lifetime = 2, .size = 20};
    draw();
    EXPECT_TRUE(shows(30, 0, {0.5, 0, 0.5}));
    EXPECT_EQ(Vec2(litArea().width, litArea().height), Vec2(10, 40));
}

TEST_F(Drawing, TextIsAlignedAndFallsBackForChinese) {
    auto& label = place("Label").setEuler(facingPlay).add<TextRenderer>();
    label.style = {.size = 30, .align = Align::Right};
    label.text = "琉洛";
    draw();
    // Two characters of 30 end at the middle of the frame, so they begin near 40. They must be
    // drawn even if the main font lacks them.
    EXPECT_NEAR(litArea().x, 41, 2);
    EXPECT_NEAR(litArea().width, 58, 3);
    EXPECT_NEAR(litArea().y + litArea().height / 2, 50, 3);
}

struct Caption : Behaviour {
    void onDrawScreen() override {
        Screen::drawPicture({0, 0, 10, 10}, {}, {0, 1, 0});
        Screen::drawText({100, 20, 60, 80}, "Two stars rise", {.size = 20, .align = Align::TopLeft, .lineSpacing = 1});
    }
};

TEST_F(Drawing, TheScreenPassCountsFromTheTopLeftAndWrapsText) {
    add<Caption>();
    draw();
    // The green box lies in the top left corner. Being green it is not part of litArea(), which
    // therefore measures the text alone.
    EXPECT_TRUE(shows(-95, 45, green));
    EXPECT_NEAR(litArea().x, 101, 2);
    EXPECT_NEAR(litArea().y, 23, 2);
    // The text is too wide for 60 pixels and breaks into three lines of 20.
    EXPECT_NEAR(litArea().height, 54, 3);
}

TEST_F(Drawing, CanvasesCoverTheWorldInTheirOrderAndGroupsFadeThem) {
    addSquare({.width = 500, .color = green});
    Object& front = place("Front");
    // This canvas is created first but must lie over the other, so only the order can put it in
    // front.
    front.add<Canvas>().order = 1;
    front.add<CanvasGroup>().alpha = 0.5f;
    Object& corner = front.addChild("Corner", {-50, -50, 0});
    corner.add<Anchor>(Vec2{1, 1});
    corner.add<Image>().color = red;
    auto& back = add<Canvas>().object().add<Image>();
    back.color = blue;
    // Given as shares of the screen: the right half at full height.
    back.covers = Rect{0.5f, 0, 0.5f, 1};
    draw();
    // The corner is anchored at the top right and faded to half by its group, so red and the blue
    // behind mix evenly.
    EXPECT_TRUE(shows(98, 48, {0.5, 0, 0.5}));
    EXPECT_TRUE(shows(80, 48, blue));
    EXPECT_TRUE(shows(-2, 0, green));
}

TEST_F(Drawing, TheBackgroundIsDrawnAtHalfSizeAndStretchedUnderWhatIsNear) {
    camera.background = {0, 0, 0.5};
    addSquare({.at = {-50, 0, 0}, .color = red, .layer = SortingLayer::Background});
    addSquare({.at = {-30, 0, 0}, .color = green});
    draw();
    // The far square keeps its place and size on the whole screen, and only its edge is soft.
    EXPECT_TRUE(shows(-60, 15, red));
    EXPECT_TRUE(shows(-60, -19, red));
    EXPECT_TRUE(shows(-73, 0, {0, 0, 0.5}));
    EXPECT_TRUE(shows(-60, 21, {0, 0, 0.5}));
    EXPECT_FALSE(shows(-70, 0, red));
    // What is near is drawn over it at full size, with a hard edge.
    EXPECT_TRUE(shows(-50, 0, green));
    EXPECT_TRUE(shows(-11, 19, green));
    EXPECT_TRUE(shows(-9, 19, {0, 0, 0.5}));
    EXPECT_TRUE(shows(-51, 0, red));

    // With the background at full size the edge pixel, soft before, is pure red.
    camera.backgroundScale = 1;
    draw();
    EXPECT_TRUE(shows(-70, 0, red));
}

TEST_F(Drawing, MotionBlurKeepsAShareOfTheFrameBeforeAndOfNoOlderOne) {
    camera.object().add<MotionBlur>().blurAmount = 0.75f;
    auto& square = addSquare({.color = red});
    draw();
    square.color = blue;
    draw();
    // Three quarters of the red frame before and one quarter of the new blue.
    EXPECT_TRUE(shows(0, 0, {0.75, 0, 0.25}));
    // A frame passes without being drawn, so the last picture is no longer the frame just before.
    // It must be dropped, or red would still shine through.
    Engine::frame(1 / fps, /*draw=*/false);
    draw();
    EXPECT_TRUE(shows(0, 0, blue));
}

TEST_F(Drawing, ACaptureObeysTheCullingMaskAndLeavesTheScreenAlone) {
    addSprite(root(), "Flag", flag, {.width = 40});
    addSquare({}).object().layer = 5;
    draw();
    // Changed after draw(), so the mask affects only the capture. The frame read back afterwards
    // must still have the white square on top.
    camera.cullingMask = ~layerBit(5);
    frame = camera.capture();
    EXPECT_TRUE(shows(-10, 10, red));
    frame = Rendering::readFrame();
    EXPECT_TRUE(shows(-10, 10, white));
}

TEST_F(Drawing, AReleasedPictureComesBack) {
    auto& sprite = addSprite(root(), "Large", painted(600, [](int, int) { return red; }), {.width = 40});
    // Hidden for two rounds, the picture can be released, and it has to be loaded again when the
    // sprite returns.
    for (const bool shown : {true, false, false, true}) {
        sprite.setEnabled(shown);
        draw();
        Rendering::releaseUnusedPictures();
        EXPECT_TRUE(shows(-10, 10, shown ? red : black));
    }
}

TEST_F(Drawing, MissingAndDamagedPicturesAreErrorsThatNameTheirFiles) {
    // The settings are shared by all tests, so the old folder is kept here and put back at the
    // end.
    const auto assets = std::exchange(Application::settings.assetFolder, folder);
    std::vector<std::uint8_t> png = Pixels(64, 64).toPng();
    std::filesystem::create_directory(folder / "art");
    // Fifty bytes hold the PNG signature and the header with the size, but cut off the pixels. The
    // damage therefore shows only when the picture is decoded.
    std::ofstream(folder / "art/torn.png").write(reinterpret_cast<const char*>(png.data()), 50);
    add<SpriteRenderer>().setPicture("absent");
    EXPECT_EQ(logged("art/absent.png"), 1);
    add<SpriteRenderer>().setPicture("torn");
    draw();
    EXPECT_EQ(logged("art/torn.png"), 1);
    expectedErrors = 3;
    Application::settings.assetFolder = assets;
}

using CameraSpace = EngineTest;

TEST_F(CameraSpace, ConvertsBothWaysInPerspectiveAndFlat) {
    auto& camera = addCamera(root(), {10, 50, 1000}).get<Camera>();
    // 28.868 is 50 * tan(30°), half the height seen from 50 away with a view of 60 degrees. 30 is
    // the half height when flat, which the end of the first round switches on.
    for (const float halfHeight : {28.868f, 30.f}) {
        const Vec3 topRight{10 + halfHeight * 16 / 9, 0, 1000 + halfHeight};
        EXPECT_LT(distance(camera.worldToScreen(topRight), {1280, 720, 50}), 0.05f);
        EXPECT_LT(distance(camera.screenToWorld({1280, 720, 50}), topRight), 0.01f);
        camera.orthographic = true;
    }
}

}  // namespace
}  // namespace lirrow
