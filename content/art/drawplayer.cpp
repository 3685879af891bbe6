// The player: one little miner for the whole game (helmet with lamp, suit, belt, boots, pick),
// dressed in each world's palette. Side views face right and are mirrored for the left; the
// front view serves "down" and "bored", the back view "up".

#include "content/art/drawing.h"

#include <cmath>

namespace art {

namespace {

// Colours shared by every world; only the Dress colours below come from the theme.
const Rgb kSkin = rgb(0xF2C49A);
const Rgb kHandle = rgb(0x8A5A2A);
const Rgb kPickHead = rgb(0xB8C0C8);

// The per-world colours of the figure; dressOf fills four from the theme and always uses the same
// pale lamp colour.
struct Dress {
    Rgb helmet, suit, trim, boots, lamp;
};

Dress dressOf(const WorldTheme& t) { return {t.playerHelmet, t.playerSuit, t.playerTrim, t.playerBoots, rgb(0xFFF4B0)}; }

// One shading recipe for every body part, so all limbs and the torso shade alike; callers vary
// only the bevel width.
Style part(float bevel = 1.3f)
{
    Style s;
    s.bevel = bevel;
    s.bevelStrength = 0.5f;
    s.rim = 0.55f;
    s.rimDarkness = 0.5f;
    return s;
}

// Direction of a limb hanging at `angle` (radians; positive swings forward, to +x).
Vec2 limb(float angle) { return rotate({0, 1}, -angle); }

// The handle starts 2 units behind the hand so the grip overlaps it. The head is a four-point
// polyline whose tips sit 5 units either side of the handle's end and 1.5 back towards the hand,
// so it bends across the handle.
void drawPick(Painter& p, Vec2 hand, float angle, float length = 12)
{
    // The handle runs from the hand along `angle`; the head sits across its far end.
    Vec2 dir = rotate({1, 0}, angle);
    Vec2 end = hand + dir * length;
    Vec2 across = rotate(dir, kPi / 2);
    p.fill(line(hand - dir * 2, end, 1.8f), kHandle, part(0.8f));
    p.fill(polyline({end - across * 5 - dir * 1.5f, end - across * 1.5f, end + across * 1.5f,
                     end + across * 5 - dir * 1.5f},
                    2.2f),
           kPickHead, part(0.9f));
}

// ---------------------------------------------------------------- side view (facing right)

struct SidePose {
    // Lifts the whole figure; drawSide subtracts it from every y. pushPose lets it go as low as
    // -0.5, which lowers the figure into a crouch.
    float bob = 0;
    float lean = 0;               // forward lean of the upper body, radians
    float nearLeg = 0, farLeg = 0; // hip swing
    float nearKnee = 0, farKnee = 0; // knee bend (shin swings back by this much)
    float nearArm = 0, farArm = 0;   // shoulder swing
    float nearElbow = 0, farElbow = 0;
    // Draws the eye as a closed line instead of the white and pupil.
    bool blink = false;
    // Only digSidePose sets this; pickAngle is then the handle's angle from the hand.
    bool pick = false;
    float pickAngle = 0;
};

// A two-segment leg. The thigh runs 5 units from the hip at `swing`; the shin runs 4.5 units from
// the knee at swing minus knee, so a positive knee bends the shin back. Far legs are darkened by
// 0.3 to sit behind the body. The boot box reaches 3.6 units forward and 2.2 back, so the toe
// points the way the figure faces.
void drawSideLeg(Painter& p, const Dress& d, Vec2 hip, float swing, float knee, bool far)
{
    Vec2 kneePt = hip + limb(swing) * 5.0f;
    Vec2 foot = kneePt + limb(swing - knee) * 4.5f;
    Rgb suit = far ? darken(d.suit, 0.3f) : d.suit;
    Rgb boots = far ? darken(d.boots, 0.3f) : d.boots;
    p.fill(polyline({hip, kneePt, foot}, 4.2f), suit, part());
    p.fill(roundedRect({foot.x - 2.2f, foot.y - 1.5f, foot.x + 3.6f, foot.y + 2.2f}, 1.4f), boots, part(1.0f));
}

// Works like drawSideLeg, but the elbow is added, so it bends the forearm forward. It returns the
// hand so drawSide can hang the pick from it. Near sleeves are lightened slightly and far ones
// darkened.
Vec2 drawSideArm(Painter& p, const Dress& d, Vec2 shoulder, float swing, float elbow, bool far)
{
    Vec2 elbowPt = shoulder + limb(swing) * 4.5f;
    Vec2 hand = elbowPt + limb(swing + elbow) * 4.2f;
    Rgb suit = far ? darken(d.suit, 0.3f) : lighten(d.suit, 0.05f);
    p.fill(polyline({shoulder, elbowPt, hand}, 3.4f), suit, part());
    p.fill(circle(hand, 2.0f), far ? darken(d.trim, 0.3f) : d.trim, part(0.8f));
    return hand;
}

// Each fill covers the ones before it, so the order sets the depth: far arm, far leg, backpack,
// torso, belt, near leg, head, near arm, then the pick. The far limbs disappear behind the body
// and the near arm lies over it.
void drawSide(Painter& p, const Dress& d, const SidePose& s)
{
    const Vec2 hip{20, 29.5f - s.bob};
    // Rotates a design point about the hip by the lean, so the shoulder and head follow the
    // leaning torso while the legs still hang from the unrotated hip.
    auto body = [&](Vec2 q) { return hip + rotate(q - hip, s.lean); };
    Vec2 shoulder = body({20.5f, 21});
    // The far arm and far leg are shifted 1 unit back so their edges show behind the body.
    drawSideArm(p, d, shoulder + Vec2{-1, 0}, s.farArm, s.farElbow, true);
    drawSideLeg(p, d, hip + Vec2{-1, 0}, s.farLeg, s.farKnee, true);
    // Backpack, torso and belt lean together.
    p.fill(rotated(roundedRect({11, 19 - s.bob, 16, 28 - s.bob}, 1.5f), hip, s.lean), darken(d.trim, 0.1f), part());
    p.fill(rotated(roundedRect({14.5f, 18.5f - s.bob, 26, 31 - s.bob}, 3.5f), hip, s.lean), d.suit, part(1.6f));
    p.fill(rotated(rect({14.6f, 27 - s.bob, 25.9f, 29 - s.bob}), hip, s.lean), d.trim, part(0.6f));
    drawSideLeg(p, d, hip, s.nearLeg, s.nearKnee, false);
    // Head with helmet and lamp.
    Vec2 head = body({21, 12.5f});
    p.fill(circle(head, 6.6f), kSkin, part(1.2f));
    p.fill(circle(head + Vec2{5.2f, 1.5f}, 1.4f), darken(kSkin, 0.1f), part(0.6f)); // nose
    // The helmet is a circle cut off just above the head's centre line, so it covers only the top
    // of the head.
    Shape dome = intersect(circle(head + Vec2{-0.5f, -0.8f}, 7.6f), rect({0, 0, 40, head.y - 0.2f}));
    p.fill(dome, d.helmet, part(1.8f));
    p.fill(line(head + Vec2{-7, -0.6f}, head + Vec2{8.6f, -0.6f}, 1.8f), darken(d.helmet, 0.25f), part(0.6f));
    // The lamp sits at the front of the helmet, on the side the figure faces.
    p.fill(circle(head + Vec2{6.2f, -3.4f}, 2.2f), d.lamp, part(0.8f));
    p.fill(circle(head + Vec2{6.6f, -3.7f}, 0.9f), rgb(0xFFFFFF));
    Vec2 eye = head + Vec2{3.2f, 1.0f};
    if (s.blink) {
        p.fill(line(eye - Vec2{1.1f, 0}, eye + Vec2{1.1f, 0}, 0.8f), rgb(0x2A1810));
    } else {
        p.fill(ellipse(eye, {1.2f, 1.6f}), rgb(0xFFFFFF));
        p.fill(circle(eye + Vec2{0.45f, 0.2f}, 0.85f), rgb(0x1A1010));
    }
    p.fill(line(head + Vec2{2.5f, 4.0f}, head + Vec2{4.3f, 3.7f}, 0.7f), darken(kSkin, 0.45f));
    Vec2 hand = drawSideArm(p, d, shoulder, s.nearArm, s.nearElbow, false);
    if (s.pick)
        drawPick(p, hand, s.pickAngle);
}

// Eight steps make one stride, because ph runs once round the circle. Legs swing in opposition,
// and each arm swings against the leg on its side. At step 2, ph is π/2 and sin is 1: bob is 1.4,
// nearLeg 0.75, farLeg -0.75, and cos is 0, so both knees are 0.1 and nearArm is -0.8. Because bob
// uses |sin|, the body rises twice per stride.
SidePose runPose(int step)
{
    float ph = 2 * kPi * step / 8;
    SidePose s;
    s.bob = std::abs(std::sin(ph)) * 1.4f;
    s.lean = 0.08f;
    s.nearLeg = std::sin(ph) * 0.75f;
    s.farLeg = -s.nearLeg;
    // Each knee bends only while its cosine term is positive; the added 0.1 keeps a slight bend
    // even with a straight stride.
    s.nearKnee = std::max(0.0f, -std::cos(ph)) * 0.9f + 0.1f;
    s.farKnee = std::max(0.0f, std::cos(ph)) * 0.9f + 0.1f;
    s.nearArm = -std::sin(ph) * 0.8f;
    s.farArm = -s.nearArm;
    s.nearElbow = s.farElbow = 0.6f;
    return s;
}

// Step 1 lifts the body 0.6 as a breath and step 2 blinks; any other step is the plain stance.
SidePose standPose(int step)
{
    SidePose s;
    s.bob = step == 1 ? 0.6f : 0;
    s.nearArm = 0.1f, s.farArm = -0.1f;
    s.nearElbow = s.farElbow = 0.2f;
    s.nearLeg = 0.08f, s.farLeg = -0.08f;
    s.blink = step == 2;
    return s;
}

// step indexes four-entry tables, so it must lie in 0..3.
SidePose digSidePose(int step)
{
    // Raise the pick over the shoulder, swing, strike the earth ahead, pull back.
    static const float pickAngles[] = {-2.3f, -1.0f, 0.25f, -0.4f};
    static const float armSwings[] = {2.6f, 1.9f, 1.1f, 1.4f};
    SidePose s;
    // The body leans furthest on step 2, the strike.
    s.lean = step == 2 ? 0.2f : 0.05f;
    s.nearLeg = 0.35f, s.farLeg = -0.35f;
    s.nearKnee = 0.2f, s.farKnee = 0.1f;
    s.nearArm = armSwings[step];
    // The far arm trails the near one by 0.3 rad, so both hands appear to hold the handle.
    s.farArm = armSwings[step] - 0.3f;
    s.nearElbow = s.farElbow = 0.2f;
    s.pick = true;
    s.pickAngle = pickAngles[step];
    return s;
}

// Six steps make one cycle. The body leans 0.38 forward and both arms reach out almost level. The
// -0.25 offset keeps both legs swung back; at step 0 they sit at -0.25 and bob is -0.5, which is
// the lowest crouch.
SidePose pushPose(int step)
{
    float ph = 2 * kPi * step / 6;
    SidePose s;
    s.lean = 0.38f;
    s.bob = -0.5f + std::abs(std::sin(ph)) * 0.6f;
    s.nearLeg = -0.25f + std::sin(ph) * 0.45f;
    s.farLeg = -0.25f - std::sin(ph) * 0.45f;
    s.nearKnee = 0.5f, s.farKnee = 0.5f;
    s.nearArm = 1.55f, s.farArm = 1.45f;
    s.nearElbow = s.farElbow = 0.1f;
    return s;
}

// ---------------------------------------------------------------- front and back views

struct FrontPose {
    bool back = false;
    float bob = 0;
    // How far each foot is raised. Only the feet and leg ends use it; the rest of the body is
    // moved by bob.
    float leftLift = 0, rightLift = 0; // feet raised (pixels)
    Vec2 leftHand{13, 30}, rightHand{27, 30};
    // Moves both pupils sideways by 0.6 units per unit of lookX.
    float lookX = 0;
    bool blink = false;
    int mouth = 0; // 0 closed, 1 smile, 2 yawn
    bool pick = false;
    float pickAngle = 0;
    bool lampOn = true;
};

// Every part above the feet is shifted by y = -bob. The leg ends and boots use only the lift, so
// the feet stay on the floor while the body bobs.
void drawFront(Painter& p, const Dress& d, const FrontPose& f)
{
    const float y = -f.bob;
    Vec2 lShoulder{15, 21 + y}, rShoulder{25, 21 + y};
    auto arm = [&](Vec2 shoulder, Vec2 hand) {
        // The elbow is pushed 1.5 units outwards from the body's centre line at x = 20, so the
        // arms bow away from the torso.
        Vec2 elbow = (shoulder + hand) * 0.5f + Vec2{shoulder.x < 20 ? -1.5f : 1.5f, 0};
        p.fill(polyline({shoulder, elbow, hand}, 3.4f), d.suit, part());
        p.fill(circle(hand, 2.0f), d.trim, part(0.8f));
    };
    // Legs and boots.
    for (int side = -1; side <= 1; side += 2) {
        float lift = side < 0 ? f.leftLift : f.rightLift;
        float x = 20 + side * 3.0f;
        p.fill(line({x, 29 + y}, {x, 35 - lift}, 4.2f), d.suit, part());
        p.fill(roundedRect({x - 2.8f, 34 - lift, x + 2.8f, 38.3f - lift}, 1.5f), d.boots, part(1.0f));
    }
    if (f.back)
        p.fill(roundedRect({14.5f, 19 + y, 25.5f, 28 + y}, 2), darken(d.trim, 0.1f), part());
    Shape torso = roundedRect({13.5f, 18.5f + y, 26.5f, 31 + y}, 4);
    p.fill(torso, d.suit, part(1.6f));
    if (f.back) {
        p.fill(roundedRect({15, 19.5f + y, 25, 27.5f + y}, 2), darken(d.trim, 0.05f), part(1.2f));
        p.fill(line({16.5f, 22 + y}, {23.5f, 22 + y}, 0.8f), darken(d.trim, 0.4f));
    } else {
        // A seam down the front of the suit.
        p.fill(line({20, 19.5f + y}, {20, 27 + y}, 0.7f), darken(d.suit, 0.35f));
    }
    p.fill(rect({13.6f, 27 + y, 26.4f, 29 + y}), d.trim, part(0.6f));
    // The belt buckle sits at the centre.
    p.fill(roundedRect({18.6f, 26.7f + y, 21.4f, 29.3f + y}, 0.6f), rgb(0xE0C060), part(0.5f));
    // Head.
    Vec2 head{20, 12.5f + y};
    p.fill(circle(head, 6.8f), kSkin, part(1.2f));
    if (f.back) {
        // Hair shows below the helmet's rim; a strap holds the lamp at the front.
        p.fill(intersect(circle(head, 6.8f), rect({0, head.y - 1, 40, head.y + 7})), rgb(0x6A4020), part(0.8f));
        p.fill(intersect(circle(head + Vec2{0, -0.8f}, 7.7f), rect({0, 0, 40, head.y + 1.5f})), d.helmet, part(1.8f));
        p.fill(line(head + Vec2{-7.8f, 1.0f}, head + Vec2{7.8f, 1.0f}, 1.8f), darken(d.helmet, 0.25f), part(0.6f));
        p.fill(line(head + Vec2{-5, -3}, head + Vec2{5, -3}, 1.3f), darken(d.helmet, 0.3f));
    } else {
        Shape dome = intersect(circle(head + Vec2{0, -0.8f}, 7.7f), rect({0, 0, 40, head.y - 0.4f}));
        p.fill(dome, d.helmet, part(1.8f));
        p.fill(line(head + Vec2{-7.8f, -0.8f}, head + Vec2{7.8f, -0.8f}, 1.8f), darken(d.helmet, 0.25f), part(0.6f));
        // When lampOn is false the lamp is drawn at half brightness.
        p.fill(circle(head + Vec2{0, -4.4f}, 2.3f), f.lampOn ? d.lamp : darken(d.lamp, 0.5f), part(0.8f));
        p.fill(circle(head + Vec2{-0.5f, -4.9f}, 0.9f), rgb(0xFFFFFF));
        for (int side = -1; side <= 1; side += 2) {
            Vec2 eye = head + Vec2{side * 2.6f, 1.6f};
            if (f.blink) {
                p.fill(line(eye - Vec2{1.1f, 0}, eye + Vec2{1.1f, 0}, 0.8f), rgb(0x2A1810));
            } else {
                p.fill(ellipse(eye, {1.3f, 1.7f}), rgb(0xFFFFFF));
                p.fill(circle(eye + Vec2{f.lookX * 0.6f, 0.25f}, 0.9f), rgb(0x1A1010));
            }
        }
        // Mouth 2 is an open yawn; any other value draws the same small curved line.
        if (f.mouth == 2)
            p.fill(ellipse(head + Vec2{0, 4.6f}, {1.6f, 1.5f}), rgb(0x5A1A14));
        else
            p.fill(polyline({head + Vec2{-1.6f, 4.2f}, head + Vec2{0, 4.9f}, head + Vec2{1.6f, 4.2f}}, 0.7f),
                   darken(kSkin, 0.45f));
    }
    // Hand positions are given without bob, so y is added here to keep the hands moving with the
    // body.
    arm(lShoulder, f.leftHand + Vec2{0, y});
    arm(rShoulder, f.rightHand + Vec2{0, y});
    // The pick is held at the midpoint between the two hands.
    if (f.pick)
        drawPick(p, (f.leftHand + f.rightHand) * 0.5f + Vec2{0, y}, f.pickAngle, 11);
}

// The hand opposite the raised foot rises. At step 2, sin is 1: leftLift is 3.5, rightLift is 0,
// the right hand moves up to y 24 while the left stays at 27, and bob is 1.2.
FrontPose runVerticalPose(int step, bool back)
{
    float ph = 2 * kPi * step / 8;
    FrontPose f;
    f.back = back;
    f.bob = std::abs(std::sin(ph)) * 1.2f;
    f.leftLift = std::max(0.0f, std::sin(ph)) * 3.5f;
    f.rightLift = std::max(0.0f, -std::sin(ph)) * 3.5f;
    f.leftHand = {12.5f, 27 - std::max(0.0f, -std::sin(ph)) * 3};
    f.rightHand = {27.5f, 27 - std::max(0.0f, std::sin(ph)) * 3};
    return f;
}

FrontPose standVerticalPose(int step, bool back)
{
    FrontPose f;
    f.back = back;
    f.bob = step == 1 ? 0.6f : 0;
    f.blink = step == 2;
    f.leftHand = {12.8f, 28.5f};
    f.rightHand = {27.2f, 28.5f};
    return f;
}

// The default branch handles step 0 and any step outside 1..7, and gives a smile.
FrontPose boredPose(int step)
{
    // Step 0 is the idle pose; steps 1-4 tap a foot and look around; steps 5-7 stretch and yawn.
    FrontPose f = standVerticalPose(0, false);
    switch (step) {
    case 1: f.lookX = -1; f.rightLift = 2; break;
    case 2: f.lookX = -1; break;
    case 3: f.lookX = 1; f.rightLift = 2; break;
    case 4: f.lookX = 1; break;
    case 5: f.leftHand = {11, 17}; f.rightHand = {29, 17}; f.mouth = 2; f.blink = true; break;
    // The arms stretch overhead and the body rises 1 unit at the top of the stretch.
    case 6: f.leftHand = {12, 6}; f.rightHand = {28, 6}; f.mouth = 2; f.blink = true; f.bob = 1; break;
    case 7: f.leftHand = {11, 17}; f.rightHand = {29, 17}; f.blink = true; break;
    default: f.mouth = 1; break;
    }
    return f;
}

// step indexes four-entry tables, so it must lie in 0..3. The hands sit 1.5 units either side of
// the table point.
FrontPose digDownPose(int step)
{
    // The pick comes down in front of the feet.
    static const Vec2 hands[] = {{20, 9}, {20, 19}, {20, 28}, {20, 22}};
    static const float angles[] = {-1.57f, 0.9f, 1.57f, 1.2f};
    FrontPose f;
    f.leftHand = hands[step] + Vec2{-1.5f, 0};
    f.rightHand = hands[step] + Vec2{1.5f, 0};
    f.pick = true;
    f.pickAngle = angles[step];
    // A negative bob moves the body down 0.8 on the strike.
    f.bob = step == 2 ? -0.8f : 0;
    return f;
}

FrontPose digUpPose(int step)
{
    // Seen from behind, the pick strikes the earth overhead.
    static const Vec2 hands[] = {{20, 22}, {20, 14}, {20, 7}, {20, 13}};
    static const float angles[] = {1.2f, -1.2f, -1.57f, -1.3f};
    FrontPose f;
    f.back = true;
    f.leftHand = hands[step] + Vec2{-1.5f, 0};
    f.rightHand = hands[step] + Vec2{1.5f, 0};
    f.pick = true;
    f.pickAngle = angles[step];
    // On the strike the body rises 0.8 as the pick reaches overhead.
    f.bob = step == 2 ? 0.8f : 0;
    return f;
}

} // namespace

// row picks the animation, from 1 to 15; in each side-view pair the odd row faces left and the
// even row faces right. Any other row draws nothing. step goes straight to the pose function, so
// its valid range depends on the row: the dig rows need 0..3.
void drawPlayer(Painter& p, const WorldTheme& t, int row, int step)
{
    Dress d = dressOf(t);
    // The figure is drawn a little larger than its design box, feet kept on the cell's floor.
    Painter right = p.nested({-2, -3.9f}, 1.1f);
    // Mirrors about x = 20, the figure's centre line, so the left-facing rows reuse the side
    // poses.
    Painter left = right.mirrored(20);
    switch (row) {
    case 1: drawSide(left, d, runPose(step)); break;
    case 2: drawSide(right, d, runPose(step)); break;
    case 3: drawFront(right, d, runVerticalPose(step, true)); break;
    case 4: drawFront(right, d, runVerticalPose(step, false)); break;
    case 5: drawSide(left, d, standPose(step)); break;
    case 6: drawSide(right, d, standPose(step)); break;
    case 7: drawFront(right, d, standVerticalPose(step, true)); break;
    case 8: drawFront(right, d, standVerticalPose(step, false)); break;
    case 9: drawFront(right, d, boredPose(step)); break;
    case 10: drawSide(left, d, digSidePose(step)); break;
    case 11: drawSide(right, d, digSidePose(step)); break;
    case 12: drawFront(right, d, digUpPose(step)); break;
    case 13: drawFront(right, d, digDownPose(step)); break;
    case 14: drawSide(left, d, pushPose(step)); break;
    case 15: drawSide(right, d, pushPose(step)); break;
    default: break;
    }
}

} // namespace art
