/*
 * Plays a fixed sequence of pictures and texts, paced by rests in the sound queue. Waiting for a
 * rest also raises the frame, so the rests both time the drawing and make it visible. The rest
 * length stays set from one PlayMusic call to the next, which ties the order of the steps
 * together.
 */
#include "menu/intro.h"

#include "game/platform/code_page.h"
#include "menu/widgets.h"

namespace trumlix {
namespace {

constexpr Point BALL_CORNER{300, 195};
constexpr Point LOGO_CORNER{300, 230};
constexpr Point SPARKLE_CENTRE = LOGO_CORNER + Point{3, 25};
constexpr int SPARKLE_RADIUS = 5;

void DrawLogo(Platform& platform) {
    platform.screen.PutImage(LOGO_CORNER, platform.pictures[LOGO_PICTURE], PutAction::Copy);
}

void GrowSparkle(Platform& platform) {
    platform.screen.DrawPoint(SPARKLE_CENTRE, WHITE);
    for (int ring = 1; ring <= SPARKLE_RADIUS; ++ring) {
        // Uses the length L64 that PresentLogo has set, about 31 ms a ring.
        platform.sound.PlayMusic("n0");
        for (const Point ray : {Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}}) {
            platform.screen.DrawPoint(SPARKLE_CENTRE + ray * ring, WHITE);
        }
    }
}

void RemoveSparkle(Platform& platform) {
    DrawLogo(platform);
    // The left ray reaches from 302 down to 298. The logo begins at 300, so redrawing it leaves
    // 298 and 299 to be blackened here.
    for (int x = SPARKLE_CENTRE.x - SPARKLE_RADIUS; x < LOGO_CORNER.x; ++x) {
        platform.screen.DrawPoint({x, SPARKLE_CENTRE.y}, BLACK);
    }
}

void PresentLogo(Platform& platform) {
    Sound& sound = platform.sound;
    platform.screen.PutImage(BALL_CORNER, platform.pictures[BALL_PICTURE], PutAction::Copy);
    DrawLogo(platform);
    sound.PlayMusic("L64n0n0n0");
    GrowSparkle(platform);
    sound.PlayTone(7000, 5);
    // The first rest begins when the tone of about 283 ms ends, and the call returns one rest of
    // about 206 ms later.
    sound.PlayMusic("L10n0n0");
    RemoveSparkle(platform);
    DrawGradientText(platform.screen, ToCodePage("präsentiert"), {36, 35}, ICE);
    sound.PlayMusic("L6n0n0n0n0n0");
}

void PresentTitle(Platform& platform) {
    platform.screen.ClearScreen();
    DrawBigText(platform, "TRUMLIX BOSANE", {165, 210});
    // The two dots are meant to stand over the first letter.
    DrawBigText(platform, ".", {158, 180});
    DrawBigText(platform, ".", {171, 180});
    platform.sound.PlayMusic("L6n0n0n0n0n0n0");
}

}  // namespace

void IntroSequence(Platform& platform) {
    // The mode comes first, because drawing in the text screen is an error.
    platform.screen.SetScreenMode(ScreenMode::GraphicsScreen);
    platform.screen.SetTextSize(TEXT_COLUMNS, GRAPHICS_ROWS);
    PresentLogo(platform);
    PresentTitle(platform);
    platform.screen.SetTextColor(WHITE);
}

}  // namespace trumlix
