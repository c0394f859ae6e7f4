// The play screen and the redraw mark: a frame that does not set it must draw exactly what
// the frame before drew, whatever the game does (dealing, resting, dragging, winning), so a
// change that forgets to mark cannot stay unseen; and a table at rest marks almost nothing.
#include "tests/engine/scene/RecordingCanvas.h"
#include "tests/game/play/PlayTable.h"

namespace {

using engine::RecordingCanvas;

bool sameQuads(const std::vector<RecordingCanvas::Quad>& a,
               const std::vector<RecordingCanvas::Quad>& b) {
    auto same = [](const RecordingCanvas::Quad& p, const RecordingCanvas::Quad& q) {
        const engine::Affine& s = p.nodeToWorld;
        const engine::Affine& t = q.nodeToWorld;
        return p.texture == q.texture && p.source == q.source && p.quad == q.quad &&
               p.colour == q.colour && s.a == t.a && s.b == t.b && s.c == t.c && s.d == t.d &&
               s.tx == t.tx && s.ty == t.ty;
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

class PlayRedraw : public PlayTable {
protected:
    // Frames, each checked: unmarked, it draws what the last one drew. Returns how many
    // of them were marked.
    int watched(int n) {
        int marked = 0;
        for (int i = 0; i < n; ++i) {
            frames(1);
            RecordingCanvas canvas;
            const bool redraw = director().needsRedraw();
            director().drawScene(canvas);
            if (redraw) {
                ++marked;
            } else {
                EXPECT_TRUE(sameQuads(canvas.quads, last.quads))
                    << "frame " << director().frameCount() << " changed the picture unmarked";
            }
            last = std::move(canvas);
        }
        return marked;
    }
    void watchedDrag(engine::Point from, engine::Point to) {
        world.driver().touchDown(from);
        EXPECT_EQ(watched(1), 1);
        for (int i = 1; i <= 8; ++i) {
            world.driver().touchMove(from + (to - from) * (static_cast<float>(i) / 8));
            EXPECT_EQ(watched(1), 1) << "a dragged card moves every frame";
        }
        world.driver().touchUp(to);
        watched(1);
    }

    RecordingCanvas last;
};

TEST_F(PlayRedraw, DealRestDragAndWinNeverChangeThePictureUnmarked) {
    open();
    EXPECT_GT(watched(120), 60) << "the deal moves cards";
    arrange({"KS", "7C", "TD 6H", "9H", "5S", "3D", "JC", "2H", "4C", "4S", "8D", "9S"});
    watched(10);
    // The clock's label changes once a second; the rest of the table stands still.
    EXPECT_LE(watched(300), 6) << "five seconds at rest";

    watchedDrag(at("6H"), at("7C"));
    EXPECT_GT(watched(20), 0) << "the card glides to its column";
    // Until the strip hides, ten seconds after the last touch.
    EXPECT_LE(watched(100), 3) << "at rest again";
    EXPECT_GT(watched(600), 10) << "the strip hides";
}

TEST_F(PlayRedraw, TheWinIsDrawnAsItHappens) {
    dealt();
    arrange({"KH", "", "", "", "", "", "", "", "", "", "", "",
             "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH", "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS",
             "AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC", "AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD"});
    watched(10);
    watchedDrag(at("KH"), regionPoint(RegionStack1));
    EXPECT_GT(watched(600), 10);
}

} // namespace
